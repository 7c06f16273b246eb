#include "simulation/ChasePose.h"

namespace {
constexpr float k_BaseDistance = 7.5f;
constexpr float k_SpeedPullIn = 0.5f;
constexpr float k_EyeHeight = 1.8f;
constexpr float k_LookAhead = 2.0f;
}  // namespace

float ChaseDistance(float speedFactor, float shiftKick) {
  return k_BaseDistance - k_SpeedPullIn * speedFactor + shiftKick;
}

ChasePose RaceChasePose(const neV3& carPosition, float headingX, float headingZ, float distance) {
  neV3 heading(headingX, 0.0f, headingZ);
  ChasePose pose;
  pose.eye = carPosition - heading * distance + neV3(0.0f, k_EyeHeight, 0.0f);
  pose.centre = carPosition + heading * k_LookAhead;
  pose.dir = pose.centre - pose.eye;
  pose.dir.Normalize();
  return pose;
}
