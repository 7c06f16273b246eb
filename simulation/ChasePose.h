// Where the chase camera stands around the player's car: the placements the
// chase camera applies every tick and the race start primes the render
// copies with, and the gear-shift pull-in. Pure; any thread.
#pragma once

#include "physics/neMath.h"

struct ChasePose {
  neV3 eye;
  neV3 centre;  // the look-at point
  neV3 dir;     // normalised centre - eye
};

// The camera's distance behind the car: it comes in a little with speed (the
// speed factor) and with a gear-shift kick (never positive).
float ChaseDistance(float speedFactor, float shiftKick);

// The kick of a gear change, from the car's shift jolt (2 at the change,
// falling to 0): the camera comes in by up to 0.2 (1 + 0.5 speedFactor) at
// low speed and returns; nothing from a speed of 30 on.
float GearShiftKick(float shiftJolt, float speed, float speedFactor);

// Eye `distance` headings behind the car and 1.8 above it, looking at a
// point two headings ahead; the heading (x, z) also scales the distances.
ChasePose RaceChasePose(const neV3& carPosition, float headingX, float headingZ, float distance);

// After the finish: the eye 7 headings in front of the car and 1.35 above
// `carPosition`, looking 2.8 headings behind it.
ChasePose FinishChasePose(const neV3& carPosition, float headingX, float headingZ);
