// Any bytes as a particle effect file: an effect taken has a pool of 1 to
// 4096 particles, ranges and a fade modulus of at least 1, a fade divisor
// that is not 0 and nothing that is not finite.
#include <algorithm>
#include <cmath>

#include "simulation/EffectFile.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EffectValues e;
  if (!ParseEffect(data, size, e)) return 0;
  Require(e.count >= 1 && e.count <= k_MaxParticles);
  Require(e.fadeModulus >= 1 && e.fadeDivisor != 0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    Require(e.range[axis] >= 1);
    Require(std::isfinite(e.acceleration[axis]) && std::isfinite(e.velocityScale[axis]) &&
            std::isfinite(e.offset[axis]));
  }
  for (float v : {e.maxSize, e.fadeScale, e.fadeDivisor, e.fadeBase, e.sizeGrowth, e.initialSize, e.speedDecay,
                  e.initialLife})
    Require(std::isfinite(v));
  // Every fade a particle can draw, and a step's loss of life, stay finite too.
  const float fade = static_cast<float>(std::min(e.fadeModulus, 32768) - 1) / e.fadeDivisor + e.fadeBase;
  Require(std::isfinite(fade) && std::isfinite(fade * e.fadeScale));
  return 0;
}
