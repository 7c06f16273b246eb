/*
 * Paints shapes and text into the colour image and the relief together, weighting both by the same
 * pixel coverage so their edges agree, then derives normals from the relief. Normals belong after
 * all painting of a frame, since they read the finished heights.
 */
#include "tools/gen/objects/ObjectSurface.h"

void SurfaceCanvas::Shape(const Frame& frame, const Sdf& shape, Rgba colour, float height) {
  const float upp = frame.UnitsPerPixel();
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      const float cover = Coverage(shape(frame.DesignAt(x, y)), upp);
      if (cover <= 0.0f) continue;
      if (colour.a > 0.0f) colour_.Over(x, y, WithAlpha(colour, cover));
      float& h = relief_.At(x, y).r;
      // Heights blend toward the target instead of adding up: from 0 toward 0.006 at half coverage
      // gives 0.003.
      h += (height - h) * cover;
    }
}

void SurfaceCanvas::Text(const Frame& frame, const std::string& text, Vec2 pos, float em, float anchor, FontFace face,
                         Rgba colour, float height) {
  // The mask is as large as the canvas, so frame pixel positions index it directly.
  Mask mask(colour_.Width(), colour_.Height());
  DrawText(mask, frame, face, text, pos, em, anchor);
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      const float m = mask.At(x, y);
      if (m <= 0.0f) continue;
      colour_.Over(x, y, WithAlpha(colour, m));
      float& h = relief_.At(x, y).r;
      h += (height - h) * m;
    }
}

void SurfaceCanvas::NormalsInto(Image& normals, const Frame& frame) const {
  // Metres per pixel, which turn height differences into true slopes.
  const float mx = std::fabs(frame.right - frame.left) / frame.pw, my = std::fabs(frame.top - frame.bottom) / frame.ph;
  const auto h = [&](int x, int y) {
    x = std::clamp(x, frame.px, frame.px + frame.pw - 1);
    y = std::clamp(y, frame.py, frame.py + frame.ph - 1);
    return relief_.At(x, y).r;
  };
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      const float dx = (h(x + 1, y) - h(x - 1, y)) / (2 * mx);
      const float dy = (h(x, y - 1) - h(x, y + 1)) / (2 * my);  // image rows run downward
      const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
      // Components from -1 to 1 are packed into 0 to 1, so flat ground becomes (0.5, 0.5, 1).
      normals.At(x, y) = {-dx / len * 0.5f + 0.5f, -dy / len * 0.5f + 0.5f, 1.0f / len * 0.5f + 0.5f, 1};
    }
}

Image SurfaceCanvas::Normals(const Frame& frame) const {
  // Pixels outside the frame stay flat.
  Image normals(colour_.Width(), colour_.Height(), {0.5f, 0.5f, 1, 1});
  NormalsInto(normals, frame);
  return normals;
}
