// The rules by which a car finds its place on the waypoint course: the
// nearest waypoint behind the next checkpoint, the progress it has made over
// the laps, the race position, the next checkpoint and the waypoints a lost
// car is put back between. Pure functions over a course of waypoints
// 0..last; any thread. Every walk stops after one lap of waypoints, and none
// needs more than the two waypoints every usable course has.
#pragma once

#include <cstdint>

#include "core/DataTables.h"
#include "physics/neMath.h"

// A car counts as at a waypoint within this distance.
inline constexpr float k_WaypointReach = 22.5f;

// Waypoint w of a course of `count`, wrapped into 0..count-1 from either side.
int32_t WrapWaypoint(int32_t w, int32_t count);
// Types 1, 4 and 5; waypoint 0 closes every lap whatever its type.
bool IsCheckpoint(WaypointType type);

struct NearestWaypoint {
  bool found = false;
  int32_t index = 0;
  float fraction = 0.0f;  // 1 at the waypoint, 0 at the reach
};
// Walks back from the next checkpoint to the one before it (waypoint 0 being
// one too), both tested, and takes the first waypoint within reach.
NearestWaypoint FindNearestWaypoint(const Waypoint* waypoints, int32_t last, int32_t nextCheckpoint,
                                    const neV3& position);

// How far along the race a car is: one per waypoint, a whole course per lap.
// While the car heads for the line (next checkpoint 0) after its first pass,
// waypoint 0 already belongs to the coming lap, so the line is a gain over
// the course's last waypoint.
float ProgressAt(int32_t waypoint, float fraction, int32_t lap, int32_t nextCheckpoint, int32_t last);

// 4 - the number of opponents whose progress is below the player's: ties
// count against the player.
int32_t RacePosition(float playerProgress, const float opponentProgress[3]);

// The first checkpoint after `current`; 0 (the line) when the course's end
// comes first.
int32_t NextCheckpointAfter(const Waypoint* waypoints, int32_t last, int32_t current);

// A lost car goes back four waypoints before the last one it reached, facing
// the one after that.
struct RecoveryWaypoints {
  int32_t from;
  int32_t toward;
};
RecoveryWaypoints RecoveryWaypointsFor(int32_t prevNearest, int32_t last);
