// Painting of lit materials: a colour image and a relief (height in metres)
// drawn together through frames whose design units are metres, and the tangent-
// space normal map made from the relief. Shared by the trackside object atlas
// and the garage textures. Any job's thread; nothing here is shared between
// jobs.
#pragma once

#include <cstdint>
#include <string>

#include "tools/gen/common/Canvas.h"
#include "tools/gen/common/Shapes.h"
#include "tools/gen/common/TextureStyle.h"

struct Surface {
  Rgba colour;
  float height = 0.0f;  // metres above the face
};

class SurfaceCanvas {
 public:
  SurfaceCanvas(int width, int height) : colour_(width, height), relief_(width, height) {}
  Image& Colour() { return colour_; }

  // Sets every pixel of the frame from shade(point in metres).
  template <class Shade>
  void Fill(const Frame& frame, Shade&& shade) {
    for (int y = frame.py; y < frame.py + frame.ph; ++y)
      for (int x = frame.px; x < frame.px + frame.pw; ++x) {
        const Surface s = shade(frame.DesignAt(x, y));
        colour_.At(x, y) = {s.colour.r, s.colour.g, s.colour.b, 1};
        relief_.At(x, y).r = s.height;
      }
  }
  // A shape painted on: its colour with its coverage, its relief set to `height`
  // (negative for recesses) where it covers. A colour with alpha 0 leaves the
  // colour as it is.
  void Shape(const Frame& frame, const Sdf& shape, Rgba colour, float height);
  // The same for text, anchored as PaintText anchors it.
  void Text(const Frame& frame, const std::string& text, Vec2 pos, float em, float anchor, FontFace face, Rgba colour,
            float height);
  // Multiplies the colour by shade(point) (for grime over painted shapes).
  template <class Factor>
  void Tint(const Frame& frame, Factor&& tint) {
    for (int y = frame.py; y < frame.py + frame.ph; ++y)
      for (int x = frame.px; x < frame.px + frame.pw; ++x) {
        const float k = tint(frame.DesignAt(x, y));
        Rgba& c = colour_.At(x, y);
        c = {c.r * k, c.g * k, c.b * k, c.a};
      }
  }
  // The normal map of the frame's pixels from the relief's slopes, slopes
  // read within the frame only (tiles never borrow from their neighbours).
  void NormalsInto(Image& normals, const Frame& frame) const;
  Image Normals(const Frame& frame) const;

 private:
  Image colour_, relief_;
};

// Grime in 0..1 with features of about `scale` metres.
inline float Grime(Vec2 p, float scale, uint32_t seed) { return TileFractal(p.x / scale, p.y / scale, 4096, 4, seed); }
