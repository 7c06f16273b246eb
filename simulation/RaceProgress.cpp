/*
 * Works out where a car stands on a looped course by walking waypoint indices with wrap-around,
 * and turns that into one number, progress, that can be compared between cars.
 */
#include "simulation/RaceProgress.h"

#include <algorithm>

#include "core/VecMath.h"

int32_t WrapWaypoint(int32_t w, int32_t count) {
  // The remainder keeps the sign of w: -1 in a course of 10 gives -1, then 9.
  int32_t r = w % count;
  return r < 0 ? r + count : r;
}

bool IsCheckpoint(WaypointType type) {
  return type == WaypointType::Checkpoint || type == WaypointType::CheckpointArrowRight ||
         type == WaypointType::CheckpointArrowLeft;
}

NearestWaypoint FindNearestWaypoint(const Waypoint* waypoints, int32_t last, int32_t nextCheckpoint,
                                    const neV3& position) {
  const int32_t count = last + 1;
  int32_t w = WrapWaypoint(nextCheckpoint, count);
  for (int32_t step = 0; step < count; ++step, w = WrapWaypoint(w - 1, count)) {
    float distance = VecDistance(position, waypoints[w].position);
    // At distance 9 the fraction is (22.5 - 9) / 22.5 = 0.6.
    if (distance < k_WaypointReach) return {true, w, std::clamp((k_WaypointReach - distance) / k_WaypointReach, 0.0f, 1.0f)};
    // Without step > 0 the walk would end at the checkpoint it starts from.
    if (step > 0 && (w == 0 || IsCheckpoint(waypoints[w].type))) break;
  }
  return {};
}

float ProgressAt(int32_t waypoint, float fraction, int32_t lap, int32_t nextCheckpoint, int32_t last) {
  const int32_t count = last + 1;
  int32_t lapsBehind = std::max(lap - 1, 0);
  // With 10 waypoints on lap 1, waypoint 9 at 0.5 gives 9.5 and waypoint 0 at 0.5 gives 10.5;
  // without the extra lap it would drop to 0.5.
  if (waypoint == 0 && nextCheckpoint == 0 && lap >= 1) ++lapsBehind;
  return static_cast<float>(waypoint) + fraction + static_cast<float>(count) * static_cast<float>(lapsBehind);
}

int32_t RacePosition(float playerProgress, const float opponentProgress[3]) {
  int32_t behind = 0;
  for (int32_t i = 0; i < 3; ++i)
    if (opponentProgress[i] < playerProgress) ++behind;
  return 4 - behind;
}

int32_t NextCheckpointAfter(const Waypoint* waypoints, int32_t last, int32_t current) {
  for (int32_t w = std::max(current, 0) + 1; w <= last; ++w)
    if (IsCheckpoint(waypoints[w].type)) return w;
  return 0;
}

RecoveryWaypoints RecoveryWaypointsFor(int32_t prevNearest, int32_t last) {
  const int32_t count = last + 1;
  int32_t from = WrapWaypoint(prevNearest - 4, count);
  return {from, WrapWaypoint(from + 1, count)};
}
