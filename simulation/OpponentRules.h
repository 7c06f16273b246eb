// The opponents' driving rules as arithmetic: the catch-up that ties their
// pace to the player's progress, how far ahead they look, the nearest
// opponent ahead, the speed they want into a corner, their gearbox's pull and
// the waypoint they aim their corner speed at. Pure functions; any thread.
#pragma once

#include <cstdint>

#include "physics/neMath.h"

// The opponents' cruising speed, and the least a leading one slows to.
inline constexpr float k_OpponentBaseSpeed = 30.0f;
inline constexpr float k_OpponentMinCatchUpSpeed = 10.0f;
inline constexpr float k_OpponentReverseSpeed = -30.0f;

struct CatchUp {
  float pace;         // scales the engine's pull, 0.5..2
  float wantedSpeed;  // the speed on a straight
};
// An opponent more than four waypoints ahead of the player eases off, and
// eases off harder the farther the leading opponent is ahead; one behind
// pulls harder the farther it trails. leaderGap is LeaderGap's value.
CatchUp CatchUpFor(float ownProgress, float playerProgress, float leaderGap);
// The lead of the leading opponent past the player's mark four waypoints on,
// as a value at most 0 (0 when none is past it).
float LeaderGap(float playerProgress, const float opponentProgress[3]);

// 0 over the first ten waypoints of the race, growing to 30 at waypoint 20.
float LookDistance(float progress);

struct CarAhead {
  float nearest;  // distance to the nearest other opponent, whichever side
  float ahead;    // that distance when the car lies in the cone ahead within the look distance, else the look distance
};
// Among `count` other opponents' positions; flatForward is the car's heading
// on the ground. Without others the nearest is infinitely far. A car at the
// same spot counts as ahead.
CarAhead FindCarAhead(const neV3& position, const neV3& flatForward, const neV3* others, int32_t count,
                      float lookDistance);

// The wanted speed before a corner that turns `corner` radians off the nose.
float CornerSpeed(float corner, float wantedSpeed);

// The drive force in forward gear 1..5; first gear pulls the same whatever
// the engine.
float OpponentDriveForce(int32_t gear, float accel);

// The launch wheelspin's weight on the revs, 1 at a standstill, 0 from speed 6.
float LaunchFactor(float speed);

// The aim after the target has advanced: never behind where it was, at
// least one waypoint plus a third of the speed past the target, on the course.
int32_t AimAfterAdvance(int32_t aim, int32_t target, float speed, int32_t count);
