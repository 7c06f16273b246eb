/*
 * Turns race progress, positions and speeds into the numbers an opponent drives by. LeaderGap
 * feeds CatchUpFor, whose wanted speed CornerSpeed then lowers, while LookDistance sets the range
 * within which FindCarAhead reports a car in front. Nothing is kept between calls, so each result
 * depends on the arguments alone.
 */
#include "simulation/OpponentRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/VecMath.h"
#include "simulation/PlayerControls.h"

namespace {

constexpr float k_PlayerMarkAhead = 4.0f;  // waypoints past the player before an opponent eases off
constexpr float k_MaxPace = 2.0f;
constexpr float k_MinPace = 0.5f;
constexpr float k_FullLookDistance = 30.0f;
constexpr float k_AheadCone = 0.942477882f;  // 54 degrees either side of the nose
constexpr float k_StraightUpTo = 0.2f;       // radians of turn taken at full speed
constexpr float k_MaxSlowing = 0.9f;
constexpr float k_SlowestCorner = 3.0f;

// Drive force per unit of accel in gears 2..5.
constexpr float k_OpponentGearPull[] = {150.0f, 120.0f, 100.0f, 90.0f};
static_assert(std::size(k_OpponentGearPull) == k_TopGear - 1);
constexpr float k_FirstGearForce = 135.0f;

}  // namespace

CatchUp CatchUpFor(float ownProgress, float playerProgress, float leaderGap) {
  const float gap = playerProgress + k_PlayerMarkAhead - ownProgress;
  // Level with the player the gap is 4, so the pace is 1 + 0.01 * 32 = 1.32. A negative gap must
  // take the other branch, as pow of a negative base with exponent 2.5 is NaN.
  if (gap >= 0.0f)
    return {std::min(1.0f + 0.01f * std::pow(gap, 2.5f), k_MaxPace), k_OpponentBaseSpeed};
  // Half a waypoint past the mark gives 1 - 0.75 * 0.25 = 0.81; a leaderGap of -4 lowers the
  // wanted speed from 30 to 26.
  return {std::max(1.0f - 0.75f * gap * gap, k_MinPace),
          std::max(k_OpponentBaseSpeed - 0.25f * leaderGap * leaderGap, k_OpponentMinCatchUpSpeed)};
}

float LeaderGap(float playerProgress, const float opponentProgress[3]) {
  float gap = 0.0f;
  for (int32_t i = 0; i < 3; ++i) gap = std::min(gap, playerProgress + k_PlayerMarkAhead - opponentProgress[i]);
  return gap;
}

float LookDistance(float progress) { return k_FullLookDistance * std::clamp(0.1f * progress - 1.0f, 0.0f, 1.0f); }

CarAhead FindCarAhead(const neV3& position, const neV3& flatForward, const neV3* others, int32_t count,
                      float lookDistance) {
  CarAhead result{std::numeric_limits<float>::infinity(), lookDistance};
  int32_t nearest = -1;
  for (int32_t i = 0; i < count; ++i) {
    const float d = VecDistance(position, others[i]);
    if (d < result.nearest) {
      result.nearest = d;
      nearest = i;
    }
  }
  // Only the nearest car is tested against the cone: one beside or behind hides another farther
  // ahead. With a look distance of 0 no car counts as ahead.
  if (nearest < 0 || !(result.nearest < lookDistance)) return result;
  if (std::fabs(HeadingDeltaNormalized(flatForward, others[nearest] - position)) < k_AheadCone)
    result.ahead = result.nearest;
  return result;
}

float CornerSpeed(float corner, float wantedSpeed) {
  const float turn = std::fabs(corner);
  if (!(turn > k_StraightUpTo)) return wantedSpeed;
  // A turn of 0.7 halves the wanted speed, 30 to 15; from 1.1 on the slowing stays at 0.9.
  return std::max((1.0f - std::min(turn - k_StraightUpTo, k_MaxSlowing)) * wantedSpeed, k_SlowestCorner);
}

float OpponentDriveForce(int32_t gear, float accel) {
  gear = std::clamp(gear, 1, k_TopGear);
  return gear == 1 ? k_FirstGearForce : accel * k_OpponentGearPull[gear - 2];
}

float LaunchFactor(float speed) {
  const float launch = std::min(1.5f - 0.25f * speed, 1.0f);
  return launch > 0.0f ? launch : 0.0f;
}

int32_t AimAfterAdvance(int32_t aim, int32_t target, float speed, int32_t count) {
  // Wide enough that no speed overflows it; the wrap brings it back on the course.
  const int64_t lookAhead = int64_t{target} + std::max(FloatToInt(speed * 0.35f + 1.0f), 1);
  // The maximum is taken before the wrap: with 20 waypoints, target 17 and speed 20, the
  // look-ahead is 17 + 8 = 25, so the aim becomes 5.
  const int64_t wrapped = std::max(int64_t{aim}, lookAhead) % count;
  return static_cast<int32_t>(wrapped < 0 ? wrapped + count : wrapped);
}
