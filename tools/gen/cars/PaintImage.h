// RGBA images the car textures, paint masks and vinyls are drawn into before
// they are written as TGA files, with shape coverage helpers that smooth their
// edges. Rows count from the bottom, as GL samples them. Any job's thread;
// nothing here is shared between jobs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PaintColour {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;  // 0..1
};

class PaintImage {
 public:
  PaintImage(int width, int height, PaintColour fill = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  PaintColour At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  void Set(int x, int y, PaintColour c) { pixels_[size_t(y) * width_ + x] = c; }
  // Lays colour over every pixel by the coverage (0..1) the function gives at
  // the pixel's centre in 0..1 image coordinates, sampled 2 x 2 for smooth edges;
  // the pixel's alpha gathers the coverage as with "over" compositing.
  void Paint(const std::function<float(float u, float v)>& coverage, PaintColour colour);
  // Every pixel from a function of its centre's image coordinates.
  void Fill(const std::function<PaintColour(float u, float v)>& colour);
  // channels 3 or 4.
  bool Write(const std::string& path, int channels) const;

 private:
  int width_, height_;
  std::vector<PaintColour> pixels_;
};

// A tangent-space normal map of a height field (0..1 image coordinates in,
// height out); strength scales the slopes. Flat ground is (128, 128, 255).
PaintImage NormalMapFromHeight(int width, int height, const std::function<float(float u, float v)>& heightAt,
                               float strength);

// Whether a point in image coordinates lies in a disc; aspect is the image's
// width / height in the units the disc is round in.
float DiscCoverage(float u, float v, float cu, float cv, float radius, float aspect);
// Small deterministic noise in 0..1 from integer coordinates.
float PaintNoise(int x, int y, int seed);
