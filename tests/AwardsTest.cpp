// The one award routine: room in the queue, cooldowns, points and the nitro
// refill; and the banner each queued award holds for two seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "simulation/Awards.h"
#include "simulation/Car.h"

namespace {

// Awards live in globals: a queue, one timer and one points total per award, and the nitro of car
// 0. RaiseAward changes them all at once or refuses, and AdvanceAwards moves the timers and the
// banner on; its second argument counts hundredths of a second, so 500 is 5 s. The fixture puts
// this shared state back before and after each test.
class Awards : public testing::Test {
 protected:
  void SetUp() override {
    ResetRaceAwards();
    AdvanceAwards(0.0f, 1.0f);  // a race's first tick: every award is available
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    g_Cars[0].nitro = 0.0f;
  }
  void TearDown() override {
    // The globals outlive the fixture, so the next test in the process must find them reset, with
    // the nitro at 100 instead of the 0 used here.
    SetUp();
    g_Cars[0].nitro = 100.0f;
  }
};

// Summing all the slots shows points credited to a second award, which a look at the raised
// award's own slot would miss.
float TotalPoints() {
  float sum = 0.0f;
  for (float p : g_RaceAwardPoints) sum += p;
  return sum;
}

}  // namespace

TEST_F(Awards, EachAwardBringsItsPointsAndRefill) {
  struct Case {
    AwardCode code;
    float points, nitro;
  };
  const Case cases[] = {
      {AwardCode::Destroyer, 100, 25},     {AwardCode::AggressiveDriver, 350, 50},
      {AwardCode::LostTheTrack, 350, 25},  {AwardCode::CutTheTrack, 500, 0},
      {AwardCode::SuperOutrun, 250, 0},    {AwardCode::Leader, 500, 0},
      {AwardCode::AccurateDriver, 500, 25}, {AwardCode::CrashIncident, 250, 50},
  };
  for (const Case& c : cases) {
    SetUp();
    // 30 s is past the longest cooldown tested in this file, 25 s.
    std::fill(std::begin(g_AwardTimers), std::end(g_AwardTimers), 30.0f);
    ASSERT_TRUE(RaiseAward(c.code)) << int(c.code);
    EXPECT_EQ(g_RaceAwardPoints[AwardIndex(c.code)], c.points) << int(c.code);
    EXPECT_EQ(TotalPoints(), c.points) << "points are added once";
    EXPECT_EQ(float(g_Cars[0].nitro), c.nitro) << int(c.code);
    // This is the index of the last waiting award, so one award gives 0 and an empty queue gives
    // -1.
    EXPECT_EQ(g_AwardQueueLast, 0);
    EXPECT_EQ(g_AwardQueue[0], int(c.code));
  }
}

TEST_F(Awards, CooldownsMustBePassedStrictly) {
  struct Case {
    AwardCode code;
    float timer;
    bool raised;
  };
  const Case cases[] = {
      {AwardCode::Destroyer, 5.0f, false},       {AwardCode::Destroyer, 5.01f, true},
      {AwardCode::Leader, 20.0f, false},         {AwardCode::Leader, 20.01f, true},
      {AwardCode::AccurateDriver, 25.0f, false}, {AwardCode::AccurateDriver, 25.01f, true},
  };
  for (const Case& c : cases) {
    SetUp();
    g_AwardTimers[AwardIndex(c.code)] = c.timer;
    ASSERT_EQ(g_AwardQueueLast, -1);
    EXPECT_EQ(RaiseAward(c.code), c.raised) << int(c.code) << " at " << c.timer;
    // A raised award restarts its timer; a refused one must leave it running, or repeated attempts
    // would keep putting the award off.
    EXPECT_EQ(g_AwardTimers[AwardIndex(c.code)], c.raised ? 0.0f : c.timer);
  }
}

TEST_F(Awards, TheEleventhWaitingAwardIsRefusedWithoutEffect) {
  for (int i = 0; i < k_AwardCount; ++i) {
    // Raising the award restarts its timer, so it is set past the cooldown again in each round.
    g_AwardTimers[AwardIndex(AwardCode::CutTheTrack)] = 6.0f;
    ASSERT_TRUE(RaiseAward(AwardCode::CutTheTrack));
  }
  EXPECT_EQ(g_AwardQueueLast, 9);
  // 6 s is past this award's 5 s cooldown, so only the full queue can refuse it.
  g_AwardTimers[AwardIndex(AwardCode::Destroyer)] = 6.0f;
  EXPECT_FALSE(RaiseAward(AwardCode::Destroyer));
  EXPECT_EQ(g_AwardQueueLast, 9);
  EXPECT_EQ(g_RaceAwardPoints[AwardIndex(AwardCode::Destroyer)], 0.0f);
  EXPECT_EQ(float(g_Cars[0].nitro), 0.0f);
  EXPECT_EQ(g_AwardTimers[AwardIndex(AwardCode::Destroyer)], 6.0f);
  EXPECT_FALSE(RaiseAward(AwardCode::None));
}

TEST_F(Awards, NitroRefillStopsAtOneHundred) {
  g_Cars[0].nitro = 90.0f;
  ASSERT_TRUE(RaiseAward(AwardCode::Destroyer));
  // 90 plus the refill of 25 would be 115.
  EXPECT_EQ(float(g_Cars[0].nitro), 100.0f);
}

TEST_F(Awards, CrashAndLostTrackBlockEachOtherForFiveSeconds) {
  ASSERT_TRUE(RaiseAward(AwardCode::CrashIncident));
  EXPECT_FALSE(RaiseAward(AwardCode::LostTheTrack));
  AdvanceAwards(0.0f, 500.0f);  // exactly 5 s: still blocked
  EXPECT_FALSE(RaiseAward(AwardCode::LostTheTrack));
  AdvanceAwards(0.0f, 1.0f);
  ASSERT_TRUE(RaiseAward(AwardCode::LostTheTrack));
  // 499 leaves the timer at 4.99 s, still blocked; the 2 that follow bring it to 5.01 s.
  AdvanceAwards(0.0f, 499.0f);
  EXPECT_FALSE(RaiseAward(AwardCode::CrashIncident));
  AdvanceAwards(0.0f, 2.0f);
  EXPECT_TRUE(RaiseAward(AwardCode::CrashIncident));
}

TEST_F(Awards, ThreeQueuedAwardsHeadTheBannerTwoSecondsEach) {
  const AwardCode raised[] = {AwardCode::Destroyer, AwardCode::CutTheTrack, AwardCode::SuperOutrun};
  for (AwardCode code : raised) ASSERT_TRUE(RaiseAward(code));
  // Ticks of 1/32 s add up exactly: the banner leaves in the first tick past 2 s.
  for (AwardCode code : raised) {
    // The banner is read before the advance, so tick 64 sees it at exactly 2 s, 64 / 32, and the
    // advance after that brings up the next award.
    for (int tick = 0; tick <= 64; ++tick) {
      ASSERT_EQ(AwardOnBanner(g_AwardQueue, g_AwardQueueLast), int(code)) << tick;
      AdvanceAwards(0.0f, 3.125f);
    }
  }
  EXPECT_EQ(AwardOnBanner(g_AwardQueue, g_AwardQueueLast), 0);
  EXPECT_EQ(g_AwardQueueLast, -1);
}
