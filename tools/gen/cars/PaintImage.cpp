/*
 * Keeps a drawing as float colours, so layers blend without rounding until Write turns them into
 * bytes for the TGA writer. Paint blends over what is already there, so the order of calls decides
 * which shape ends on top, while Fill replaces every pixel. NormalMapFromHeight samples a height
 * function once per texel and derives slopes from neighbouring samples.
 */
#include "tools/gen/cars/PaintImage.h"

#include <algorithm>
#include <cmath>

#include "tools/datawrite/TgaWriter.h"

PaintImage::PaintImage(int width, int height, PaintColour fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

void PaintImage::Paint(const std::function<float(float u, float v)>& coverage, PaintColour colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      float c = 0.0f;
      for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx)
          c += coverage((float(x) + 0.25f + 0.5f * float(sx)) / float(width_),
                        (float(y) + 0.25f + 0.5f * float(sy)) / float(height_));
      // With two of the four samples fully covered and colour.a at 0.75, c is 2 * 0.25 * 0.75 =
      // 0.375, so the pixel moves 37.5% of the way to the new colour.
      c = std::clamp(c * 0.25f * colour.a, 0.0f, 1.0f);
      if (c <= 0.0f) continue;
      PaintColour& p = pixels_[size_t(y) * width_ + x];
      p.r += (colour.r - p.r) * c;
      p.g += (colour.g - p.g) * c;
      p.b += (colour.b - p.b) * c;
      p.a += (1.0f - p.a) * c;
    }
}

void PaintImage::Fill(const std::function<PaintColour(float u, float v)>& colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      pixels_[size_t(y) * width_ + x] =
          colour((float(x) + 0.5f) / float(width_), (float(y) + 0.5f) / float(height_));
}

bool PaintImage::Write(const std::string& path, int channels) const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * channels);
  // Rounds to nearest, so a flat normal's 0.5 becomes 128; truncation would give 127.
  auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const PaintColour& p : pixels_) {
    bytes.push_back(byte(p.r));
    bytes.push_back(byte(p.g));
    bytes.push_back(byte(p.b));
    if (channels == 4) bytes.push_back(byte(p.a));
  }
  return WriteTga(path, width_, height_, channels, bytes);
}

PaintImage NormalMapFromHeight(int width, int height, const std::function<float(float u, float v)>& heightAt,
                               float strength) {
  PaintImage map(width, height);
  std::vector<float> h(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      h[size_t(y) * width + x] = heightAt((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
  auto at = [&](int x, int y) {
    // Clamping repeats the edge texels, so slopes at the border come from a one-sided difference
    // at half weight.
    return h[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The slope is per texel, not per unit of u: the same smooth height function at twice the
      // resolution needs about twice the strength to look alike.
      const float dx = (at(x + 1, y) - at(x - 1, y)) * 0.5f * strength;
      const float dy = (at(x, y + 1) - at(x, y - 1)) * 0.5f * strength;
      const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
      map.Set(x, y, {0.5f - 0.5f * dx / len, 0.5f - 0.5f * dy / len, 0.5f + 0.5f / len, 1.0f});
    }
  return map;
}

float DiscCoverage(float u, float v, float cu, float cv, float radius, float aspect) {
  // Scaling du measures both offsets in units of v. The result is a hard 0 or 1; soft edges come
  // from Paint's sampling.
  const float du = (u - cu) * aspect, dv = v - cv;
  return du * du + dv * dv <= radius * radius ? 1.0f : 0.0f;
}

float PaintNoise(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFF) / 65535.0f;
}
