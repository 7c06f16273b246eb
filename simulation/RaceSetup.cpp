#include <iterator>

#include "core/DataTables.h"
#include "core/Settings.h"
#include "core/SoundApi.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Collisions.h"
#include "simulation/OpponentUpdate.h"
#include "simulation/RacePhysics.h"
#include "simulation/SimulationTick.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"

namespace {

// Room for four cars and up to 1000 objects of up to five bodies each; only
// hints, since the simulator has no fixed pools.
constexpr int32_t k_RaceBodies = 5005;

// The loops whose gains the car updates set every tick.
constexpr SoundId k_RaceLoops[] = {
    EngineSound(0),         EngineSound(1),         EngineSound(2), OpponentEngineSound(0),
    OpponentEngineSound(1), OpponentEngineSound(2), SoundId::Wind,  SoundId::Ambient,
    SkidSound(0),           SkidSound(1),           SkidSound(2),   SkidSound(3)};
static_assert(std::size(k_RaceLoops) == 12);

void ClearRaceState(Car& car) {
  car.aiTarget = 0;
  car.aiAim = 0;
  car.nextCheckpoint = 0;
  car.aiStuckTime = 0.0f;
  car.aiResetTime = 0.0f;
  car.aiReversing = 0;
  car.lap = 0;
  car.driveForce = 0.0f;
  car.steer = 0.0f;
  car.waypointFraction = 0.0f;
  car.nearestWaypoint = 0;
  car.prevNearestWaypoint = 0;
  car.progress = 0.0f;
  car.raceTime.Reset();
  car.lapTime.Reset();
  car.bestLap.Reset();
  car.position = 4;
  // The car also stands still in neutral with its lamps and timers out, so a
  // race never depends on how the one before ended.
  car.hitStun = 0.0f;
  car.wheelspin = 0.0f;
  car.speed = 0.0f;
  car.rpm = 0.0f;
  car.rpmShown = 0.0f;
  car.gear = 0;
  car.shiftJolt = 0.0f;
  car.brakeLamp = 0.0f;
  car.reverseLamp = 0.0f;
  car.brakeGlow = 0.0f;
  car.crashSoundTimer = 0.0f;
  car.reverseArmed = 0;
  car.brakeHeld = 0;
  car.lateralSlip = 0.0f;
  car.velocity.SetZero();
}

}  // namespace

StartGrid StartGridOf(const Waypoint* waypoints, int32_t count) {
  StartGrid grid;
  grid.forward.Set(1.0f, 0.0f, 0.0f);
  const neV3 start = count > 0 ? waypoints[0].position : neV3();
  for (int32_t i = 1; i < count; ++i) {
    neV3 d = waypoints[i].position - start;
    if (d.x == 0.0f && d.z == 0.0f) continue;
    d.y = 0.0f;
    d.Normalize();
    grid.forward = d;
    break;
  }
  grid.side = neV3(0.0f, 1.0f, 0.0f).Cross(grid.forward);
  grid.side.Normalize();
  for (int slot = 0; slot < k_CarCount; ++slot) {
    float across = slot % 2 == 0 ? 3.0f : -3.0f;
    float along = 10.0f - 5.0f * static_cast<float>(slot);
    grid.slots[slot] = start - grid.forward * along - grid.side * across + neV3(0.0f, 0.25f, 0.0f);
  }
  return grid;
}

void SetupRacePhysics() {
  if (g_Simulator) neSimulator::DestroySimulator(g_Simulator);
  neSimulatorSizeInfo sizes;
  sizes.rigidBodiesCount = k_RaceBodies + g_HeavyVehicleCount;
  sizes.geometriesCount = k_RaceBodies + g_HeavyVehicleCount;
  g_Simulator = neSimulator::CreateSimulator(sizes, neV3(0.0f, -9.81f, 0.0f));
  for (int32_t m = 0; m < k_SurfaceMaterialCount; ++m)
    g_Simulator->SetMaterial(m, k_SurfaceMaterials[m].friction, k_SurfaceMaterials[m].restitution);

  const StartGrid grid = StartGridOf(g_Waypoints, g_LastWaypoint + 1);
  // The camera starts three times farther back and a little aside, and swings in.
  g_ChaseHeadingTargetX = grid.forward.x;
  g_ChaseHeadingTargetZ = grid.forward.z;
  g_ChaseHeadingX = 3.0f * grid.forward.x + 0.25f * grid.side.x;
  g_ChaseHeadingZ = 3.0f * grid.forward.z + 0.25f * grid.side.z;
  // The weave starts over with each race, so a race never depends on how
  // many ticks the one before ran.
  g_AiWeavePhase = 0.0f;
  for (int slot = 0; slot < k_CarCount; ++slot) {
    Car& car = g_Cars[slot];
    car.slot = slot;
    car.CreatePhysics(g_Simulator, grid.slots[slot], grid.forward);
    car.startRotation = car.body->GetRotationM3();
    ClearRaceState(car);
  }

  BuildTerrainMesh(g_Simulator);
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) g_TracksideObjects[i].CreatePhysics(g_Simulator, i);

  neCollisionTable* table = g_Simulator->GetCollisionTable();
  const int both = neCollisionTable::RESPONSE_IMPULSE_CALLBACK;
  table->Set(0, neCollisionTable::k_TerrainId, both);
  table->Set(0, 0, both);
  table->Set(0, 1, both);
  table->Set(1, 0, both);
  g_Simulator->SetCollisionCallback(&OnCollision);

  if (!g_SoundOn) return;
  for (SoundId loop : k_RaceLoops) {
    GameSounds().SetGain(loop, 0.0f);
    GameSounds().Play(loop);
  }
}
