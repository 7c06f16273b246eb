// The player's update on a real car body: the gearbox under a held throttle
// and the recovery of a car lying on its roof.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/CarConfig.h"
#include "core/FrameTimer.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceProgress.h"
#include "tests/support/CarRig.h"
#include "tests/support/PlayerFixture.h"

namespace {

// A straight course along +x, 20 between waypoints, checkpoints every fifth.
void SetStraightCourse() {
  for (int w = 0; w < 40; ++w) {
    g_Waypoints[w].position = {20.0f * static_cast<float>(w) - 100.0f, 0.0f, 0.0f};
    g_Waypoints[w].type = w % 5 == 0 ? WaypointType::Checkpoint : WaypointType::Plain;
  }
  g_LastWaypoint = 39;
}

void TakeVelocity(Car& car) {
  car.velocity = car.body->GetVelocity();
  car.speed = car.velocity.Length();
}

}  // namespace

// The sounds and race state of the fixture around a car of its own on the grid.
using PlayerCarBody = PlayerFixture;

TEST_F(PlayerCarBody, HeldThrottleShiftsUpAtTheThresholds) {
  CarRig rig(0, 0, {-390, 1.05f, 0});
  rig.Settle();
  g_StatAcceleration = 1.0f;
  PlayerRunState run;
  const float upAt[] = {0.0f, 0.0f, 10.0f, 16.5f, 23.3f, 28.3f};
  int topGear = 0;
  for (int tick = 0; tick < 600; ++tick) {  // 10 s at 60 frames a second
    TakeVelocity(rig.car);
    const int before = rig.car.gear;
    DrivePlayerCar(rig.car, {false, false, true, false, false}, run, {false, false}, CarRig::k_Ticks);
    const int gear = rig.car.gear;
    if (gear > before && before >= 1) {
      EXPECT_GE(rig.car.speed, upAt[gear]) << "into gear " << gear;
    }
    EXPECT_GE(gear, before) << "no down-shift under a steady pull";
    EXPECT_GE(rig.car.rpm, 1000.0f);
    EXPECT_LE(rig.car.rpm, 7500.0f);
    topGear = std::max(topGear, gear);
    rig.Tick();
  }
  EXPECT_GE(topGear, 4);
  EXPECT_GT(rig.car.speed, 23.3f);
}

TEST_F(PlayerCarBody, ACarOnItsRoofIsStoodUpOnTheCourseAfterTwoSeconds) {
  SetStraightCourse();
  CarRig rig(0, 0, {0, 2.0f, 0});
  neM3 roof;
  roof.RotateXYZ(neV3(3.1415927f, 0.0f, 0.0f));
  rig.car.body->SetRotation(roof);
  rig.Tick(60);
  ASSERT_LT(rig.car.body->GetRotationM3()[1].y, 0.3f);
  rig.car.nextCheckpoint = 5;
  rig.car.prevNearestWaypoint = 6;
  rig.car.nearestWaypoint = 6;
  rig.car.progress = 1e6f;  // nothing to gain: the reference stays at waypoint 6
  SetOpponentProgress(2e6f, 2e6f, 2e6f);
  PlayerRunState run;
  run.referencesTaken = true;
  const float tick = 3.125f;  // 1/32 s: the flip timer reaches 2 s exactly
  for (int i = 0; i < 64; ++i) {
    TakeVelocity(rig.car);
    UpdatePlayerRaceSide(rig.car, run, {false, false}, tick);
    ASSERT_LT(rig.car.body->GetRotationM3()[1].y, 0.3f) << "still lying after tick " << i + 1;
    rig.Tick();
  }
  EXPECT_EQ(run.flipTimer, 2.0f);
  EXPECT_EQ(g_AwardQueueLast, -1);
  TakeVelocity(rig.car);
  UpdatePlayerRaceSide(rig.car, run, {false, false}, tick);
  const neV3 from = g_Waypoints[2].position;
  EXPECT_NEAR(rig.car.body->GetPos().x, from.x, 1e-3f);
  EXPECT_NEAR(rig.car.body->GetPos().y, from.y + 1.0f, 1e-3f);
  EXPECT_NEAR(rig.car.body->GetPos().z, from.z, 1e-3f);
  EXPECT_NEAR(rig.car.body->GetRotationM3()[0].x, 1.0f, 1e-4f) << "facing waypoint 3";
  EXPECT_NEAR(rig.car.body->GetRotationM3()[1].y, 1.0f, 1e-4f) << "upright";
  EXPECT_EQ(rig.car.body->GetVelocity().Length(), 0.0f);
  EXPECT_EQ(rig.car.body->GetAngularVelocity().Length(), 0.0f);
  EXPECT_EQ(run.flipTimer, 0.0f);
  EXPECT_EQ(g_AwardQueueLast, 0);
  EXPECT_EQ(g_AwardQueue[0], int(AwardCode::LostTheTrack));

  // It drives on from there.
  for (int i = 0; i < 120; ++i) {
    TakeVelocity(rig.car);
    DrivePlayerCar(rig.car, {false, false, true, false, false}, run, {false, false}, CarRig::k_Ticks);
    rig.Tick();
  }
  EXPECT_GT(rig.car.body->GetPos().x, from.x + 5.0f);
  EXPECT_GT(rig.car.body->GetRotationM3()[1].y, 0.9f);
}
