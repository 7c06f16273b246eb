// Signed distance functions (negative inside) and the helpers that turn them
// into anti-aliased coverage, plus smooth value noise for textures. Pure
// functions: any job's thread.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/gen/common/Canvas.h"

// Coverage of a shape at distance d for a pixel of size upp (units per pixel).
inline float Coverage(float d, float upp) { return std::clamp(0.5f - d / upp, 0.0f, 1.0f); }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

inline float SdCircle(Vec2 p, Vec2 c, float r) { return Length(p - c) - r; }
inline float SdRing(Vec2 p, Vec2 c, float r, float halfWidth) { return std::fabs(Length(p - c) - r) - halfWidth; }
// Box centred at c with half sizes h and corner radius r.
float SdBox(Vec2 p, Vec2 c, Vec2 h, float r = 0.0f);
// Capsule from a to b with radius r.
float SdSegment(Vec2 p, Vec2 a, Vec2 b, float r);
// Any simple polygon, by even-odd rule.
float SdPolygon(Vec2 p, const std::vector<Vec2>& points);
// Part of a ring between two angles (degrees, counter-clockwise from +x).
float SdArc(Vec2 p, Vec2 c, float r, float halfWidth, float fromDeg, float toDeg);

// A box slanted like the interface's parallelogram plates: its top edge is
// shifted right by `slant` against its bottom edge.
float SdSlantBox(Vec2 p, Vec2 c, Vec2 h, float slant, float r = 0.0f);

// Value noise in 0..1 that repeats every `period` units in x and y.
float TileNoise(float x, float y, int period, uint32_t seed);
// Sum of octaves of TileNoise, still repeating every `period` units.
float TileFractal(float x, float y, int period, int octaves, uint32_t seed);

// The point at `radius` and `degrees` (counter-clockwise from +x) around c.
inline Vec2 Polar(Vec2 c, float radius, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {c.x + radius * std::cos(r), c.y + radius * std::sin(r)};
}
