/*
 * Blends straight-alpha colours into a float image, cuts atlases into frames and turns finished
 * pixels into bytes. Paint in the header sends each shaded colour through Over, and SaveTga hands
 * the result to the TGA writer. Colour channels may leave 0..1 while drawing, since ToByte clamps
 * them only on output.
 */
#include "tools/gen/common/Canvas.h"

#include "tools/datawrite/TgaWriter.h"

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void Image::Over(int x, int y, Rgba c) {
  Rgba& d = At(x, y);
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  const float outA = a + d.a * (1.0f - a);
  if (outA <= 0.0f) return;
  const float keep = d.a * (1.0f - a);
  // Straight alpha stores colour unmultiplied, so the weighted sum is divided by the new alpha:
  // half-opaque over half-opaque gives outA 0.75 and weights of 2/3 and 1/3.
  d.r = (c.r * a + d.r * keep) / outA;
  d.g = (c.g * a + d.g * keep) / outA;
  d.b = (c.b * a + d.b * keep) / outA;
  d.a = outA;
}

std::vector<uint8_t> Image::BottomUpBytes(int channels) const {
  std::vector<uint8_t> out;
  out.reserve(size_t(width_) * height_ * channels);
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      out.push_back(ToByte(p.r));
      out.push_back(ToByte(p.g));
      out.push_back(ToByte(p.b));
      if (channels == 4) out.push_back(ToByte(p.a));
    }
  return out;
}

std::vector<uint8_t> Image::TopDownBytes() const {
  std::vector<uint8_t> out;
  out.reserve(size_t(width_) * height_ * 4);
  for (const Rgba& p : pixels_) {
    out.push_back(ToByte(p.r));
    out.push_back(ToByte(p.g));
    out.push_back(ToByte(p.b));
    out.push_back(ToByte(p.a));
  }
  return out;
}

Frame WholeFrame(const Image& image, float left, float bottom, float right, float top) {
  return Frame{0, 0, image.Width(), image.Height(), left, bottom, right, top};
}

Frame CellFrame(const Image& image, int columns, int rows, int column, int row, float left, float bottom,
                float right, float top) {
  // Cell edges rounded to whole pixels, so a 6-column atlas on 1024 pixels
  // stays within half a pixel of the texture coordinates the game uses.
  const int x0 = static_cast<int>(std::lround(double(column) * image.Width() / columns));
  // Computed just as the next cell's left edge is, so neighbours share it without gap or overlap:
  // columns 1 and 2 of 6 on 1024 pixels start at 171 and 341.
  const int x1 = static_cast<int>(std::lround(double(column + 1) * image.Width() / columns));
  // Rows count up from the bottom but pixels count down, so row 0 ends at the image's full height.
  const int y0 = static_cast<int>(std::lround(double(rows - row - 1) * image.Height() / rows));
  const int y1 = static_cast<int>(std::lround(double(rows - row) * image.Height() / rows));
  return Frame{x0, y0, x1 - x0, y1 - y0, left, bottom, right, top};
}

bool SaveTga(const Image& image, const std::string& path, int channels) {
  return WriteTga(path, image.Width(), image.Height(), channels, image.BottomUpBytes(channels));
}
