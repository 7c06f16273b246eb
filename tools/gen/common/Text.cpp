/*
 * Rasterises text into a Mask: LoadFace supplies a parsed font, DrawText lays glyphs along a
 * baseline and merges their coverage, and Dilate can widen the result for an outline. Positions
 * come in design units and become pixels through the frame, with rows counted downward. Glyphs are
 * clipped to the mask, not to the frame, whereas Dilate writes inside the frame alone.
 */
#include "tools/gen/common/Text.h"

#include <stb_truetype.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {
const char* FaceFile(FontFace face) {
  switch (face) {
    case FontFace::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case FontFace::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontFace::CondensedBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
  }
  return "";
}

struct LoadedFace {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};  // points into bytes
};

std::unique_ptr<LoadedFace> ReadFace(FontFace face) {
  auto loaded = std::make_unique<LoadedFace>();
  std::ifstream in(FaceFile(face), std::ios::binary);
  loaded->bytes.assign(std::istreambuf_iterator<char>(in), {});
  // A missing file reads as empty, so it ends in the same message as a file that is no font.
  if (loaded->bytes.empty() || !stbtt_InitFont(&loaded->info, loaded->bytes.data(), 0)) {
    std::fprintf(stderr, "velocade_gen: cannot read the font %s (package fonts-dejavu-core)\n", FaceFile(face));
    std::exit(1);
  }
  return loaded;
}
}  // namespace

const stbtt_fontinfo& LoadFace(FontFace face) {
  // Read once, by whichever job asks first; the others wait for that read,
  // and afterwards every job only reads the faces.
  static const std::array<std::unique_ptr<LoadedFace>, 3> faces = {
      ReadFace(FontFace::Sans), ReadFace(FontFace::SansBold), ReadFace(FontFace::CondensedBold)};
  // The enum value is the index, so the array above must keep FontFace's order.
  return faces[static_cast<int>(face)]->info;
}

// Walks the text twice: first to sum its width, which the anchor needs, then to draw. Both passes
// must add the same advances, kerning and tracking, or centred and right-aligned text shifts. Each
// byte is taken as one code point, so UTF-8 sequences are not decoded.
void DrawText(Mask& mask, const Frame& frame, FontFace face, const std::string& text, Vec2 pos, float em,
              float anchor, float tracking) {
  const stbtt_fontinfo& font = LoadFace(face);
  const float pxPerUnitX = frame.pw / std::fabs(frame.right - frame.left);
  const float pxPerUnitY = frame.ph / std::fabs(frame.top - frame.bottom);
  const float unit = stbtt_ScaleForMappingEmToPixels(&font, 1.0f);  // font units to ems
  // Each axis has its own scale because a cell's pixels need not be square in design units: with 2
  // units across 512 pixels, an em of 0.5 spans 128 pixels.
  const float scaleX = unit * em * pxPerUnitX, scaleY = unit * em * pxPerUnitY;
  // Pen positions in pixels, from the text's advance widths.
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font, static_cast<unsigned char>(text[i]), &advance, &bearing);
    width += advance * scaleX + tracking * em * pxPerUnitX;
    if (i + 1 < text.size())
      width += stbtt_GetCodepointKernAdvance(&font, static_cast<unsigned char>(text[i]),
                                             static_cast<unsigned char>(text[i + 1])) * scaleX;
  }
  float penX = frame.px + (pos.x - frame.left) / (frame.right - frame.left) * frame.pw - anchor * width;
  const float baseY = frame.py + (frame.top - pos.y) / (frame.top - frame.bottom) * frame.ph;
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
    const int ix = static_cast<int>(std::floor(penX));
    const int iy = static_cast<int>(std::floor(baseY));
    // The fractional pen position goes into both the box and the bitmap call; they must agree, or
    // the glyph would not fit the size reserved for it.
    const float shiftX = penX - ix, shiftY = baseY - iy;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBoxSubpixel(&font, c, scaleX, scaleY, shiftX, shiftY, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A space has an empty box: nothing is drawn, but the pen still advances below.
    if (w > 0 && h > 0) {
      std::vector<unsigned char> glyph(size_t(w) * h);
      stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), w, h, w, scaleX, scaleY, shiftX, shiftY, c);
      for (int gy = 0; gy < h; ++gy)
        for (int gx = 0; gx < w; ++gx) {
          const int x = ix + x0 + gx, y = iy + y0 + gy;
          if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) continue;
          float& m = mask.At(x, y);
          // The larger coverage wins, so glyphs that overlap do not add up past 1.
          m = std::max(m, glyph[size_t(gy) * w + gx] / 255.0f);
        }
    }
    penX += advance * scaleX + tracking * em * pxPerUnitX;
    if (i + 1 < text.size())
      penX += stbtt_GetCodepointKernAdvance(&font, c, static_cast<unsigned char>(text[i + 1])) * scaleX;
  }
}

Mask Dilate(const Mask& mask, int radius, const Frame& frame) {
  Mask out(mask.width, mask.height);
  for (int y = frame.py; y < frame.py + frame.ph; ++y)
    for (int x = frame.px; x < frame.px + frame.pw; ++x) {
      float best = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= mask.height) continue;
        for (int dx = -radius; dx <= radius; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= mask.width) continue;
          const float dist = std::sqrt(float(dx * dx + dy * dy));
          // The brush is a disc with a soft edge: for radius 2, a neighbour 1 away counts fully, 2
          // away by half, and the corner 2.83 away not at all.
          const float edge = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
          best = std::max(best, mask.At(xx, yy) * edge);
        }
      }
      out.At(x, y) = best;
    }
  return out;
}
