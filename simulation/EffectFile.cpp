/*
 * Reads an effect file's values into a local record, checks them, and copies them out only when
 * all have passed, so a rejected file leaves the caller's record unchanged. The order of the
 * chained reads is the file format itself; moving one shifts every value after it.
 */
#include "simulation/EffectFile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/ByteReader.h"

namespace {

bool AllFinite(const float* values, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

}  // namespace

bool ParseEffect(const uint8_t* bytes, size_t size, EffectValues& out) {
  if (!bytes || size < k_EffectFileBytes) return false;
  ByteReader in(bytes, k_EffectFileBytes);
  EffectValues e;
  float tail[6];
  const bool read = in.I32(e.count) && in.I32(e.blendMode) && in.Floats(&e.maxSize, 1) &&
                    in.Floats(e.acceleration, 3) && in.Floats(e.velocityScale, 3) && in.Floats(&e.fadeScale, 1) &&
                    in.I32(e.range[0]) && in.I32(e.range[1]) && in.I32(e.range[2]) && in.Floats(e.offset, 3) &&
                    in.I32(e.fadeModulus) && in.Floats(tail, 6) && in.I32(e.blendMode);
  if (!read) return false;
  e.fadeDivisor = tail[0];
  e.fadeBase = tail[1];
  e.sizeGrowth = tail[2];
  e.initialSize = tail[3];
  e.speedDecay = tail[4];
  e.initialLife = tail[5];

  // The divisor must be known to be nonzero before the fade bound below divides by it.
  if (e.count < 1 || e.count > k_MaxParticles || e.fadeModulus < 1 || e.fadeDivisor == 0.0f) return false;
  for (int32_t r : e.range)
    if (r < 1) return false;
  const float scalars[] = {e.maxSize, e.fadeScale, e.fadeBase, e.sizeGrowth, e.initialSize, e.speedDecay,
                           e.initialLife, e.fadeDivisor};
  if (!AllFinite(scalars, std::size(scalars)) || !AllFinite(e.acceleration, 3) || !AllFinite(e.velocityScale, 3) ||
      !AllFinite(e.offset, 3))
    return false;
  // The largest fade a particle can draw, and the life it loses in a step.
  const float randomTop = static_cast<float>(std::min(e.fadeModulus, 32768) - 1);
  // The fade is linear in the random number, so its largest magnitude lies at one end, 0 or
  // randomTop. With modulus 100, divisor 50 and base 0.2 the ends are 0.2 and 2.18, and 2.18 is
  // the bound.
  const float fadeTop = std::fmax(std::fabs(randomTop / e.fadeDivisor + e.fadeBase), std::fabs(e.fadeBase));
  if (!std::isfinite(fadeTop) || !std::isfinite(fadeTop * e.fadeScale)) return false;
  out = e;
  return true;
}

