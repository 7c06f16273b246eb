/*
 * Places the player's car on the waypoint course each tick and draws its progress, race position,
 * awards and recovery from that. UpdatePlayerRaceSide wraps the stored waypoints first, since they
 * index the course afterwards. FollowCourse then raises the progress from which the position is
 * counted. The last waypoint that brought a gain, prevNearestWaypoint, is the reference for the
 * cut, lost-car and recovery steps.
 */
#include <cmath>

#include "core/DataTables.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceProgress.h"

namespace {

constexpr float k_SecondsPerTick = 0.01f;
constexpr float k_CutDistance = 30.0f;        // waypoints farther apart than this were skipped
constexpr float k_CrashCheckSeconds = 0.5f;
constexpr float k_CrashSpeedChange = 15.0f;   // within one check
constexpr float k_LeaderSeconds = 20.0f;
constexpr float k_UprightLimit = 0.3f;        // the up axis's height below which the car lies
constexpr float k_FlipSeconds = 2.0f;
constexpr float k_LostDistance = 200.0f;

void FollowCourse(Car& car, bool finished) {
  const neV3 position = car.body->GetPos();
  NearestWaypoint nearest = FindNearestWaypoint(g_Waypoints, g_LastWaypoint, car.nextCheckpoint, position);
  if (nearest.found) {
    car.nearestWaypoint = nearest.index;
    car.waypointFraction = nearest.fraction;
  }
  if (finished) return;
  float candidate = ProgressAt(car.nearestWaypoint, car.waypointFraction, car.lap, car.nextCheckpoint, g_LastWaypoint);
  // Progress never falls here: driving back leaves both it and prevNearestWaypoint alone, so
  // recovery starts from the furthest point gained.
  if (!(car.progress < candidate)) return;
  car.progress = candidate;
  if (VecDistance(g_Waypoints[car.prevNearestWaypoint].position, g_Waypoints[car.nearestWaypoint].position) >
      k_CutDistance)
    RaiseAward(AwardCode::CutTheTrack);
  car.prevNearestWaypoint = car.nearestWaypoint;
}

// Places, the lead and sudden changes of speed. On the grid the references
// follow the car and nothing is raised, so nothing carries over from the last
// race or from the opponents' progress before their first update.
void RaisePositionAndCrashAwards(Car& car, PlayerRunState& run, bool notStarted) {
  const float opponents[3] = {g_Cars[1].progress, g_Cars[2].progress, g_Cars[3].progress};
  car.position = RacePosition(car.progress, opponents);
  const int32_t position = car.position;
  float& leaderTimer = g_AwardTimers[AwardIndex(AwardCode::Leader)];
  float& crashTimer = g_AwardTimers[AwardIndex(AwardCode::CrashIncident)];
  if (notStarted || !run.referencesTaken) {
    run.referencesTaken = true;
    run.overtakeRefPosition = position;
    run.speedCheckRef = car.speed;
    leaderTimer = 0.0f;
    crashTimer = 0.0f;
    return;
  }

  // Needs a gain of two places or more: from reference 4, position 3 gives 4 < 4 and nothing,
  // position 2 gives 3 < 4 and the award.
  if (position + 1 < run.overtakeRefPosition) {
    run.overtakeRefPosition = position;
    RaiseAward(AwardCode::SuperOutrun);
  }
  // Places lost pull the reference back, so winning them again can count.
  if (run.overtakeRefPosition < position) run.overtakeRefPosition = position;

  if (position == 1) {
    if (leaderTimer > k_LeaderSeconds) RaiseAward(AwardCode::Leader);
  } else {
    leaderTimer = 0.0f;
  }
  RaiseAward(AwardCode::AccurateDriver);

  // Compares the speeds at both ends of a check: 30 down to 12 differs by 18 and counts, and so
  // would the same gain.
  if (crashTimer > k_CrashCheckSeconds) {
    crashTimer = 0.0f;
    if (std::fabs(run.speedCheckRef - car.speed) > k_CrashSpeedChange) RaiseAward(AwardCode::CrashIncident);
    run.speedCheckRef = car.speed;
  }
}

// Back on the course four waypoints before the last one reached, at rest,
// facing along it.
void RecoverCar(Car& car, PlayerRunState& run) {
  RecoveryWaypoints at = RecoveryWaypointsFor(car.prevNearestWaypoint, g_LastWaypoint);
  const neV3& from = g_Waypoints[at.from].position;
  car.body->SetVelocity(neV3(0.0f, 0.0f, 0.0f));
  car.body->SetAngularMomentum(neV3(0.0f, 0.0f, 0.0f));
  neM3 rotation;
  // An unrotated car faces +x, so the heading from there to the next waypoint is the whole turn.
  rotation.RotateXYZ(neV3(0.0f, HeadingDeltaNormalized(neV3(1.0f, 0.0f, 0.0f), g_Waypoints[at.toward].position - from), 0.0f));
  car.body->SetRotation(rotation);
  car.body->SetPos(from + neV3(0.0f, 1.0f, 0.0f));
  run.flipTimer = 0.0f;
  RaiseAward(AwardCode::LostTheTrack);
}

}  // namespace

void UpdatePlayerRaceSide(Car& car, PlayerRunState& run, RaceFlags flags, float tick) {
  const int32_t count = g_LastWaypoint + 1;
  car.nearestWaypoint = WrapWaypoint(car.nearestWaypoint, count);
  car.prevNearestWaypoint = WrapWaypoint(car.prevNearestWaypoint, count);
  if (!flags.notStarted && !flags.finished) {
    car.raceTime.Advance(tick);
    car.lapTime.Advance(tick);
  }
  FollowCourse(car, flags.finished);
  RaisePositionAndCrashAwards(car, run, flags.notStarted);

  // The up axis has height 1 upright, 0 on the side and -1 on the roof; 0.3 is a tilt of about 73
  // degrees. One tick at or above the limit restarts the count.
  if (car.body->GetRotationM3()[1].y < k_UprightLimit)
    run.flipTimer += k_SecondsPerTick * tick;
  else
    run.flipTimer = 0.0f;
  // Measured from the last waypoint gained, so going back more than 200 away from it also counts
  // as lost.
  const float fromCourse = VecDistance(car.body->GetPos(), g_Waypoints[car.prevNearestWaypoint].position);
  if (fromCourse > k_LostDistance || run.flipTimer > k_FlipSeconds) RecoverCar(car, run);
}
