/*
 * Repairs a car configuration field by field against a second one: ratings and paint channels must
 * lie in 0..1, indices in 0..count-1. BringCarConfigIntoRange sends each checked field through one
 * of two helpers, which keep a good value, else take the fallback's, else 0. The catalogue, the
 * live car and the live ratings also have their storage here, all zero until filled.
 */
#include "core/CarConfig.h"

#include <cmath>

CarConfig g_CarCatalogue[k_CarModelCount];
CarConfig g_CarConfig;
float g_StatAcceleration;
float g_StatTopSpeed;
float g_StatHandling;

namespace {

void IndexIntoRange(int32_t& value, int32_t fallback, int32_t count) {
  if (value >= 0 && value < count) return;
  // The fallback is checked too, so it cannot bring in another bad index: with count 4, value 7
  // and fallback 2 give 2, but fallback 9 gives 0.
  value = (fallback >= 0 && fallback < count) ? fallback : 0;
}

void ShareIntoRange(float& value, float fallback) {
  if (value >= 0.0f && value <= 1.0f) return;  // NaN fails both tests
  value = (fallback >= 0.0f && fallback <= 1.0f) ? fallback : 0.0f;
}

}  // namespace

void BringCarConfigIntoRange(CarConfig& car, const CarConfig& fallback) {
  ShareIntoRange(car.acceleration, fallback.acceleration);
  ShareIntoRange(car.topSpeed, fallback.topSpeed);
  ShareIntoRange(car.handling, fallback.handling);
  IndexIntoRange(car.hood, fallback.hood, k_HoodCount);
  IndexIntoRange(car.frame, fallback.frame, k_FrameCount);
  IndexIntoRange(car.spoiler, fallback.spoiler, k_SpoilerCount);
  IndexIntoRange(car.bodyKit, fallback.bodyKit, k_BodyKitCount);
  IndexIntoRange(car.optics, fallback.optics, k_OpticsCount);
  IndexIntoRange(car.rims, fallback.rims, k_RimsCount);
  IndexIntoRange(car.sideVinyl, fallback.sideVinyl, k_VinylCount);
  IndexIntoRange(car.topVinyl, fallback.topVinyl, k_VinylCount);
  IndexIntoRange(car.tuningLevel, fallback.tuningLevel, k_TuningLevelCount);
  IndexIntoRange(car.carModel, fallback.carModel, k_CarModelCount);
  for (int area = 0; area < k_PaintAreaCount; ++area)
    for (int c = 0; c < 3; ++c) ShareIntoRange(car.paint[area][c], fallback.paint[area][c]);
}
