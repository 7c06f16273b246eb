/*
 * Computes what the player's keys and car speed do to gear, force, steering and revs, and how loud
 * each engine layer sounds. The caller keeps the gear, steering angle and shown revs and passes
 * them back in, as nothing is stored here. The tables are indexed by gear, so functions clamp or
 * reject a gear before using one.
 */
#include "simulation/PlayerControls.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Input.h"
#include "core/Settings.h"

namespace {

constexpr float k_Pi = 3.1415927f;
constexpr float k_MaxDriveForce = 160.0f;
constexpr float k_MaxSteer = 0.7f;

// upAt lies above downBelow, so a speed between them keeps the current gear instead of flipping
// back and forth: at 9.5 a car in second stays in second and one in first stays in first.
struct GearStep {
  float upAt;      // the speed from which the gear below shifts up into this one
  float downBelow; // the speed below which this gear shifts down
};
// By gear 2..5.
constexpr GearStep k_GearSteps[] = {{10.0f, 9.0f}, {16.5f, 14.5f}, {23.3f, 20.3f}, {28.3f, 24.3f}};
static_assert(std::size(k_GearSteps) == k_TopGear - 1);

// Drive force per unit of accel in gears 1..5.
constexpr float k_GearPull[] = {170.0f, 145.0f, 120.0f, 100.0f, 90.0f};
static_assert(std::size(k_GearPull) == k_TopGear);

// Revs per unit of speed in gears 1..5 (reverse revs as first).
constexpr float k_GearRevs[] = {650.0f, 393.9f, 278.9f, 229.6f, 190.2f};
static_assert(std::size(k_GearRevs) == k_TopGear);

}  // namespace

PlayerKeys ReadPlayerKeys() {
  auto held = [](Control control) { return IsKeyDown(g_KeyBindings[static_cast<int>(control)]); };
  return {held(Control::SteerLeft), held(Control::SteerRight), held(Control::Accelerate),
          held(Control::BrakeReverse), held(Control::Nitro)};
}

int32_t ThrottleGear(int32_t gear, float speed) {
  gear = std::clamp(gear, 1, k_TopGear);
  // Gears can be skipped in one call: speed 17 takes first straight to third, and speed 8 takes
  // fifth down to first in the second loop.
  for (int32_t g = 2; g <= k_TopGear; ++g)
    if (speed >= k_GearSteps[g - 2].upAt && gear < g) gear = g;
  for (int32_t g = 2; g <= k_TopGear; ++g)
    if (speed < k_GearSteps[g - 2].downBelow && gear > g - 1) gear = g - 1;
  return gear;
}

float ThrottleForce(int32_t gear, float accel, float boost) {
  gear = std::clamp(gear, 1, k_TopGear);
  // The cap below applies after the boost, so nitro adds nothing once the plain pull reaches 160.
  float pull = accel * k_GearPull[gear - 1] * (gear > 1 ? boost : 1.0f);
  return std::min(pull, k_MaxDriveForce);
}

float ForceAgainstMotion(float speed, bool movingBackward, float magnitude) {
  // The square root brings the force to 0 with the speed, so it fades out instead of throwing a
  // stopped car into reverse.
  float size = speed < 1.0f ? magnitude * std::sqrt(std::max(speed, 0.0f)) : magnitude;
  return movingBackward ? size : -size;
}

float SteerAfterTick(float steer, bool left, bool right, float tick) {
  if (left) {
    // Drops any lock to the other side before growing. From 0.4 the angle then gains (0.002 +
    // 0.01) * 0.77 = 0.00924 per unit of tick.
    steer = std::max(steer, 0.0f);
    return std::min(steer + (std::fabs(steer) * 0.005f + 0.01f) * 0.77f * tick, k_MaxSteer);
  }
  if (right) {
    steer = std::min(steer, 0.0f);
    return std::max(steer - (std::fabs(steer) * 0.005f + 0.01f) * 0.77f * tick, -k_MaxSteer);
  }
  return 0.0f;
}

float EngineRevs(int32_t gear, float speed, float wheelspin) {
  if (gear == 0 || gear < k_ReverseGear || gear > k_TopGear) return k_RpmIdle;
  const bool launchGear = gear == 1 || gear == k_ReverseGear;
  float rpm = k_RpmIdle + k_GearRevs[launchGear ? 0 : gear - 1] * speed;
  if (launchGear) {
    float launch = std::min(1.5f - 0.25f * speed, 1.0f);
    // At a standstill with full wheelspin this adds 6500 to the idle 1000 and reaches the limit;
    // from speed 6 it adds nothing.
    if (launch > 0.0f) rpm += std::clamp((k_RpmLimit - rpm) * wheelspin * launch, 0.0f, 6500.0f);
  }
  return std::clamp(rpm, k_RpmIdle, k_RpmLimit);
}

EngineMix EngineLayerMix(float rpmShown, float speed, float soundFade) {
  // Maps idle to 0 and the rev limit to about 1; the layer weights below are curves over this
  // range.
  const float x = std::clamp((rpmShown - k_RpmIdle) * 0.1538f * 0.001f, 0.0f, 1.0f);
  const float speedFade = std::clamp(1.5f - 0.04f * speed, 0.5f, 1.0f);
  const float revsVolume = std::clamp(rpmShown * 0.16f * 0.001f, 0.25f, 1.0f);
  // The first layer fades from full at idle to silence at x = 0.5, the second peaks at x = 0.65,
  // and the third rises from silence there to about 0.89 at the limit. Negative cosines are
  // clamped to 0 when the gains are made.
  const float weights[3] = {
      x <= 0.5f ? std::cos(x * k_Pi) : 0.0f,
      std::cos((0.769f * x - 0.5f) * k_Pi),
      x >= 0.65f && x <= 1.25f ? std::cos((x - 0.15f - 1.0f) * k_Pi) : 0.0f,
  };
  EngineMix mix;
  for (int i = 0; i < 3; ++i) mix.gain[i] = soundFade * speedFade * revsVolume * std::clamp(weights[i], 0.0f, 1.0f);
  mix.pitch = std::clamp((rpmShown - k_RpmIdle) * 0.00023f + 0.45f, 0.15f, 3.0f);
  return mix;
}
