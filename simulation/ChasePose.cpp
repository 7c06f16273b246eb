/*
 * Computes the eye, look-at point and view direction from a car position and a flat heading.
 * GearShiftKick's result is the last term of ChaseDistance, whose result is the distance
 * RaceChasePose expects; both placements end in PoseFrom, which derives the direction.
 */
#include "simulation/ChasePose.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float k_BaseDistance = 7.5f;
constexpr float k_SpeedPullIn = 0.5f;
constexpr float k_EyeHeight = 1.8f;
constexpr float k_LookAhead = 2.0f;
constexpr float k_FinishEyeAhead = 7.0f;
constexpr float k_FinishEyeHeight = 1.35f;
constexpr float k_FinishLookBehind = 2.8f;
constexpr float k_KickDepth = 0.2f;
constexpr float k_Pi = 3.1415927f;

ChasePose PoseFrom(const neV3& eye, const neV3& centre) {
  ChasePose pose{eye, centre, centre - eye};
  pose.dir.Normalize();
  return pose;
}
}  // namespace

float ChaseDistance(float speedFactor, float shiftKick) {
  return k_BaseDistance - k_SpeedPullIn * speedFactor + shiftKick;
}

float GearShiftKick(float shiftJolt, float speed, float speedFactor) {
  // Full at speeds up to 15, gone from 30 on.
  const float lowSpeed = std::max(0.0f, (30.0f - std::max(speed, 15.0f)) * 0.06666f);
  const float depth = k_KickDepth * lowSpeed * (1.0f + 0.5f * speedFactor);
  // Two sine pieces form the dip: from 2 to 1.5 it drops quickly from 0 towards -depth, from 1.5
  // to 0.5 it returns at half that rate. A jolt of 1 at speed 10 and factor 0 gives sin(-pi / 4) *
  // 0.2, about -0.14.
  if (shiftJolt > 1.5f && shiftJolt < 2.0f) return std::sin(k_Pi * shiftJolt) * depth;
  if (shiftJolt > 0.5f && shiftJolt < 1.5f) return std::sin(-0.5f * k_Pi * (shiftJolt - 0.5f)) * depth;
  return 0.0f;
}

ChasePose RaceChasePose(const neV3& carPosition, float headingX, float headingZ, float distance) {
  const neV3 heading(headingX, 0.0f, headingZ);
  return PoseFrom(carPosition - heading * distance + neV3(0.0f, k_EyeHeight, 0.0f),
                  carPosition + heading * k_LookAhead);
}

ChasePose FinishChasePose(const neV3& carPosition, float headingX, float headingZ) {
  const neV3 heading(headingX, 0.0f, headingZ);
  return PoseFrom(carPosition + heading * k_FinishEyeAhead + neV3(0.0f, k_FinishEyeHeight, 0.0f),
                  carPosition - heading * k_FinishLookBehind);
}
