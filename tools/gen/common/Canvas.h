// Drawing surface of the generator: a floating-point RGBA image with rows
// stored top first, and frames that map its pixels to a design space whose y
// axis points up (the way the game's texture coordinates and the 800 x 600
// interface space count). Plain values: a canvas belongs to the job that
// draws it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Rotate(Vec2 p, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};
inline Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * a}; }
inline Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba Scale(Rgba c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The interface palette: the colours the game tints its text and widgets with.
namespace palette {
inline constexpr Rgba k_LightBlue{0.22f, 0.89f, 1.0f, 1.0f};
inline constexpr Rgba k_Orange{1.0f, 0.75f, 0.0f, 1.0f};
inline constexpr Rgba k_White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba k_Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Rgba k_Steel{0.07f, 0.09f, 0.12f, 1.0f};     // panel body
inline constexpr Rgba k_SteelLit{0.20f, 0.24f, 0.30f, 1.0f};  // panel highlight
inline constexpr Rgba k_DeepBlue{0.02f, 0.20f, 0.32f, 1.0f};
}  // namespace palette

class Image {
 public:
  Image(int width, int height, Rgba fill = {}) : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  // Source-over compositing of a straight-alpha colour.
  void Over(int x, int y, Rgba c);
  // 8-bit pixels bottom row first, as the TGA writer takes them.
  std::vector<uint8_t> BottomUpBytes(int channels) const;
  // 8-bit RGBA top row first, as PNG files hold them.
  std::vector<uint8_t> TopDownBytes() const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

// Maps a pixel rectangle of an image to a design rectangle (left, bottom,
// right, top). Design y grows upward.
struct Frame {
  int px = 0, py = 0, pw = 0, ph = 0;  // pixel rectangle, py counted from the top row
  float left = 0, bottom = 0, right = 1, top = 1;

  Vec2 DesignAt(int x, int y) const {
    return {left + (x + 0.5f - px) / pw * (right - left), top - (y + 0.5f - py) / ph * (top - bottom)};
  }
  float UnitsPerPixel() const {
    return std::max(std::fabs(right - left) / pw, std::fabs(top - bottom) / ph);
  }
};

// The whole image with the design space given.
Frame WholeFrame(const Image& image, float left, float bottom, float right, float top);
// Cell (column, row) of a columns x rows atlas, rows counted from the bottom
// of the texture (the v axis), mapped to the design rectangle given.
Frame CellFrame(const Image& image, int columns, int rows, int column, int row, float left, float bottom,
                float right, float top);

// Calls shade(point, unitsPerPixel) for every pixel of the frame and
// composites the straight-alpha colour it returns.
template <class Shade>
void Paint(Image& image, const Frame& frame, Shade&& shade) {
  const float upp = frame.UnitsPerPixel();
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      Rgba c = shade(frame.DesignAt(x, y), upp);
      if (c.a > 0.0f) image.Over(x, y, c);
    }
}
// Writes the image as a 32-bit (or 24-bit) TGA file. False on failure.
bool SaveTga(const Image& image, const std::string& path, int channels = 4);
