// The player's car lapping generated course 1 under the autopilot, headless:
// every lap counted at the line, the finish at the fifth pass, lap times that
// add up, no Cut The Track, sane revs, and a stop soon after the finish.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DataTables.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceProgress.h"
#include "tests/support/HeadlessRace.h"

namespace {

double Seconds(const RaceClock& clock) { return clock.minutes * 60.0 + clock.seconds + clock.hundredths * 0.01; }

}  // namespace

TEST(HeadlessLaps, TheAutopilotLapsCourseOneWithEveryRuleHolding) {
  HeadlessRace race;
  ASSERT_TRUE(race.Load(1));
  Car& player = g_Cars[0];
  for (int tick = 0; tick < 180; ++tick) race.Tick();  // the countdown: the car waits on its spot
  EXPECT_EQ(player.lap, 1) << "the grid is within reach of the line";
  EXPECT_EQ(Seconds(player.raceTime), 0.0);
  race.Release();

  double lapSum = 0.0, finishAt = -1.0, stoppedAfter = -1.0;
  int lap = player.lap, passes = 0;
  float progress = player.progress;
  while (race.Seconds() < 600.0 && stoppedAfter < 0.0) {
    race.Tick();
    ASSERT_GE(player.progress, progress) << race.Seconds();
    progress = player.progress;
    ASSERT_GE(player.rpm, 1000.0f);
    ASSERT_LE(player.rpm, 7500.0f);
    const bool finishedNow = PlayerFinished() && finishAt < 0.0;
    if (player.lap != lap || finishedNow) {
      ++passes;
      EXPECT_LT(VecDistance(player.body->GetPos(), g_Waypoints[0].position), k_WaypointReach + 1.0f)
          << "a lap counted away from the line at " << race.Seconds();
      lapSum = Seconds(player.raceTime);
      lap = player.lap;
    }
    if (finishedNow) finishAt = race.Seconds();
    if (finishAt >= 0.0 && player.speed < 0.5f) stoppedAfter = race.Seconds() - finishAt;
  }
  ASSERT_GE(finishAt, 0.0) << "not finished after " << race.Seconds() << " s, lap " << int(player.lap);
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(player.lap, 4);
  EXPECT_EQ(g_RaceTimer.load(), 0.0f);
  EXPECT_NEAR(lapSum, Seconds(player.raceTime), 1e-6);
  EXPECT_GT(Seconds(player.bestLap), 10.0);
  EXPECT_LE(Seconds(player.bestLap) * 4.0, Seconds(player.raceTime) + 1e-3);
  EXPECT_EQ(g_RaceAwardPoints[AwardIndex(AwardCode::CutTheTrack)], 0.0f);
  EXPECT_GE(stoppedAfter, 0.0);
  EXPECT_LT(stoppedAfter, 5.0);
}
