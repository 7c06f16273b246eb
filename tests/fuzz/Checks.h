// What the fuzz targets check after a reader has taken their input: the
// reader's own promises, so an input that breaks one aborts the run.
#pragma once

#include <cmath>
#include <cstdlib>

#include "core/CarConfig.h"

// Aborts the fuzz run when a promise does not hold.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline bool IndexIn(int32_t value, int32_t count) { return value >= 0 && value < count; }
inline bool ShareIn(float value) { return value >= 0.0f && value <= 1.0f; }  // NaN fails

// Every value of a car a reader brought into range.
inline void RequireCarInRange(const CarConfig& car) {
  Require(ShareIn(car.acceleration) && ShareIn(car.topSpeed) && ShareIn(car.handling));
  Require(IndexIn(car.hood, k_HoodCount) && IndexIn(car.frame, k_FrameCount) &&
          IndexIn(car.spoiler, k_SpoilerCount) && IndexIn(car.bodyKit, k_BodyKitCount) &&
          IndexIn(car.optics, k_OpticsCount) && IndexIn(car.rims, k_RimsCount) &&
          IndexIn(car.sideVinyl, k_VinylCount) && IndexIn(car.topVinyl, k_VinylCount) &&
          IndexIn(car.tuningLevel, k_TuningLevelCount) && IndexIn(car.carModel, k_CarModelCount));
  for (const auto& colour : car.paint)
    for (float c : colour) Require(ShareIn(c));
}
