// The look of a car: which parts, vinyls and paint its models are built from.
// The same fields as the car configuration's design fields (note: spoiler
// before frame here). The worker thread writes it when a race world loads;
// the main thread reads it for drawing and effects, a whole 32-bit value at a
// time.
#pragma once

#include <cstdint>

#include "core/CarConfig.h"
#include "simulation/Relaxed.h"

struct CarDesign {
  Relaxed<int32_t> iniValue1;
  Relaxed<int32_t> hood;
  Relaxed<int32_t> spoiler;
  Relaxed<int32_t> frame;
  Relaxed<int32_t> bodyKit;
  Relaxed<int32_t> optics;
  Relaxed<int32_t> rims;
  Relaxed<int32_t> sideVinyl;
  Relaxed<int32_t> topVinyl;
  Relaxed<float> paint[k_PaintAreaCount][3];  // red, green, blue per paint area
  Relaxed<int32_t> iniValue31;
  Relaxed<int32_t> iniValue32;
};

// The race world loader builds a car's design from its configuration; the car
// model loader writes it back into one (the other fields stay as they are).
CarDesign CarDesignFromConfig(const CarConfig& config);
void CopyDesignIntoConfig(const CarDesign& design, CarConfig& config);
