// One wheel's skid strip state held apart from a car record, for tests that
// lay segments through the driving model's own writer.
#pragma once

#include <cstdint>

#include "physics/neMath.h"
#include "simulation/SkidMarks.h"

struct SkidStripState {
  uint8_t active = 0;
  int32_t head = 0;
  neV3 lastCentre, lastLeft, lastRight;
  float lastAlpha = 0.0f;

  SkidStrip Strip() { return {active, head, lastCentre, lastLeft, lastRight, lastAlpha}; }
};
