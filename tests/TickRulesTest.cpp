// The race tick's small rules: the speed factor, the award timers and banner
// queue, the rotation of the reflection faces and the checkpoint fade.
#include <gtest/gtest.h>

#include "simulation/Awards.h"
#include "simulation/TickRules.h"

namespace {

// Steps the race's small rules and checks the state they reach: speed factor, award timers, banner
// queue, reflection faces and checkpoint fade. The timed rules take the old state and a tick
// length in hundredths of a second, so the tests feed each result into the next call, as this
// helper does for the speed factor.
float RunSpeedFactor(float factor, float speed, float tick, int ticks) {
  for (int i = 0; i < ticks; ++i) factor = AdvanceSpeedFactor(factor, speed, tick);
  return factor;
}

TEST(SpeedFactor, RisesToOneInTwoHundredTicksAndFallsBackAtTheSameRate) {
  // The target here is 0.075 x 26.67 - 1, a hair above 1. At 0.005 a tick the factor is near 0.995
  // after 199 ticks and reaches 1 on the next.
  float risen = RunSpeedFactor(0.0f, 26.67f, 1.0f, 199);
  EXPECT_LT(risen, 0.999f);
  risen = AdvanceSpeedFactor(risen, 26.67f, 1.0f);
  EXPECT_NEAR(risen, 1.0f, 1e-4f);
  EXPECT_LE(RunSpeedFactor(risen, 60.0f, 1.0f, 50), 1.0f);  // capped at 1 however fast

  float fallen = RunSpeedFactor(1.0f, 0.0f, 1.0f, 200);
  EXPECT_LT(std::abs(fallen), 0.005f);  // within one step of 0, either side
  // Ten more ticks of falling would take off 0.05, so this shows that the factor stays near 0 once
  // there.
  EXPECT_NEAR(RunSpeedFactor(fallen, 0.0f, 1.0f, 10), fallen, 0.005f);
  EXPECT_NEAR(RunSpeedFactor(0.0f, 20.0f, 1.0f, 400), 0.5f, 0.005f);  // target 0.075 x 20 - 1
}

TEST(SpeedFactor, ATickOfZeroChangesNothing) {
  // One speed would raise the factor and the other lower it, so both directions are held.
  EXPECT_EQ(AdvanceSpeedFactor(0.3f, 40.0f, 0.0f), 0.3f);
  EXPECT_EQ(AdvanceSpeedFactor(0.3f, 0.0f, 0.0f), 0.3f);
}

TEST(AwardTimers, AccurateDriverCountsOnlyAboveSpeedTen) {
  float timers[k_AwardCount] = {};
  // 100 ticks add one second. A speed of exactly 10 does not count for timer 6.
  AdvanceAwardTimers(timers, 10.0f, 100.0f);
  for (int i = 0; i < k_AwardCount; ++i) EXPECT_FLOAT_EQ(timers[i], i == 6 ? 0.0f : 1.0f) << i;
  AdvanceAwardTimers(timers, 10.5f, 50.0f);
  EXPECT_FLOAT_EQ(timers[6], 0.5f);
  AdvanceAwardTimers(timers, 30.0f, 0.0f);
  EXPECT_FLOAT_EQ(timers[0], 1.5f);
}

// Holds the state between ticks. AdvanceAwardQueue changes it in place; last is the index of the
// newest queued award, or -1 when none waits.
struct Banner {
  int32_t queue[k_AwardCount] = {};
  int32_t last = -1;
  float timer = 2.0f;
  // Advances one tick and returns the award then on the banner.
  int32_t Tick(float tick) {
    AdvanceAwardQueue({queue, last, timer}, tick);
    return AwardOnBanner(queue, last);
  }
};

TEST(AwardQueue, EachQueuedAwardHoldsTheBannerForTwoSeconds) {
  Banner one;
  one.queue[0] = 7, one.last = 0;
  // The limit of 1000 turns a banner that never ends into a failed check instead of a hang.
  int shown = 0;
  while (one.Tick(1.0f) == 7 && shown < 1000) ++shown;
  EXPECT_NEAR(shown, 200, 1);
  EXPECT_EQ(one.last, -1);
  EXPECT_EQ(one.Tick(1.0f), 0);

  Banner three;
  three.queue[0] = 1, three.queue[1] = 2, three.queue[2] = 8, three.last = 2;
  int32_t sequence[3] = {};
  int held[3] = {};
  for (int i = 0; i < 3; ++i) {
    // Read before ticking: the tick that ends the inner loop has already brought up the next
    // award.
    sequence[i] = AwardOnBanner(three.queue, three.last);
    while (three.Tick(1.0f) == sequence[i] && held[i] < 1000) ++held[i];
  }
  EXPECT_EQ(sequence[0], 1);
  EXPECT_EQ(sequence[1], 2);
  EXPECT_EQ(sequence[2], 8);
  for (int h : held) EXPECT_NEAR(h, 200, 1);
  for (int32_t code : three.queue) EXPECT_EQ(code, 0);
}

TEST(AwardQueue, ATickOfZeroHoldsTheBanner) {
  Banner banner;
  // 0.005 s is less than one tick of 0.01 s, so the first real tick ends the banner.
  banner.queue[0] = 4, banner.last = 0, banner.timer = 0.005f;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(banner.Tick(0.0f), 4);
  EXPECT_FLOAT_EQ(banner.timer, 0.005f);
  EXPECT_EQ(banner.Tick(1.0f), 0);
}

TEST(CubeFaces, RotateByTheReflectionQuality) {
  // The cursor carries over between all the calls below. It moves on before a face is taken, so
  // starting from 0 the first face is 1.
  int32_t cursor = 0, faces[k_CubeFaceCount];
  int32_t order[6];
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(NextCubeFaces(0, cursor, faces), 1);
    order[i] = faces[0];
  }
  const int32_t expected[6] = {1, 2, 3, 4, 5, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(order[i], expected[i]);

  ASSERT_EQ(NextCubeFaces(2, cursor, faces), 6);
  bool seen[6] = {};
  for (int32_t face : faces) seen[face] = true;
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(cursor, 0);  // a whole turn ends where it began

  // From cursor 0 this takes faces 1, 2 and 3. The unknown quality 7 then takes a single face, as
  // quality 0 does, and gets 4.
  EXPECT_EQ(NextCubeFaces(1, cursor, faces), 3);
  EXPECT_EQ(faces[2], 3);
  EXPECT_EQ(NextCubeFaces(7, cursor, faces), 1);
  EXPECT_EQ(faces[0], 4);
}

TEST(CheckpointFade, SilentForTheFirstRaceSecondsAfterStartUp) {
  float fade = -1.5f;
  // The checks fit a step of 0.004 a tick: -1.5 + 374 x 0.004 = -0.004, still silent, and 250
  // ticks later 0.996.
  for (int i = 0; i < 374; ++i) fade = AdvanceCheckpointFade(fade, 1.0f);  // 3.74 s
  EXPECT_EQ(CheckpointGain(fade), 0.0f);
  for (int i = 0; i < 250; ++i) fade = AdvanceCheckpointFade(fade, 1.0f);
  EXPECT_NEAR(CheckpointGain(fade), 1.0f, 0.01f);
  EXPECT_EQ(CheckpointGain(fade + 5.0f), 1.0f);
}

}  // namespace
