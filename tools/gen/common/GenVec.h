// The generator's vector type and the small scalar helpers every model
// builder uses (cars, wheels, the world, the trackside objects, the garage).
// Plain values: any job's thread.
#pragma once

#include <cmath>

struct GenVec {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline GenVec operator+(GenVec a, GenVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline GenVec operator-(GenVec a, GenVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline GenVec operator*(GenVec a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Dot(GenVec a, GenVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline GenVec Cross(GenVec a, GenVec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(GenVec a) { return std::sqrt(Dot(a, a)); }
// A zero vector stays zero.
inline GenVec Normalized(GenVec a) {
  const float length = Length(a);
  return length > 1e-12f ? a * (1.0f / length) : GenVec{};
}
inline GenVec Lerp(GenVec a, GenVec b, float t) { return a + (b - a) * t; }
inline GenVec MirrorZ(GenVec a) { return {a.x, a.y, -a.z}; }
inline float LerpF(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
inline float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}
