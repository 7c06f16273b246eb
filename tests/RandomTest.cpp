// The game's one random generator, drawn from by both threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "core/Random.h"

namespace {

std::vector<int> Draws(int count) {
  std::vector<int> values(count);
  for (int& v : values) v = GameRand();
  return values;
}

TEST(GameRand, SeededSequenceRepeatsAndStaysInRange) {
  SeedGameRand(7);
  std::vector<int> first = Draws(1000);
  SeedGameRand(7);
  EXPECT_EQ(Draws(1000), first);
  EXPECT_GE(*std::min_element(first.begin(), first.end()), 0);
  EXPECT_LE(*std::max_element(first.begin(), first.end()), k_GameRandMax);
  // The whole range is reached, not a narrow slice of it.
  EXPECT_GT(*std::max_element(first.begin(), first.end()), k_GameRandMax - 200);
}

// Two threads drawing at once take each step of the sequence exactly once:
// together they see the same values as one thread drawing them all.
TEST(GameRand, TwoThreadsShareOneSequenceWithoutLosingSteps) {
  constexpr int k_Each = 20000;
  SeedGameRand(99);
  std::vector<int> expected = Draws(2 * k_Each);
  SeedGameRand(99);
  std::vector<int> a, b;
  std::thread other([&] { a = Draws(k_Each); });
  b = Draws(k_Each);
  other.join();
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(a, expected);
}

}  // namespace
