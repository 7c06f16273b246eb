// Particle effect files as the game reads them: 24 little-endian 4-byte
// values, no header; the blend mode is written twice (second and last
// value), and the game takes the last. Plain functions: any thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The values of an effect file, in file order but for the blend mode.
struct EffectDesc {
  int32_t count;
  float maxSize;
  std::array<float, 3> acceleration, velocityScale;
  float fadeScale;
  std::array<int32_t, 3> range;
  std::array<float, 3> offset;
  int32_t fadeModulus;
  float fadeDivisor, fadeBase, sizeGrowth, initialSize, speedDecay, initialLife;
  int32_t blendMode;  // 1 additive
};

// `firstBlendMode` fills the second value, which the game reads and then
// replaces with the last one.
std::vector<uint8_t> EncodeEffect(const EffectDesc& effect, int32_t firstBlendMode);
inline std::vector<uint8_t> EncodeEffect(const EffectDesc& effect) { return EncodeEffect(effect, effect.blendMode); }
