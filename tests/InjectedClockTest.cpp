// The harness's injected clock: a race's ticks measure the same milliseconds
// however long the menus and the load before it ran.
#include <gtest/gtest.h>

#include <vector>

#include "tools/race/InjectedClock.h"

namespace {

constexpr double k_FrameMs = 16.667;

// The milliseconds each of `frames` race frames moves the clock on, after
// `menuFrames` frames outside the race.
std::vector<uint32_t> RaceSteps(int menuFrames, int frames) {
  InjectedClock clock;
  for (int i = 0; i < menuFrames; ++i) clock.MenuFrame(k_FrameMs);
  std::vector<uint32_t> steps;
  uint32_t before = clock.Milliseconds();
  for (int i = 0; i < frames; ++i) {
    clock.RaceFrame(k_FrameMs);
    steps.push_back(clock.Milliseconds() - before);
    before = clock.Milliseconds();
  }
  return steps;
}

}  // namespace

TEST(InjectedClock, ARaceTicksTheSameMillisecondsWhateverLoadCameBefore) {
  constexpr int k_Frames = 20000;  // over five minutes of race
  const std::vector<uint32_t> first = RaceSteps(10, k_Frames);
  uint64_t total = 0;
  for (uint32_t step : first) {
    ASSERT_TRUE(step == 16 || step == 17) << step;
    total += step;
  }
  EXPECT_EQ(total, 333340u);  // 20000 x 16.667, no millisecond lost or gained
  for (int menuFrames : {700, 9000, 70000, 250000}) EXPECT_EQ(RaceSteps(menuFrames, k_Frames), first) << menuFrames;
}

TEST(InjectedClock, MenuFramesBetweenRacesStartTheCountAgain) {
  InjectedClock clock;
  clock.MenuFrame(k_FrameMs);
  EXPECT_EQ(clock.Milliseconds(), 17u);
  clock.RaceFrame(k_FrameMs);
  clock.RaceFrame(k_FrameMs);
  EXPECT_EQ(clock.Milliseconds(), 17u + 33u);
  clock.MenuFrame(k_FrameMs);
  EXPECT_EQ(clock.Milliseconds(), 67u);  // ceil(50 + 16.667)
  clock.RaceFrame(k_FrameMs);
  EXPECT_EQ(clock.Milliseconds(), 67u + 16u);
}
