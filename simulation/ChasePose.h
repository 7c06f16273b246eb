// Where the chase camera stands behind the player's car during the race: the
// placement the chase camera applies every tick and the race start primes the
// render copies with. Pure; any thread.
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

// Eye `distance` headings behind the car and 1.8 above it, looking at a
// point two headings ahead; the heading (x, z) also scales the distances.
ChasePose RaceChasePose(const neV3& carPosition, float headingX, float headingZ, float distance);
