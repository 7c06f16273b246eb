// Building the race's physics world: the start grid, the cars' race state,
// materials, collision table, terrain, trackside bodies, the chase camera's
// start and the race loops.
#include <gtest/gtest.h>

#include "core/DataTables.h"
#include "core/Ms3dModel.h"
#include "core/Settings.h"
#include "core/WorldModels.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/ChaseCamera.h"
#include "simulation/RacePhysics.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/RaceFixtures.h"
#include "tests/support/SoundDevice.h"

namespace {

// Points are written from index 0 and the last index is stored, not the count. Entries left from a
// longer course stay in the array beyond that index.
void SetCourse(std::initializer_list<neV3> points) {
  int32_t n = 0;
  for (const neV3& p : points) g_Waypoints[n++] = {p, WaypointType::Checkpoint};
  g_LastWaypoint = n - 1;
}

// Flat ground at 0 under a course along +x and one crate beside it.
class RaceSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCourse({{0, 0.8f, 0}, {17.5f, 0.8f, 0}, {35, 0.8f, 0}});
    auto* ground = new Ms3dModel;
    ASSERT_TRUE(DecodeFixture(GroundModel(200, 0), *ground));
    // The global now owns the model until SetupRacePhysics hands it to the terrain, which clears
    // the pointer.
    g_WorldPhysicsModel = ground;
    ASSERT_TRUE(DecodeFixture(LayoutModelOf({{12, {30, 0, 12}, {31, 0, 12}}}), layout));
    PlaceTracksideObjects(layout);
    for (int slot = 0; slot < k_CarCount; ++slot) g_Cars[slot].carId = slot;
    // Sound is off for the fixture, so only the test that installs a recorder turns it on. The old
    // setting is kept for TearDown.
    soundOn = g_SoundOn;
    g_SoundOn = 0;
  }
  void TearDown() override {
    neSimulator::DestroySimulator(g_Simulator);
    g_Simulator = nullptr;
    // The bodies belonged to the simulator destroyed above, so the cars must not keep pointers to
    // them.
    for (Car& car : g_Cars) car.body = nullptr;
    // A model is left here only if no set-up took it. Otherwise the pointer is null and delete
    // does nothing.
    delete g_WorldPhysicsModel;
    g_WorldPhysicsModel = nullptr;
    g_TracksideObjectCount = 0;
    g_LastWaypoint = -1;
    g_SoundOn = soundOn;
  }

  MeshData layout;
  uint8_t soundOn = 0;
};

}  // namespace

