// Text drawn from the DejaVu TrueType fonts (stb_truetype) into coverage
// masks that the texture makers colour and composite. The faces are read
// once, by the first job that draws text, and only read afterwards: any
// job's thread.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/common/Canvas.h"

struct stbtt_fontinfo;

enum class FontFace { Sans, SansBold, CondensedBold };

// A loaded font file; the generator stops with a message when a face is missing.
const stbtt_fontinfo& LoadFace(FontFace face);

// Coverage 0..1 per pixel of an image.
struct Mask {
  Mask(int w, int h) : width(w), height(h), value(size_t(w) * h, 0.0f) {}
  int width, height;
  std::vector<float> value;
  float& At(int x, int y) { return value[size_t(y) * width + x]; }
  float At(int x, int y) const { return value[size_t(y) * width + x]; }
};

// Draws text with its baseline starting at design point `pos` of the frame
// (anchor 0 left, 0.5 centred, 1 right), the em being `em` design units.
// Anisotropic frames are honoured, so text lands undistorted in cells that
// the game stretches.
void DrawText(Mask& mask, const Frame& frame, FontFace face, const std::string& text, Vec2 pos, float em,
              float anchor = 0.0f, float tracking = 0.0f);
// Grows the covered area by radius pixels (for outlines and shadows), within
// the frame's pixels.
Mask Dilate(const Mask& mask, int radius, const Frame& frame);
// Composites colour(point) with the mask's coverage over the frame's pixels.
template <class ColourAt>
void PaintMask(Image& image, const Frame& frame, const Mask& mask, ColourAt&& colourAt) {
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      const float m = mask.At(x, y);
      if (m <= 0.0f) continue;
      image.Over(x, y, WithAlpha(colourAt(frame.DesignAt(x, y)), m));
    }
}
