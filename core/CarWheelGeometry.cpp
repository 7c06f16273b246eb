#include "core/CarWheelGeometry.h"

#include <algorithm>
#include <iterator>

float g_CarWheelGeometry[k_CarModelCount][k_WheelGeometryCount];

namespace {

constexpr float k_BodyWheelGeometry[k_BodyFamilyCount][k_WheelGeometryCount] = {
    {4.56f, 4.56f, 0.075f, 0.055f, 1.0f, 1.06f},   {4.335f, 4.335f, 0.075f, 0.055f, 1.0f, 1.06f},
    {4.625f, 4.625f, 0.105f, 0.085f, 1.0f, 1.06f}, {3.965f, 3.965f, 0.085f, 0.06f, 1.0f, 1.06f},
    {4.34f, 4.34f, 0.085f, 0.06f, 1.0f, 1.06f},    {4.25f, 4.25f, 0.065f, 0.03f, 1.0f, 1.06f}};

}  // namespace

void InitCarWheelGeometry() {
  for (int model = 0; model < k_CarModelCount; ++model)
    std::copy(std::begin(k_BodyWheelGeometry[model % k_BodyFamilyCount]),
              std::end(k_BodyWheelGeometry[model % k_BodyFamilyCount]), g_CarWheelGeometry[model]);
}