TEST_F(RaceSetup, CarsStandOnTheGridWithTheirRaceStateCleared) {
  // Every field gets a value that differs from its starting one, so the checks below fail for any
  // field that set-up forgets. The position goes from 1 to 4.
  for (Car& car : g_Cars) {
    car.aiTarget = car.aiAim = car.nextCheckpoint = car.lap = 7;
    car.driveForce = car.steer = car.waypointFraction = car.progress = 3.0f;
    car.nearestWaypoint = car.prevNearestWaypoint = 9;
    car.raceTime.Advance(500.0f);
    car.lapTime.Advance(300.0f);
    car.bestLap.Advance(200.0f);
    car.position = 1;
  }
  SetupRacePhysics();
  ASSERT_NE(g_Simulator, nullptr);
  // Slots advance 5 along the course, from 10 behind the first waypoint to 5 ahead of it, and
  // alternate 3 to either side. The height is the waypoint's 0.8 plus 0.25.
  const neV3 spots[k_CarCount] = {{-10, 1.05f, 3}, {-5, 1.05f, -3}, {0, 1.05f, 3}, {5, 1.05f, -3}};
  for (int slot = 0; slot < k_CarCount; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Car& car = g_Cars[slot];
    ASSERT_NE(car.body, nullptr);
    EXPECT_EQ(car.slot, slot);
    ExpectNear(car.body->GetPos(), spots[slot]);
    neM3 rotation = car.body->GetRotationM3();
    // The first row of the rotation is the car's forward axis, which must point along the course's
    // +x.
    ExpectNear(rotation[0], {1, 0, 0});
    // A tolerance of 0 demands that the stored start rotation be the body's own, not one computed
    // separately.
    for (int c = 0; c < 3; ++c) ExpectNear(car.startRotation[c], rotation[c], 0.0f);
    EXPECT_EQ(car.aiTarget, 0);
    EXPECT_EQ(car.aiAim, 0);
    EXPECT_EQ(car.nextCheckpoint, 0);
    EXPECT_EQ(car.lap, 0);
    EXPECT_EQ(car.driveForce, 0.0f);
    EXPECT_EQ(car.steer, 0.0f);
    EXPECT_EQ(car.waypointFraction, 0.0f);
    EXPECT_EQ(car.nearestWaypoint, 0);
    EXPECT_EQ(car.prevNearestWaypoint, 0);
    EXPECT_EQ(car.progress, 0.0f);
    EXPECT_EQ(car.raceTime.CompareValue(), 0.0f);
    EXPECT_EQ(car.lapTime.CompareValue(), 0.0f);
    EXPECT_EQ(car.bestLap.CompareValue(), 0.0f);
    EXPECT_EQ(car.position, 4);
  }
  // The camera aims along the grid and starts three times farther back, a quarter aside.
  EXPECT_FLOAT_EQ(g_ChaseHeadingTargetX, 1.0f);
  EXPECT_FLOAT_EQ(g_ChaseHeadingTargetZ, 0.0f);
  EXPECT_FLOAT_EQ(g_ChaseHeadingX, 3.0f);
  EXPECT_FLOAT_EQ(g_ChaseHeadingZ, -0.25f);
}

TEST_F(RaceSetup, WorldHasItsMaterialsTableTerrainAndObjects) {
  SetupRacePhysics();
  for (int32_t m = 0; m < k_SurfaceMaterialCount; ++m) {
    // Starting from -1 keeps an output that was never written from passing as a real material
    // value.
    float friction = -1, restitution = -1;
    ASSERT_TRUE(g_Simulator->GetMaterial(m, friction, restitution));
    EXPECT_EQ(friction, k_SurfaceMaterials[m].friction) << m;
    EXPECT_EQ(restitution, k_SurfaceMaterials[m].restitution) << m;
  }
  EXPECT_EQ(k_SurfaceMaterials[2].restitution, 0.85f);
  const neCollisionTable* table = g_Simulator->GetCollisionTable();
  // Pairs in which group 0 comes into contact report through the callback as well as getting an
  // impulse. Group 1 against itself or the terrain gets the impulse alone.
  const int both = neCollisionTable::RESPONSE_IMPULSE_CALLBACK, impulse = neCollisionTable::RESPONSE_IMPULSE;
  EXPECT_EQ(table->Get(0, neCollisionTable::k_TerrainId), both);
  EXPECT_EQ(table->Get(0, 0), both);
  EXPECT_EQ(table->Get(0, 1), both);
  EXPECT_EQ(table->Get(1, 0), both);
  EXPECT_EQ(table->Get(1, 1), impulse);
  EXPECT_EQ(table->Get(1, neCollisionTable::k_TerrainId), impulse);
  EXPECT_EQ(g_WorldPhysicsModel, nullptr);  // the terrain took it

  const TracksideObject& crate = g_TracksideObjects[0];
  ASSERT_EQ(crate.bodyCount, 1);
  // Trackside bodies start inactive, so the crate stays at its placed height until something wakes
  // it.
  EXPECT_FALSE(crate.bodies[0]->Active());
  ExpectNear(crate.bodies[0]->GetPos(), {30, 0.7f, 12});

  // The terrain holds a woken crate up: it hangs without gravity, so give it back.
  neRigidBody* body = crate.bodies[0];
  body->Active(true);
  body->SetPos({30, 3, 12});
  // 120 advances of 2.5 / 60 s make 5 simulated seconds, ample for the fall from 3 to the resting
  // height of 0.7.
  for (int i = 0; i < 120; ++i) g_Simulator->Advance(2.5f / 60.0f, 4);
  EXPECT_NEAR(body->GetPos().y, 0.7f, 0.05f);
}

