#include "tools/datawrite/EffectWriter.h"

#include "tools/datawrite/Bytes.h"

// The order of these calls is the file layout, since no value carries a tag: moving one would
// shift the meaning of its neighbours. The 24 values make 96 bytes.
std::vector<uint8_t> EncodeEffect(const EffectDesc& e, int32_t firstBlendMode) {
  ByteWriter out;
  out.I32(e.count);
  out.I32(firstBlendMode);
  out.F32(e.maxSize);
  for (float v : e.acceleration) out.F32(v);
  for (float v : e.velocityScale) out.F32(v);
  out.F32(e.fadeScale);
  for (int32_t v : e.range) out.I32(v);
  for (float v : e.offset) out.F32(v);
  out.I32(e.fadeModulus);
  out.F32(e.fadeDivisor);
  out.F32(e.fadeBase);
  out.F32(e.sizeGrowth);
  out.F32(e.initialSize);
  out.F32(e.speedDecay);
  out.F32(e.initialLife);
  out.I32(e.blendMode);
  return out.Take();
}
