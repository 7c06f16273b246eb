/*
 * Works out the forces and wheel turns of the road model from plain values, holding no state
 * between calls. The per-wheel functions give spring, grip and drive axis, which Car::ApplyForces
 * sums over the wheels, while the resistance is taken once for the whole body. Grip and resistance
 * return a zero vector at rest, before they divide by the speed.
 */
#include "simulation/CarForceModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float k_SteerLimit = 0.7f;
constexpr float k_SteerEasePerTick = 0.02f;
constexpr float k_GripSlide = 230.0f;
constexpr float k_GripFrontFull = 250.0f;
constexpr float k_GripRearFull = 230.0f;
constexpr float k_WheelspinTurnScale = 10.0f;
constexpr ResistanceModel k_CarResistance{0.004f, 3.5f, 0.12f, 200.0f, k_CarMass};

}  // namespace

// The second test sees the value the first has changed, so a step past the target is taken back at
// once: with one tick, 0.09 toward 0.10 goes to 0.11 and returns to 0.09.
float EaseSteerShown(float shown, float steer, float ticks) {
  if (shown < steer) shown += k_SteerEasePerTick * ticks;
  if (shown > steer) shown -= k_SteerEasePerTick * ticks;
  return std::clamp(shown, -k_SteerLimit, k_SteerLimit);
}

neV3 TurnedForward(const neM3& rotation, float angle) {
  return rotation * neV3(std::cos(angle), 0.0f, -std::sin(angle));
}

neV3 SuspensionForce(const neV3& axis, float compression, float springRate, float damperRate,
                     const neV3& velocity) {
  return axis * (springRate * compression - damperRate * velocity.Dot(axis));
}

neV3 SlideGrip(const neV3& sideways, float slideRate, float fullGrip) {
  const float speed = sideways.Length();
  if (!(speed > 0.0f)) return {};
  const float grip = speed < 1.0f ? slideRate * std::sqrt(speed) : fullGrip;
  return sideways * (-grip / speed);
}

neV3 WheelGrip(const neV3& sideways, bool frontWheel) {
  return SlideGrip(sideways, k_GripSlide, frontWheel ? k_GripFrontFull : k_GripRearFull);
}

neV3 DriftAssistAxis(const neV3& forward, const neV3& drift, float steer, float sidewaysSpeed,
                     float ticks) {
  // No pull up to a sideways speed of 2 and the full pull from 3; 2.5 gives half.
  const float slide = std::clamp(sidewaysSpeed - 2.0f, 0.0f, 1.0f);
  return Normalized(forward + drift * (2.0f * (0.032f * ticks + 0.133f) * std::fabs(steer) * slide));
}

neV3 DragAndRollingResistance(const neV3& velocity) {
  return DragAndRollingResistance(velocity, k_CarResistance);
}

neV3 DragAndRollingResistance(const neV3& velocity, const ResistanceModel& model) {
  const float speed = velocity.Length();
  if (speed <= 0.0f) return {};
  const float drag = speed > 1.0f ? model.dragRate * std::pow(speed, model.dragPower) : 0.0f;
  const float rolling =
      speed < 1.0f ? model.slowRollingRate * speed * speed : model.rollingRate * speed;
  // The force that stops the mass within one sub-step, 2720 times the speed for a car; with the
  // car's figures this cap takes over from a speed of about 215.
  const float stopping = model.stopMass * speed / k_LongestCarSubStep;
  return velocity * (-std::min(drag + rolling, stopping) / speed);
}

float RearWheelTurn(float rollingTurn, float radiusScale, float wheelspin, int gear, float ticks) {
  const float direction = gear == 1 ? 1.0f : gear == -1 ? -1.0f : 0.0f;
  const float spinTurn =
      direction * k_WheelTurnPerDistance / radiusScale * k_WheelspinTurnScale * wheelspin * ticks;
  // The sizes are compared without sign, but the winner keeps its own.
  return std::fabs(rollingTurn) < std::fabs(spinTurn) ? spinTurn : rollingTurn;
}
