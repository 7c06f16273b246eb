// The race side of the player's update on a small loop: laps counted at the
// line, the finish, progress, Cut The Track, best laps, the race position and
// its awards, and where a lost car is put back.
#include <gtest/gtest.h>

#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceProgress.h"
#include "simulation/SimulationTick.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int k_Loop = 12;
constexpr float k_Radius = 38.0f;  // about 20 between waypoints
constexpr int k_Steps = 8;         // updates from one waypoint to the next

class PlayerRace : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetCircleCourse(k_Loop, k_Radius, {3, 6, 9});
    SetOpponentProgress(1e6f, 1e6f, 1e6f);  // the player stays 4th
  }

  // One update per step along the loop, checking that progress never falls.
  void Drive(int fromStep, int toStep, float tick) {
    for (int i = fromStep; i < toStep; ++i) {
      float before = car.progress;
      UpdateAt(OnCircle(static_cast<float>(i) / k_Steps, k_Loop, k_Radius), tick);
      ASSERT_GE(car.progress, before) << "step " << i;
    }
  }
  // The line counts once the car is within reach of waypoint 0, from step
  // k_LineStep of the loop on. The grid stands there; a lap runs from one
  // such step to the next.
  static constexpr int k_LineStep = 87;
  void StartOnTheGrid() { Drive(k_LineStep, k_LineStep + 1, 1.0f); }
  void DriveLap(float tick) { Drive(k_LineStep + 1, k_LineStep + 1 + k_Loop * k_Steps, tick); }
  float Points(AwardCode code) const { return g_RaceAwardPoints[AwardIndex(code)]; }
};

}  // namespace

TEST_F(PlayerRace, FourLapsAtTheLineFinishAtTheFifthPassWithoutACut) {
  g_RaceTimer = 7.0f;
  Drive(k_LineStep - 1, k_LineStep, 1.0f);
  EXPECT_EQ(car.lap, 0) << "just out of reach of the line";
  StartOnTheGrid();
  EXPECT_EQ(car.lap, 1);
  for (int lap = 1; lap <= 4; ++lap) {
    DriveLap(3.125f);
    EXPECT_GT(car.progress, lap * k_Loop) << "a lap is worth the course's waypoints";
    EXPECT_LT(car.progress, lap * k_Loop + 1);
    EXPECT_EQ(g_RaceFinished.load(), lap == 4 ? 1 : 0) << "lap " << lap;
    EXPECT_EQ(car.lap, lap < 4 ? lap + 1 : 4);
  }
  EXPECT_EQ(g_RaceTimer.load(), 0.0f);
  EXPECT_EQ(Points(AwardCode::CutTheTrack), 0.0f);
  EXPECT_EQ(car.nextCheckpoint, 3);

  const float raceValue = car.raceTime.CompareValue();
  const float progress = car.progress;
  g_RaceTimer = 1.5f;  // the finish overlay runs it on
  DriveLap(3.125f);
  EXPECT_EQ(car.raceTime.CompareValue(), raceValue) << "the clocks stop at the finish";
  EXPECT_EQ(car.progress, progress) << "progress freezes";
  EXPECT_EQ(car.lap, 4);
  EXPECT_EQ(g_RaceTimer.load(), 1.5f) << "a later pass of the line does not restart the overlay";
}

TEST_F(PlayerRace, ASkippedWaypointIsACut) {
  StartOnTheGrid();
  Drive(0, 3 * k_Steps, 3.125f);
  EXPECT_EQ(Points(AwardCode::CutTheTrack), 0.0f);
  UpdateAt(OnCircle(6, k_Loop, k_Radius), 3.125f);  // waypoints 4 and 5 left out
  EXPECT_EQ(Points(AwardCode::CutTheTrack), 500.0f);
  EXPECT_EQ(car.nearestWaypoint, 6);
}

TEST_F(PlayerRace, BestLapIsTheSecondPassThenAnyLapNotLonger) {
  struct Lap {
    float tick;        // per update; 96 updates a lap
    float bestAfter;   // seconds
  };
  const Lap laps[] = {{6.25f, 6.0f}, {3.125f, 3.0f}, {4.6875f, 3.0f}, {3.125f, 3.0f}};

  car.bestLap.seconds = 1;  // a stale best from before: the first lap replaces it anyway
  StartOnTheGrid();
  for (const Lap& lap : laps) {
    // 0:02.100 orders as 0:03.00, so only a replaced best reads 3 seconds.
    if (&lap == &laps[3]) car.bestLap.seconds = 2, car.bestLap.hundredths = 100.0f;
    DriveLap(lap.tick);
    EXPECT_EQ(car.bestLap.CompareValue(), lap.bestAfter * 100.0f) << "lap " << car.lap;
  }
  EXPECT_EQ(car.bestLap.seconds, 3) << "an equal lap replaces the best";
}

TEST_F(PlayerRace, PositionCountsTiesAgainstThePlayer) {
  struct Case {
    float a, b, c;
    int position;
  };
  const Case cases[] = {{0, 0, 0, 1}, {5, 0, 0, 2}, {1.5f, 1.5f, 1.5f, 4}, {1, 2, 3, 3}, {9, 9, 9, 4}};
  for (const Case& c : cases) {
    float opponents[3] = {c.a, c.b, c.c};
    EXPECT_EQ(RacePosition(1.5f, opponents), c.position) << c.a << " " << c.b << " " << c.c;
  }
  StartOnTheGrid();
  SetOpponentProgress(car.progress, 0, 0);
  UpdateAt(OnCircle(k_LineStep / float(k_Steps), k_Loop, k_Radius), 1.0f);
  EXPECT_EQ(car.position, 2);
}

