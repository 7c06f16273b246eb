/*
 * Advances the tick's eased values and picks the next reflection cube faces, keeping no state of
 * its own: callers hold the factor, fade and cursor between ticks.
 */
#include "simulation/TickRules.h"

#include <algorithm>

namespace {
constexpr float k_SpeedFactorStep = 0.005f;      // per tick
constexpr float k_CheckpointFadeStep = 0.004f;  // per tick

constexpr int32_t k_CubeFacesByQuality[] = {1, 3, 6};
static_assert(sizeof(k_CubeFacesByQuality) / sizeof(k_CubeFacesByQuality[0]) == 3);
}  // namespace

float AdvanceSpeedFactor(float factor, float playerSpeed, float tick) {
  float target = std::clamp(0.075f * playerSpeed - 1.0f, 0.0f, 1.0f);
  if (target < factor) factor -= k_SpeedFactorStep * tick;
  // This test sees the factor the line above has changed. With target 0, factor 0.002 and tick 1,
  // it drops to -0.003 and returns to 0.002, so a factor less than a step above its target stays
  // there.
  if (target > factor) factor += k_SpeedFactorStep * tick;
  return std::min(factor, 1.0f);
}

int32_t CubeFacesPerTick(int32_t reflectionQuality) {
  bool known = reflectionQuality >= 0 && reflectionQuality < 3;
  return known ? k_CubeFacesByQuality[reflectionQuality] : 1;
}

int32_t NextCubeFaces(int32_t reflectionQuality, int32_t& cursor, int32_t faces[k_CubeFaceCount]) {
  int32_t count = CubeFacesPerTick(reflectionQuality);
  for (int32_t i = 0; i < count; ++i) {
    // From cursor 4, three faces are 5, 0 and 1; a cursor out of range restarts at 0.
    cursor = cursor >= k_CubeFaceCount - 1 || cursor < 0 ? 0 : cursor + 1;
    faces[i] = cursor;
  }
  return count;
}

float AdvanceCheckpointFade(float fade, float tick) { return fade + k_CheckpointFadeStep * tick; }

float CheckpointGain(float fade) { return std::clamp(fade, 0.0f, 1.0f); }
