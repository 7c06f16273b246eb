/*
 * Turns the player's matrix, the course and the opponents' positions into held keys. Steering
 * comes from the heading error to a waypoint ahead; the pedal comes either from constant throttle
 * or from PedalBehind, which weighs traffic before the gap. The deciding functions touch no
 * globals, while the driving ones read the game's state and write through HoldBoundKey. A written
 * key state lasts until the next write, so released keys are written as well as pressed ones.
 */
#include "tools/autopilot/Autopilot.h"

#include <algorithm>

#include "core/Input.h"
#include "core/Settings.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"

namespace {

constexpr double k_SteerDeadZone = 0.05;  // radians either side of straight ahead
constexpr double k_BrakeInside = 1.5;     // waypoints: closer than this the autopilot brakes
constexpr double k_BrakeAbove = 2.0;      // speed below which it only coasts
constexpr double k_AheadCosine = 0.5;     // in front: within 60 degrees of the nose

// Height is ignored, and squared distances are enough for comparing. On a tie the lower index
// wins.
int32_t NearestWaypoint(const neV3& position, const Waypoint* waypoints, int32_t count) {
  int32_t nearest = 0;
  float best = 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    neV3 d = waypoints[i].position - position;
    float distSq = d.x * d.x + d.z * d.z;
    if (i == 0 || distSq < best) nearest = i, best = distSq;
  }
  return nearest;
}

}  // namespace

AutopilotKeys DecideAutopilotKeys(const Matrix4& carMatrix, const Waypoint* waypoints, int32_t lastWaypoint) {
  AutopilotKeys keys;
  keys.accelerate = true;
  int32_t count = lastWaypoint + 1;
  // With fewer than two waypoints there is nothing to steer by, so the car goes straight on at
  // full throttle.
  if (count < 2) return keys;
  neV3 position(carMatrix.At(0, 3), carMatrix.At(1, 3), carMatrix.At(2, 3));
  neV3 forward(carMatrix.At(0, 0), carMatrix.At(1, 0), carMatrix.At(2, 0));
  // The course is a loop: with 10 waypoints and the nearest at 8, the target is (8 + 3) % 10 = 1.
  int32_t target = (NearestWaypoint(position, waypoints, count) + k_AutopilotLookAhead) % count;
  double turn = HeadingDelta(forward, waypoints[target].position - position);
  keys.steerLeft = turn > k_SteerDeadZone;  // a positive turn is toward the car's left
  keys.steerRight = turn < -k_SteerDeadZone;
  return keys;
}

void DriveAutopilot() {
  AutopilotKeys keys = DecideAutopilotKeys(g_RenderCarMatrix[0], g_Waypoints, g_LastWaypoint);
  HoldBoundKey(Control::Accelerate, keys.accelerate);
  HoldBoundKey(Control::SteerLeft, keys.steerLeft);
  HoldBoundKey(Control::SteerRight, keys.steerRight);
}

AutopilotTraffic TrafficAround(const Matrix4& player, const Matrix4* opponents, int32_t count) {
  AutopilotTraffic traffic;
  const double fx = player.At(0, 0), fz = player.At(2, 0);
  const double forwardLength = std::sqrt(fx * fx + fz * fz);
  for (int32_t i = 0; i < count; ++i) {
    const double dx = opponents[i].At(0, 3) - player.At(0, 3);
    const double dz = opponents[i].At(2, 3) - player.At(2, 3);
    const double distance = std::sqrt(dx * dx + dz * dz);
    // The dot product is compared with the cosine times both lengths, which avoids dividing by
    // zero. With a forward of length 1, an opponent 10 ahead and 10 to the side gives 10 > 0.5 *
    // 14.1, so it is in front; one at the very same spot counts as aside.
    const bool inFront = forwardLength > 0.0 && dx * fx + dz * fz > k_AheadCosine * distance * forwardLength;
    double& nearest = inFront ? traffic.ahead : traffic.aside;
    nearest = std::min(nearest, distance);
  }
  return traffic;
}

AutopilotPedal PedalBehind(double gap, double speed, const AutopilotTraffic& traffic, const AutopilotReverse& reverse) {
  // A held brake that has not armed the reverse is let go by coasting; on the next call it is no
  // longer held, so Brake presses it anew.
  if (traffic.ahead < k_AutopilotBackOff && !(traffic.aside < k_AutopilotMakeRoom))
    return reverse.brakeHeld && !reverse.armed ? AutopilotPedal::Coast : AutopilotPedal::Brake;
  if (traffic.ahead < k_AutopilotKeepClear) return speed > k_BrakeAbove ? AutopilotPedal::Brake : AutopilotPedal::Coast;
  if (traffic.aside < k_AutopilotMakeRoom) return AutopilotPedal::Throttle;
  if (gap > k_AutopilotKeepBehind) return AutopilotPedal::Throttle;
  if (gap < k_BrakeInside && speed > k_BrakeAbove) return AutopilotPedal::Brake;
  return AutopilotPedal::Coast;
}

void DriveAutopilotBehind(double gap) {
  AutopilotKeys keys = DecideAutopilotKeys(g_RenderCarMatrix[0], g_Waypoints, g_LastWaypoint);
  // Slot 0 is the player, so the opponents start one matrix on and number one fewer than the cars.
  const AutopilotTraffic traffic = TrafficAround(g_RenderCarMatrix[0], g_RenderCarMatrix + 1, k_CarCount - 1);
  const Car& player = g_Cars[0];
  const AutopilotPedal pedal =
      PedalBehind(gap, player.speed, traffic, {player.brakeHeld != 0, player.reverseArmed != 0});
  // Coast matches neither comparison, so it releases both pedals.
  HoldBoundKey(Control::Accelerate, pedal == AutopilotPedal::Throttle);
  HoldBoundKey(Control::BrakeReverse, pedal == AutopilotPedal::Brake);
  HoldBoundKey(Control::SteerLeft, keys.steerLeft);
  HoldBoundKey(Control::SteerRight, keys.steerRight);
}

void HoldBoundKey(Control control, bool down) {
  int32_t key = g_KeyBindings[static_cast<int>(control)];
  // A binding outside 1 to 255 is ignored, which keeps the index in range. Relaxed order is enough
  // for a flag that publishes no other data.
  if (key > 0 && key < 256) g_KeyDown[key].store(down ? 1 : 0, std::memory_order_relaxed);
}

void BrakeWithAutopilot() {
  // Must come first, because it also lets the brake go and would undo the press below.
  ReleaseAutopilotKeys();
  HoldBoundKey(Control::BrakeReverse, true);
}

void HoldNitroWithAutopilot() { HoldBoundKey(Control::Nitro, true); }

// Call this when the autopilot stops driving, or the last keys it pressed stay down.
void ReleaseAutopilotKeys() {
  HoldBoundKey(Control::Nitro, false);
  HoldBoundKey(Control::Accelerate, false);
  HoldBoundKey(Control::SteerLeft, false);
  HoldBoundKey(Control::SteerRight, false);
  HoldBoundKey(Control::BrakeReverse, false);
}
