// The frame timer: per-caller previous time, the 32-bit wrap, the 100 ms rule.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrameTimer.h"
#include "platform/Platform.h"

namespace {

// Replaces the platform clock with a number that moves only when a test changes it, so each
// interval is exact. The fixture installs FakeClock before a test and passes null to
// PlatformSetClock afterwards, and the tests set g_FakeNow, call a timer and compare.
uint32_t g_FakeNow = 0;
uint32_t FakeClock() { return g_FakeNow; }

class FrameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformSetClock(FakeClock); }
  void TearDown() override { PlatformSetClock(nullptr); }
};

TEST_F(FrameTimerTest, ElapsedMillisecondsAcrossCalls) {
  struct Case {
    uint32_t first, second, expected;
  } cases[] = {
      {1000, 1000, 0},
      {1000, 1100, 100},
      {4294967040u, 100, 356},  // the counter wrapped between the calls
      {4294967290u, 50, 56},
  };
  for (const Case& c : cases) {
    FrameTimer timer;
    g_FakeNow = c.first;
    EXPECT_EQ(timer.ElapsedMilliseconds(), 0u) << "first call at " << c.first;
    // Unsigned subtraction carries the interval over the wrap: 4294967040 is 256 short of 2^32, so
    // reaching 100 takes 256 + 100 = 356 ms.
    g_FakeNow = c.second;
    EXPECT_EQ(timer.ElapsedMilliseconds(), c.expected) << c.first << " -> " << c.second;
  }
}

TEST_F(FrameTimerTest, EachTimerKeepsItsOwnPreviousTime) {
  FrameTimer menu, race;
  g_FakeNow = 500;
  menu.ElapsedMilliseconds();
  race.ElapsedMilliseconds();
  g_FakeNow = 530;
  EXPECT_EQ(race.ElapsedMilliseconds(), 30u);
  g_FakeNow = 540;
  // Measured from the menu timer's own call at 500, not from the race timer's call at 530.
  EXPECT_EQ(menu.ElapsedMilliseconds(), 40u);
  EXPECT_EQ(race.ElapsedMilliseconds(), 10u);
}

TEST_F(FrameTimerTest, MenuFrameTicksPulseAndClouds) {
  struct Case {
    uint32_t frameMs;
    float ticks, seconds;
  } cases[] = {
      {10, 1.0f, 0.01f},
      {100, 10.0f, 0.1f},  // exactly 0.1 s still counts
      {101, 0.0f, 0.0f},   // longer: everything stands still
      {5000, 0.0f, 0.0f},
  };
  g_FakeNow = 7;
  AdvanceMenuFrameTime();  // starts the menu timer if no earlier test did
  for (const Case& c : cases) {
    // Phase and scroll run on from frame to frame, so only their change can be checked: 100 ms is
    // 10 ticks and adds 0.5 to the phase, while 101 ms adds nothing.
    float pulse = g_PulsePhase, clouds = g_CloudScroll;
    g_FakeNow += c.frameMs;
    AdvanceMenuFrameTime();
    EXPECT_FLOAT_EQ(g_FrameTicks, c.ticks) << c.frameMs << " ms";
    EXPECT_FLOAT_EQ(g_FrameSeconds, c.seconds) << c.frameMs << " ms";
    EXPECT_FLOAT_EQ(g_PulsePhase, pulse + 0.05f * c.ticks);
    EXPECT_FLOAT_EQ(g_PulseSine, std::sin(g_PulsePhase));
    EXPECT_FLOAT_EQ(g_CloudScroll, clouds + 0.0000035f * c.ticks);
  }
}

}  // namespace