// The grid's direction comes from the first waypoint that lies apart from the start on the ground.
// If none does, it falls back to +x. In the last row (3, 4, 4) loses its height, leaving (3, 4) of
// length 5, hence 0.6 and 0.8.
TEST_F(RaceSetup, ACourseWhoseFirstWaypointsMeetStillGivesAGrid) {
  struct Case {
    const char* what;
    std::initializer_list<neV3> course;
    neV3 forward;
  };
  const Case cases[] = {
      {"second waypoint on the first, third ahead along -z", {{5, 1, 5}, {5, 2, 5}, {5, 1, -20}}, {0, 0, -1}},
      {"every waypoint on one spot", {{5, 1, 5}, {5, 1, 5}, {5, 3, 5}}, {1, 0, 0}},
      {"a rising first step counts only along the ground", {{0, 0, 0}, {3, 4, 4}}, {0.6f, 0, 0.8f}},
  };
  for (const Case& c : cases) {
    SetCourse(c.course);
    // The function takes a count, while the global holds the last index, hence the + 1.
    StartGrid grid = StartGridOf(g_Waypoints, g_LastWaypoint + 1);
    ExpectNear(grid.forward, c.forward);
    ExpectNear(grid.side, neV3(0, 1, 0).Cross(c.forward));
    // Neighbouring slots are 5 apart along and 6 across, about 7.8 in all, so a distance of 5 or
    // less would mean that the grid had collapsed.
    for (int a = 0; a < k_CarCount; ++a)
      for (int b = a + 1; b < k_CarCount; ++b)
        EXPECT_GT((grid.slots[a] - grid.slots[b]).Length(), 5.0f) << c.what << ": slots " << a << ", " << b;
  }
  SetCourse({{5, 1, 5}, {5, 1, 5}});
  SetupRacePhysics();
  // With both waypoints on one spot the +x fallback applies: slot 0 is (5, 1, 5) plus (-10, 0.25,
  // 3), and slot 3 adds (5, 0.25, -3).
  ExpectNear(g_Cars[0].body->GetPos(), {-5, 1.25f, 8});
  ExpectNear(g_Cars[3].body->GetPos(), {10, 1.25f, 2});
}

TEST_F(RaceSetup, RaceLoopsStartSilentOnlyWithSoundOn) {
  RecordingSounds sounds;
  SetGameSounds(&sounds);
  SetupRacePhysics();
  EXPECT_TRUE(sounds.calls.empty());

  g_SoundOn = 1;
  // The first set-up took the fixture's ground, so the second needs a model of its own. An empty
  // one is enough, because only the sounds are checked.
  g_WorldPhysicsModel = new Ms3dModel;
  SetupRacePhysics();
  // The recorder is a local object, so the global pointer to it is dropped as soon as the calls
  // are recorded.
  SetGameSounds(nullptr);
  const SoundId loops[] = {EngineSound(0), EngineSound(1), EngineSound(2), OpponentEngineSound(0),
                           OpponentEngineSound(1), OpponentEngineSound(2), SoundId::Wind, SoundId::Ambient,
                           SkidSound(0), SkidSound(1), SkidSound(2), SkidSound(3)};
  // Twelve loops with two calls each make 24. An ASSERT is needed because the loop below indexes
  // the calls.
  ASSERT_EQ(sounds.calls.size(), 2 * std::size(loops));
  for (size_t i = 0; i < std::size(loops); ++i) {
    // The order matters: the gain is set to 0 before play, so no loop is heard at an old volume
    // when it starts.
    EXPECT_EQ(sounds.calls[2 * i].op, "gain");
    EXPECT_EQ(sounds.calls[2 * i].id, loops[i]);
    EXPECT_EQ(sounds.calls[2 * i].value, 0.0f);
    EXPECT_EQ(sounds.calls[2 * i + 1].op, "play");
    EXPECT_EQ(sounds.calls[2 * i + 1].id, loops[i]);
  }
}
