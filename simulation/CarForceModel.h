// The driving model's arithmetic, kept apart from the physics so each rule can
// be checked on its own: the eased front-wheel angle, tyre grip, the drift
// assist's axis, air drag with rolling resistance, and the wheel turns.
// Car::ApplyForces composes them. Pure functions; any thread.
#pragma once

#include "physics/neMath.h"

constexpr float k_CarMass = 100.0f;
// The longest sub-step a race advances by: 2.5 times the capped 1/17 s step,
// in four sub-steps. Drag is capped for it.
constexpr float k_LongestCarSubStep = 2.5f / 17.0f / 4.0f;
// Wheel turn per unit of ground speed and tick, before dividing by the
// wheel's radius scale: 0.225 pi, in the unit the car drawing turns wheels by.
constexpr float k_WheelTurnPerDistance = 0.706858337f;

// A normalised copy; a zero vector stays zero. Inline, as every wheel of every
// sub-step needs several.
inline neV3 Normalized(neV3 v) {
  v.Normalize();
  return v;
}
// v without its component along the unit axis.
inline neV3 WithoutComponent(const neV3& v, const neV3& axis) { return v - axis * v.Dot(axis); }

// The drawn front-wheel angle follows `steer` by at most 0.02 per tick, first
// up, then down, and stays within -0.7..0.7.
float EaseSteerShown(float shown, float steer, float ticks);

// The body's forward axis (the rotation's first column) turned by angle about
// the body's up axis; positive turns toward the body's left (-z).
neV3 TurnedForward(const neM3& rotation, float angle);

// A wheel's spring and damper along the unit axis: springRate·compression
// out, damperRate against the wheel's velocity along the axis.
neV3 SuspensionForce(const neV3& axis, float compression, float springRate, float damperRate,
                     const neV3& velocity);

// Grip against a sideways velocity w, along -w/|w|: slideRate·sqrt(|w|)
// below 1, fullGrip from 1; none when w is zero.
neV3 SlideGrip(const neV3& sideways, float slideRate, float fullGrip);

// Grip of one car wheel against its sideways velocity: 230·sqrt(|w|) below 1,
// then 250 on a front and 230 on a rear wheel; none when w is zero.
neV3 WheelGrip(const neV3& sideways, bool frontWheel);

// The rear axle's grip axis and drive direction: the forward axis pulled
// toward the drift direction while the wheel slides sideways faster than 2
// and the wheels are steered.
neV3 DriftAssistAxis(const neV3& forward, const neV3& drift, float steer, float sidewaysSpeed,
                     float ticks);

// Air drag (0.004·|u|^3.5 above speed 1) plus rolling resistance (0.12·|u|,
// or 200·|u|² below speed 1) against the body velocity u. The sum never
// exceeds what stops the car's mass within the longest sub-step, so a car
// thrown at a great speed slows down instead of bouncing back ever faster.
neV3 DragAndRollingResistance(const neV3& velocity);

// The same law with its own figures: dragRate·|u|^dragPower above speed 1,
// rollingRate·|u| from speed 1 and slowRollingRate·|u|² below it, capped by
// what stops stopMass within the longest sub-step.
struct ResistanceModel {
  float dragRate, dragPower, rollingRate, slowRollingRate, stopMass;
};
neV3 DragAndRollingResistance(const neV3& velocity, const ResistanceModel& model);

// The rear wheel's turn in one sub-step: the rolling turn, or the spin turn
// of the launch wheelspin when that is larger (in first gear forward, in
// reverse backward, in other gears none).
float RearWheelTurn(float rollingTurn, float radiusScale, float wheelspin, int gear, float ticks);
