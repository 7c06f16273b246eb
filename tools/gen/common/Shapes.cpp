/*
 * Computes distances to 2D shapes and repeating value noise. The distances keep the units of the
 * points given, so Coverage can divide them by the pixel size to get soft edges. The noise hashes
 * lattice points and blends between them, and TileFractal stacks it in octaves.
 */
#include "tools/gen/common/Shapes.h"

float SdBox(Vec2 p, Vec2 c, Vec2 h, float r) {
  // Measures against a box shrunk by r and takes r off at the end, which rounds the corners: with
  // h 10 x 5 and r 2, a point 12 to the right gives qx 4 and distance 2.
  const float qx = std::fabs(p.x - c.x) - (h.x - r), qy = std::fabs(p.y - c.y) - (h.y - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdSegment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  const float t = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * t) - r;
}

float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    const Vec2 b = w - e * t;
    d = std::min(d, Dot(b, b));
    // An edge toggles inside when a ray from p crosses it; pairing >= with < counts a corner
    // shared by two edges once.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float SdArc(Vec2 p, Vec2 c, float r, float halfWidth, float fromDeg, float toDeg) {
  const Vec2 q = p - c;
  // atan2 yields -180..180 degrees, so for an arc from 200 to 340 the loop below lifts a point
  // straight down from -90 to 270.
  float a = std::atan2(q.y, q.x) * 180.0f / 3.14159265f;
  while (a < fromDeg) a += 360.0f;
  if (a <= toDeg) return std::fabs(Length(q) - r) - halfWidth;
  const auto end = [&](float deg) {
    const float rad = deg * 3.14159265f / 180.0f;
    return Vec2{c.x + r * std::cos(rad), c.y + r * std::sin(rad)};
  };
  return std::min(Length(p - end(fromDeg)), Length(p - end(toDeg))) - halfWidth;
}

float SdSlantBox(Vec2 p, Vec2 c, Vec2 h, float slant, float r) {
  // Shear the point back so the slanted box becomes an upright one.
  const float ty = (p.y - c.y) / h.y;
  const Vec2 q{p.x - ty * slant * 0.5f, p.y};
  // The shear stretches distances across the slanted sides; the cosine of their lean scales them
  // back, 0.89 for h.y 10 and slant 10.
  return SdBox(q, c, h, r) * (h.y / std::sqrt(h.y * h.y + 0.25f * slant * slant));
}

namespace {
float Lattice(int x, int y, int period, uint32_t seed) {
  // Remainders keep their sign in C++, so the second step wraps negatives: -1 with period 8
  // becomes 7.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0f;
}
}  // namespace

float TileNoise(float x, float y, int period, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
  const float c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float TileFractal(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += TileNoise(x, y, period, seed + o) * amp;
    weight += amp;
    x *= 2;
    y *= 2;
    // The period doubles with the coordinates; otherwise the finer octaves would repeat several
    // times within the caller's period.
    period *= 2;
    amp *= 0.5f;
  }
  return sum / weight;
}
