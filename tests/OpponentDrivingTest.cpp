// The opponents on real car bodies: the stuck reverse and stand-up, the
// following brake, the stun, the start hold and the finish, progress and laps
// around a loop, the aim on a tiny course, and a ram by the player's car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/CarConfig.h"
#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "frontend/CarCatalogue.h"
#include "physics/neCollision.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/Collisions.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"
#include "tests/support/CarRig.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/SoundDevice.h"

namespace {

// Drives opponent cars with UpdateAI on real rigid bodies and checks their forces, lamps, timers,
// progress and awards. The fixture prepares the global race state, a flat ground and a straight
// course, and clears the globals again afterwards. A normal tick lets the AI set its forces first
// and then advances the physics. Several tests instead call UpdateAI alone, or place the car by
// hand, so that one rule shows without the motion of the body. Cars usually settle on the ground
// before anything is measured.
constexpr float k_Ticks = CarRig::k_Ticks;
// Ticks are hundredths of a second; this turns a loop count into the seconds the expectations use.
constexpr double k_TickSeconds = 0.01 * k_Ticks;

class OpponentDriving : public testing::Test {
 protected:
  void SetUp() override {
    InitCarCatalogueTables();
    SetGameSounds(&sounds);
    scene.UseRaceMaterials();
    scene.AddGrid(0.0f);
    neCollisionTable* table = scene.sim->GetCollisionTable();
    // Contacts with the ground and between bodies both push and call back. Without the callback
    // OnCollision would hear of no ram, and no award or stun would follow.
    table->Set(0, neCollisionTable::k_TerrainId, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
    table->Set(0, 0, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
    scene.sim->SetCollisionCallback(&OnCollision);
    g_FrameTicks = k_Ticks;
    for (Car& car : g_Cars) car = Car();
    g_RaceNotStarted = 0;
    g_RaceFinished = 0;
    g_RaceLaps = 4;
    g_StatAcceleration = 1.0f;
    ResetRaceAwards();
    AdvanceAwards(0.0f, 1.0f);
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    SetStraightCourse();
  }
  void TearDown() override {
    // The cars are globals and outlive the fixture, so they let go of their bodies here, before
    // the scene member is destroyed.
    for (Car& car : g_Cars) car = Car();
    g_RaceNotStarted = 1;
    g_RaceFinished = 0;
    g_LastWaypoint = -1;
    ResetRaceAwards();
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    SetGameSounds(nullptr);
  }

  // Along +x, 20 between waypoints, a checkpoint every fifth.
  static void SetStraightCourse() {
    // Waypoint 0 lies at x = -100, waypoint 24 at 380 and waypoint 39 at 680.
    for (int w = 0; w < 40; ++w) {
      g_Waypoints[w].position = {20.0f * static_cast<float>(w) - 100.0f, 0.0f, 0.0f};
      g_Waypoints[w].type = w % 5 == 0 ? WaypointType::Checkpoint : WaypointType::Plain;
    }
    g_LastWaypoint = 39;
  }
  static neV3 OnCircle(float waypoint, int count, float radius) {
    // Fractional waypoints fall between two points of the circle, and negative ones just before
    // the start. With 12 waypoints, number 3 is a quarter turn and lies at z = -radius.
    const float angle = 6.2831853f * waypoint / static_cast<float>(count);
    return {radius * std::cos(angle), 0.0f, -radius * std::sin(angle)};
  }
  static void SetCircleCourse(int count, float radius) {
    for (int w = 0; w < count; ++w) {
      g_Waypoints[w].position = OnCircle(static_cast<float>(w), count, radius);
      g_Waypoints[w].type = w % 4 == 2 ? WaypointType::Checkpoint : WaypointType::Plain;
    }
    g_LastWaypoint = count - 1;
  }

  Car& AddCar(int slot, const neV3& position, const neV3& heading = {1, 0, 0}) {
    Car& car = g_Cars[slot];
    car.carId = 0;
    car.slot = slot;
    car.CreatePhysics(scene.sim, position, heading);
    // Kept as the grid heading, which the stand-up later restores.
    car.startRotation = car.body->GetRotationM3();
    return car;
  }
  void Tick() {
    // Slot 0 is the player's car and gets no AI. The AI runs before the step, so its forces act
    // within the same tick.
    for (int slot = 1; slot < k_CarCount; ++slot)
      if (g_Cars[slot].body) g_Cars[slot].UpdateAI(k_Ticks);
    scene.sim->Advance(CarRig::k_TickSeconds, 4);
  }
  // Lets the suspension come to rest while the race counts as not started, so no car drives off,
  // then puts the flag back as it was.
  void Settle() {
    const uint8_t before = g_RaceNotStarted;
    g_RaceNotStarted = 1;
    for (int i = 0; i < 200; ++i) Tick();
    g_RaceNotStarted = before;
  }

  PhysicsScene scene;
  RecordingSounds sounds;
};

}  // namespace

TEST_F(OpponentDriving, APinnedCarReversesAtThreeSecondsAndStandsUpAtFourAndAHalf) {
  Car& car = AddCar(1, {0, 1.05f, 0});
  Settle();
  const neM3 grid = car.startRotation;
  // -1 marks an event that has not happened, so a missing one fails the time checks.
  double reverseFrom = -1, reverseTo = -1, standUpAt = -1;
  int standUps = 0;
  for (int tick = 1; tick <= 330; ++tick) {
    // Clearing all motion on every tick keeps the car stuck, whatever force the AI applied on the
    // tick before.
    car.body->SetVelocity({0, 0, 0});
    car.body->SetAngularMomentum({0, 0, 0});
    if (tick == 200) {  // turned aside while pinned: the stand-up restores the grid's heading
      neM3 aside;
      aside.RotateXYZ(neV3(0.0f, 0.5f, 0.0f));
      car.body->SetRotation(aside);
    }
    const float heightBefore = car.body->GetPos().y;
    const bool wasReversing = car.aiReversing != 0;
    car.UpdateAI(k_Ticks);
    const double now = tick * k_TickSeconds;
    if (car.aiReversing && !wasReversing) reverseFrom = now;
    if (!car.aiReversing && wasReversing) reverseTo = now;
    // No physics step lies between the two heights, so a jump this large can only come from
    // UpdateAI standing the car up.
    if (car.body->GetPos().y > heightBefore + 1.5f) {
      ++standUps;
      standUpAt = now;
      EXPECT_NEAR(car.body->GetRotationM3()[0].x, grid[0].x, 1e-4f);
      EXPECT_NEAR(car.body->GetRotationM3()[0].z, grid[0].z, 1e-4f);
      EXPECT_EQ(car.driveForce, 0.0f);
    }
    // The tick that switches reversing on is left out; gear, force and lamp are checked from the
    // next one.
    if (car.aiReversing && wasReversing) {
      EXPECT_EQ(car.gear, -1);
      EXPECT_LT(car.driveForce, 0.0f);
      EXPECT_EQ(car.reverseLamp, 1.0f);
    }
    scene.sim->Advance(CarRig::k_TickSeconds, 4);
  }
  EXPECT_NEAR(reverseFrom, 3.0, 0.05);
  EXPECT_NEAR(reverseTo - reverseFrom, 1.5, 0.1);
  EXPECT_EQ(standUps, 1);
  EXPECT_NEAR(standUpAt, 4.5, 0.05);
}

TEST_F(OpponentDriving, OnlyAnOpponentAheadInTheConeBrakesTheCarBehind) {
  g_Cars[0].progress = 26.0f;  // the catch-up leaves the wanted speed at 30
  Car& behind = AddCar(2, {380, 1.05f, 0});
  Car& ahead = AddCar(1, {390, 1.05f, 0});
  Settle();
  for (Car* car : {&behind, &ahead}) {
    // The cars stand at x = 380 and 390, so target 26 at 420 and aim 28 at 460 lie straight ahead
    // of both.
    car->aiTarget = 26;
    car->aiAim = 28;
    car->lap = 1;
  }
  behind.body->SetVelocity({10, 0, 0});
  behind.UpdateAI(k_Ticks);
  // 20 * 10 / 30 is about 6.67, so at speed 10 the braking force is near -66.7.
  const float k = (30.0f - 10.0f) * 10.0f / 30.0f;
  EXPECT_NEAR(behind.driveForce, -k * behind.speed, 0.05f * behind.speed);
  EXPECT_EQ(behind.brakeLamp, 1.0f);

  // The player's car in the same spot brakes nobody.
  ahead.body->SetPos({390, 1.05f, 200});
  // The other opponent is now 200 to the side, which leaves the player's car as the only one in
  // front.
  Car& player = AddCar(0, {390, 1.05f, 0});
  behind.body->SetPos({380, 1.05f, 0});
  behind.body->SetVelocity({10, 0, 0});
  behind.UpdateAI(k_Ticks);
  EXPECT_GT(behind.driveForce, 0.0f);
  EXPECT_EQ(behind.brakeLamp, 0.0f);
  EXPECT_NE(player.body, nullptr);
}

TEST_F(OpponentDriving, AStunnedCarGoesTwoSecondsWithoutDrive) {
  Car& car = AddCar(1, {0, 1.05f, 0});
  Settle();
  car.hitStun = 2.0f;
  double driveAgainAt = -1;
  // Stops at the first tick with drive; if none comes, -1 remains and the check fails.
  for (int tick = 1; tick <= 180 && driveAgainAt < 0; ++tick) {
    Tick();
    if (car.driveForce != 0.0f) driveAgainAt = tick * k_TickSeconds;
  }
  EXPECT_NEAR(driveAgainAt, 2.0, 0.03);
}

TEST_F(OpponentDriving, TheGridHoldsTheCarAndTheFinishBrakesItWithStoppedClocks) {
  Car& car = AddCar(1, {0, 1.05f, 0});
  Settle();
  g_RaceNotStarted = 1;
  car.body->SetVelocity({5, 0, 0});
  car.UpdateAI(k_Ticks);
  EXPECT_FLOAT_EQ(car.driveForce, 0.01f);
  EXPECT_EQ(car.steer, 0.0f);
  // The push of 5 given above must be gone after a single update, as the car is held on the grid.
  EXPECT_EQ(car.body->GetVelocity().Length(), 0.0f);
  EXPECT_EQ(car.brakeLamp, 1.0f);
  EXPECT_EQ(car.raceTime.CompareValue(), 0);

  g_RaceNotStarted = 0;
  g_RaceFinished = 1;
  // An arbitrary mark: after the finish an update must not recompute progress.
  car.progress = 7.5f;
  car.body->SetVelocity({20, 0, 0});
  car.UpdateAI(k_Ticks);
  EXPECT_FLOAT_EQ(car.driveForce, -180.0f);
  EXPECT_EQ(car.steer, 0.0f);
  EXPECT_EQ(car.raceTime.CompareValue(), 0);
  EXPECT_EQ(car.progress, 7.5f);
  for (int tick = 0; tick < 300; ++tick) Tick();
  EXPECT_LT(car.body->GetVelocity().Length(), 0.5f);
}

TEST_F(OpponentDriving, ProgressAroundTheLoopNeverFallsAndEachPassIsOneLap) {
  const int count = 12;
  const float radius = 100.0f;
  SetCircleCourse(count, radius);
  Car& car = AddCar(1, OnCircle(-0.2f, count, radius));
  float best = -1.0f;
  int lapsSeen = 0;
  int previousLap = car.lap;
  // Moves the car by hand in steps of a hundredth of a waypoint, from just before the line through
  // three rounds and a little more. The physics never advances, so progress depends on the placed
  // position alone.
  for (float along = -0.2f; along < 3.0f * count + 0.5f; along += 0.01f) {
    car.body->SetPos(OnCircle(along, count, radius) + neV3(0, 1.05f, 0));
    car.body->SetVelocity({0, 0, 0});
    car.UpdateAI(k_Ticks);
    // Progress may dip by less than one waypoint below its best, but no further.
    ASSERT_GT(car.progress, best - 1.0f) << "at waypoint " << along;
    best = std::max(best, static_cast<float>(car.progress));
    if (car.lap != previousLap) {
      ++lapsSeen;
      EXPECT_EQ(car.lap, previousLap + 1);
      // The remainder is the signed distance to the nearest multiple of 12: 11.9 gives -0.1 and
      // 24.3 gives 0.3. Laps may change only near the line.
      EXPECT_LT(std::fabs(std::remainder(along, static_cast<float>(count))), 0.5f) << "a lap away from the line";
      previousLap = car.lap;
    }
  }
  EXPECT_EQ(lapsSeen, 4);  // the first pass starts lap 1, three more end laps
  EXPECT_NEAR(best, 3.0f * count + 1.0f, 1.5f);
}

TEST_F(OpponentDriving, TheAimStaysOnATinyCourseAtSpeed) {
  const int count = 3;
  SetCircleCourse(count, 30.0f);
  Car& car = AddCar(1, OnCircle(0.0f, count, 30.0f));
  for (float along = 0.0f; along < 12.0f; along += 0.05f) {
    car.body->SetPos(OnCircle(along, count, 30.0f) + neV3(0, 1.05f, 0));
    // With three waypoints a look-ahead at this speed can run past the end of the list, so the
    // indices must wrap to stay in range.
    car.body->SetVelocity({60, 0, 0});
    car.UpdateAI(k_Ticks);
    ASSERT_GE(car.aiAim, 0);
    ASSERT_LT(car.aiAim, count);
    ASSERT_LT(car.aiTarget, count);
    EXPECT_TRUE(std::isfinite(car.steer));
    EXPECT_TRUE(std::isfinite(car.driveForce));
  }
}

TEST_F(OpponentDriving, CarsOnOneSpotAndOnTheirTargetStayFinite) {
  Car& car = AddCar(1, {-100, 1.05f, 0});
  AddCar(2, {-100, 1.05f, 0});
  g_Waypoints[1].position = g_Waypoints[0].position;  // coincident waypoints
  // The car now sits on its target, with a course segment of zero length after it. Directions
  // taken from such distances must not become NaN.
  car.body->SetPos(g_Waypoints[0].position);
  car.UpdateAI(k_Ticks);
  EXPECT_TRUE(std::isfinite(car.steer));
  EXPECT_TRUE(std::isfinite(car.driveForce));
  EXPECT_TRUE(std::isfinite(car.progress));
}

TEST_F(OpponentDriving, ARamByThePlayerEarnsOneAggressiveDriver) {
  Car& player = AddCar(0, {0, 1.05f, 0});
  Car& opponent = AddCar(1, {12, 1.05f, 0});
  // Only the physics runs in this test, so the opponent gets no drive and simply stands in the
  // way.
  for (int i = 0; i < 200; ++i) scene.sim->Advance(CarRig::k_TickSeconds, 4);
  player.nitro = 80.0f;
  // The centres are 12 apart, so at 15 the cars meet within 0.8 seconds.
  player.body->SetVelocity({15, 0, 0});
  for (int i = 0; i < 90; ++i) scene.sim->Advance(CarRig::k_TickSeconds, 4);
  EXPECT_FLOAT_EQ(g_RaceAwardPoints[AwardIndex(AwardCode::AggressiveDriver)], 350.0f);
  // The last index being 0 means the queue holds a single award, even if the cars touch more than
  // once.
  EXPECT_EQ(g_AwardQueueLast, 0);
  EXPECT_EQ(g_AwardQueue[0], static_cast<int>(AwardCode::AggressiveDriver));
  EXPECT_FLOAT_EQ(player.nitro, 100.0f);
  // UpdateAI never runs here, so nothing has counted the stun down and its full two seconds
  // remain.
  EXPECT_FLOAT_EQ(opponent.hitStun, 2.0f);
}