TEST_F(PlayerRace, SuperOutrunNeedsTwoPlacesOverTheReference) {
  UpdateAt(OnCircle(0, k_Loop, k_Radius), 1.0f);  // 4th: the reference
  const neV3 here = OnCircle(0, k_Loop, k_Radius);
  const float p = car.progress;
  SetOpponentProgress(p - 1, p + 1, p + 1);  // 3rd
  UpdateAt(here, 1.0f);
  EXPECT_EQ(car.position, 3);
  EXPECT_EQ(g_AwardQueueLast, -1);
  SetOpponentProgress(p - 1, p - 1, p + 1);  // 2nd
  UpdateAt(here, 1.0f);
  EXPECT_EQ(car.position, 2);
  EXPECT_EQ(g_AwardQueueLast, 0);
  EXPECT_EQ(g_AwardQueue[0], int(AwardCode::SuperOutrun));
  UpdateAt(here, 1.0f);
  EXPECT_EQ(g_AwardQueueLast, 0) << "once";
  SetOpponentProgress(p - 1, p + 1, p + 1);  // back to 3rd: the new reference
  UpdateAt(here, 1.0f);
  EXPECT_EQ(g_PlayerRun.overtakeRefPosition, 3);
}

TEST_F(PlayerRace, StaleReferencesRaiseNothingOnTheGrid) {
  // The last race ended 4th and fast; the loader's timers stand past every cooldown.
  g_PlayerRun.referencesTaken = true;
  g_PlayerRun.overtakeRefPosition = 4;
  g_PlayerRun.speedCheckRef = 40.0f;
  for (float& timer : g_AwardTimers) timer = 30.0f;
  g_AwardTimers[AwardIndex(AwardCode::AccurateDriver)] = 0.0f;  // earned by driving, not by references
  g_RaceNotStarted = 1;
  SetOpponentProgress(0, 0, 0);  // no opponent has moved yet: the player ranks 1st
  for (int i = 0; i < 10; ++i) UpdateAt(OnCircle(11.5f, k_Loop, k_Radius), 10.0f);
  EXPECT_EQ(g_AwardQueueLast, -1);
  g_RaceNotStarted = 0;
  SetOpponentProgress(20, 20, 20);
  UpdateAt(OnCircle(11.5f, k_Loop, k_Radius), 10.0f);
  UpdateAt(OnCircle(11.5f, k_Loop, k_Radius), 10.0f);
  EXPECT_EQ(g_AwardQueueLast, -1) << "no Super Outrun, Leader or Crash from the last race";
}

TEST_F(PlayerRace, CourseWalksStopAfterOneLapAndWrap) {
  EXPECT_EQ(WrapWaypoint(-4, 3), 2);
  EXPECT_EQ(WrapWaypoint(-1, 2), 1);
  EXPECT_EQ(WrapWaypoint(7, 3), 1);
  struct Case {
    int prev, last, from, toward;
  };
  const Case cases[] = {{2, 99, 98, 99}, {3, 99, 99, 0}, {0, 2, 2, 0}, {10, 11, 6, 7}};
  for (const Case& c : cases) {
    RecoveryWaypoints at = RecoveryWaypointsFor(c.prev, c.last);
    EXPECT_EQ(at.from, c.from) << c.prev << " of " << c.last + 1;
    EXPECT_EQ(at.toward, c.toward) << c.prev << " of " << c.last + 1;
  }
  // Without checkpoints: no waypoint within reach ends the walk after one lap.
  SetCircleCourse(k_Loop, k_Radius, {});
  EXPECT_FALSE(FindNearestWaypoint(g_Waypoints, g_LastWaypoint, 0, {500, 0, 0}).found);
  EXPECT_EQ(NextCheckpointAfter(g_Waypoints, g_LastWaypoint, 0), 0);
  // No course at all: the race side is left out, the car still drives.
  g_LastWaypoint = -1;
  UpdateAt({0, 0, 0}, 1.0f);
  EXPECT_EQ(car.progress, 0.0f);
}

TEST_F(PlayerRace, RecoveryPutsTheCarBackWhenFarFromTheCourse) {
  StartOnTheGrid();
  Drive(0, 2 * k_Steps - 4, 1.0f);
  ASSERT_EQ(car.prevNearestWaypoint, 2);
  car.body->SetVelocity({5, 0, 0});
  UpdateAt({0, 0, 300}, 1.0f);
  neV3 from = g_Waypoints[10].position, toward = g_Waypoints[11].position;
  EXPECT_NEAR(car.body->GetPos().x, from.x, 1e-3f);
  EXPECT_NEAR(car.body->GetPos().y, 1.0f, 1e-3f);
  EXPECT_NEAR(car.body->GetPos().z, from.z, 1e-3f);
  neV3 forward = car.body->GetRotationM3()[0], along = toward - from;
  along.Normalize();
  EXPECT_NEAR(forward.Dot(along), 1.0f, 1e-4f);
  EXPECT_EQ(car.body->GetVelocity().Length(), 0.0f);
  EXPECT_EQ(g_AwardQueue[0], int(AwardCode::LostTheTrack));

  // Coincident waypoints give no direction: the car faces +x instead of NaN.
  g_Waypoints[11].position = g_Waypoints[10].position;
  g_AwardTimers[AwardIndex(AwardCode::LostTheTrack)] = 10.0f;
  UpdateAt({0, 0, 300}, 1.0f);
  EXPECT_NEAR(car.body->GetRotationM3()[0].x, 1.0f, 1e-5f);
}
