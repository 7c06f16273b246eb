/*
 * Copies the six body rows into one row per catalogue model; model 7 takes row 7 % 6 = 1.
 */
#include "core/CarWheelGeometry.h"

#include <algorithm>
#include <iterator>

float g_CarWheelGeometry[k_CarModelCount][k_WheelGeometryCount];

void InitCarWheelGeometry() {
  for (int model = 0; model < k_CarModelCount; ++model)
    std::copy(std::begin(k_BodyWheelGeometry[model % k_BodyFamilyCount]),
              std::end(k_BodyWheelGeometry[model % k_BodyFamilyCount]), g_CarWheelGeometry[model]);
}
