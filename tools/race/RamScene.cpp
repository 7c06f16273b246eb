/*
 * Drives the cars by writing position, rotation and velocity straight into their rigid bodies,
 * through the stages Ram, Rammed and Object. BeginRamScene rewinds the stage; each StepRamScene
 * then parks the cars not in use, waits for the release and moves on by one stage at most when its
 * time has come. Parked cars are put back on every step, while the player's car is left to the
 * physics between its two launches.
 */
#include "tools/race/RamScene.h"

#include <cstdio>

#include "core/DataTables.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/RacePhysics.h"
#include "simulation/TracksideObjects.h"

namespace {

constexpr float k_LaunchSpeed = 15.0f;
constexpr float k_RamGap = 12.0f;          // from the player's car to the rammed one
constexpr float k_ObjectRunUp = 10.0f;     // from the player's car to the object
constexpr float k_AboveWaypoint = 0.3f;    // a car's origin over a waypoint, which lies 0.8 over the road
constexpr double k_ObjectRunAt = 3.0;      // seconds after the ram
constexpr double k_RammedWaitsFrom = 2.5;  // the rammed opponent joins the others then
constexpr int32_t k_SignpostTypes = 3;     // types 0..2: a plate on a pole

enum class Stage { Ram, Rammed, Object };
Stage g_Stage = Stage::Ram;
bool g_AtSign = false;
double g_RamAt = 0.0;  // the scene's clock starts at the ram

// Turns about y alone, by the angle from the x axis to the heading, so a sloping heading does not
// pitch the car.
neM3 Facing(const neV3& heading) {
  neM3 rotation;
  rotation.RotateXYZ(neV3(0.0f, float(HeadingDelta(neV3(1.0f, 0.0f, 0.0f), heading)), 0.0f));
  return rotation;
}

void Place(Car& car, const neV3& position, const neV3& heading, float speed) {
  car.body->SetRotation(Facing(heading));
  car.body->SetPos(position);
  car.body->SetVelocity(heading * speed);
  // Spin left over from a collision would otherwise go on at the new place.
  car.body->SetAngularMomentum(neV3(0.0f, 0.0f, 0.0f));
}

// Half a lap from the start, each on its own waypoint.
void HoldAway(Car& car, int32_t nth) {
  const int32_t count = g_LastWaypoint + 1;
  // With 100 waypoints, nth 0, 1 and 2 stand at 50, 52 and 54; the remainder keeps the index
  // inside a short track's list.
  const Waypoint& waypoint = g_Waypoints[(count / 2 + 2 * nth) % count];
  Place(car, waypoint.position + neV3(0.0f, k_AboveWaypoint, 0.0f), neV3(1.0f, 0.0f, 0.0f), 0.0f);
}

// Returns -1 when no object fits. The first fitting one is taken whatever its distance, so the
// starting value of best is not compared; on a tie the lower index stays.
int32_t ObjectNearest(const neV3& point, bool signpostsOnly) {
  int32_t nearest = -1;
  float best = 0.0f;
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    if (signpostsOnly && !(g_TracksideObjects[i].type >= 0 && g_TracksideObjects[i].type < k_SignpostTypes)) continue;
    const float d = VecDistance(g_TracksideObjects[i].restPosition, point);
    if (nearest < 0 || d < best) nearest = i, best = d;
  }
  return nearest;
}

const Waypoint& WaypointNearest(const neV3& point) {
  int32_t nearest = 0;
  for (int32_t i = 1; i <= g_LastWaypoint; ++i)
    if (VecDistance(g_Waypoints[i].position, point) < VecDistance(g_Waypoints[nearest].position, point)) nearest = i;
  return g_Waypoints[nearest];
}

void RunAtObject(Car& player) {
  const int32_t object = ObjectNearest(g_Waypoints[0].position, g_AtSign);
  // Without an object the car is left as it is, and the caller still goes on to the last stage, so
  // the search is not repeated.
  if (object < 0) return;
  const neV3 target = g_TracksideObjects[object].restPosition;
  const Waypoint& from = g_AtSign ? WaypointNearest(target) : g_Waypoints[0];
  neV3 out = from.position - target;
  out.y = 0.0f;
  out.Normalize();
  neV3 start = target + out * k_ObjectRunUp;
  // The height comes from the waypoint, since the object's rest position need not be at the height
  // of a car on the road.
  start.y = from.position.y + k_AboveWaypoint;
  neV3 heading = target - start;
  heading.y = 0.0f;
  heading.Normalize();
  Place(player, start, heading, k_LaunchSpeed);
}

}  // namespace

void BeginRamScene(bool atSign) {
  g_Stage = Stage::Ram;
  g_AtSign = atSign;
  g_RamAt = 0.0;
}

void StepRamScene(double sinceStart) {
  Car& player = g_Cars[0];
  Car& rammed = g_Cars[1];
  // The stage stays as it is here, so the ram can still start on a later step.
  if (player.body == nullptr || rammed.body == nullptr || g_LastWaypoint < 0) return;
  for (int slot = 2; slot < k_CarCount; ++slot)
    if (g_Cars[slot].body) HoldAway(g_Cars[slot], slot - 1);
  // A drawn race lets the cars go at its own countdown's end.
  if (g_RaceNotStarted.load(std::memory_order_acquire)) return;
  // Runs on each later step and clears the rammed car half a second before the player's second
  // launch.
  if (g_Stage != Stage::Ram && sinceStart - g_RamAt >= k_RammedWaitsFrom) HoldAway(rammed, 0);
  if (g_Stage == Stage::Ram) {
    // The later times count from this step, not from zero: a ram at 0.1 s puts the run at the
    // object at 3.1 s.
    g_RamAt = sinceStart;
    const StartGrid grid = StartGridOf(g_Waypoints, g_LastWaypoint + 1);
    Place(rammed, grid.slots[0] + grid.forward * k_RamGap, grid.forward, 0.0f);
    Place(player, grid.slots[0], grid.forward, k_LaunchSpeed);
    g_Stage = Stage::Rammed;
  } else if (g_Stage == Stage::Rammed && sinceStart - g_RamAt >= k_ObjectRunAt) {
    RunAtObject(player);
    g_Stage = Stage::Object;
  }
}

std::string RamSceneLine() {
  char text[96];
  std::snprintf(text, sizeof text, "scene aggressive_driver_points=%.0f destroyer_points=%.0f",
                g_RaceAwardPoints[AwardIndex(AwardCode::AggressiveDriver)],
                g_RaceAwardPoints[AwardIndex(AwardCode::Destroyer)]);
  return text;
}
