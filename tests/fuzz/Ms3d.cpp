// Any bytes through the MilkShape decoder, then the tangent frames of
// whatever it accepts: every index stays in range and no frame is NaN.
#include <cmath>
#include <cstdlib>

#include "core/Ms3dModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ms3dModel model;
  if (!DecodeMs3d(data, size, model)) return 0;
  model.ComputeTangents();
  for (int32_t k = 0; k < model.numCorners; ++k)
    for (int c = 0; c < 3; ++c)
      if (!std::isfinite(model.cornerTangents[k][c]) || !std::isfinite(model.cornerBinormals[k][c])) std::abort();
  return 0;
}
