// Particle effect files ("base/effects/*.eff"): 24 little-endian 4-byte
// values, no header. Pure: any thread.
#pragma once

#include <cstddef>
#include <cstdint>

// A pool larger than this is a broken file, not an effect.
inline constexpr int32_t k_MaxParticles = 4096;
inline constexpr size_t k_EffectFileBytes = 96;  // 24 values of 4 bytes

// The values of an effect file, in the order the file holds them.
struct EffectValues {
  int32_t count = 0;
  int32_t blendMode = 0;  // 1 additive, any other value alpha blending
  float maxSize = 0.0f;
  float acceleration[3] = {};
  float velocityScale[3] = {};
  float fadeScale = 0.0f;
  int32_t range[3] = {};
  float offset[3] = {};
  int32_t fadeModulus = 0;
  float fadeDivisor = 0.0f;
  float fadeBase = 0.0f;
  float sizeGrowth = 0.0f;
  float initialSize = 0.0f;
  float speedDecay = 0.0f;
  float initialLife = 0.0f;
};

// Pure: the effect in the first 96 bytes, the last value taking the place of
// the second as the blend mode. False for fewer bytes and for values that
// make no effect: a count outside 1..k_MaxParticles, a range or fade modulus
// below 1, a fade divisor of 0, any value that is not finite, and a fade
// or a step's loss of life that would not be.
bool ParseEffect(const uint8_t* bytes, size_t size, EffectValues& out);
