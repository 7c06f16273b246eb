// velocade_contactsheet BASE_FOLDER OUTPUT_PREFIX: writes OUTPUT_PREFIX-textures.png
// with the 61 interface textures over a checkerboard, each with its number,
// and OUTPUT_PREFIX-fonts.png with the printable characters of both fonts
// laid out the way the game prints them, so the look can be reviewed at a glance.
// One thread: the game's own readers and font tables serve it as they serve the
// game's main thread.
#include <stb_image_write.h>

#include <cstdio>
#include <optional>

#include "core/Texture.h"
#include "core/UiTextures.h"
#include "render/Font.h"
#include "tools/gen/common/Canvas.h"
#include "tools/gen/common/Text.h"

namespace {
// A texture through the game's own reader, turned top row first for the sheet.
std::optional<Image> ReadTga(const std::string& path) {
  const std::optional<DecodedImage> decoded = ReadTgaImage(path.c_str());
  if (!decoded) return std::nullopt;
  const int w = decoded->width, h = decoded->height, bpp = decoded->components;
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &decoded->pixels[(size_t(h - 1 - y) * w + x) * bpp];
      image.At(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, bpp == 4 ? p[3] / 255.0f : 1.0f};
    }
  return image;
}

void Checkerboard(Image& sheet, int x0, int y0, int size) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float v = ((x / 12 + y / 12) % 2) ? 0.42f : 0.58f;
      sheet.At(x0 + x, y0 + y) = {v, v, v, 1};
    }
}

// Draws `image` scaled into the square at (x0, y0), keeping its aspect.
void Blit(Image& sheet, const Image& image, int x0, int y0, int size) {
  const float scale = float(size) / std::max(image.Width(), image.Height());
  const int w = std::max(1, int(image.Width() * scale)), h = std::max(1, int(image.Height() * scale));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Average the source pixels that fall into this one.
      const int sx0 = int(x / scale), sx1 = std::max(sx0 + 1, int((x + 1) / scale));
      const int sy0 = int(y / scale), sy1 = std::max(sy0 + 1, int((y + 1) / scale));
      Rgba sum{};
      int count = 0;
      for (int sy = sy0; sy < std::min(sy1, image.Height()); ++sy)
        for (int sx = sx0; sx < std::min(sx1, image.Width()); ++sx) {
          const Rgba& p = image.At(sx, sy);
          sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
          ++count;
        }
      if (count == 0 || sum.a <= 0) continue;
      sheet.Over(x0 + x, y0 + y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count});
    }
}

void Label(Image& sheet, const std::string& text, float x, float y, float em, Rgba colour) {
  Mask mask(sheet.Width(), sheet.Height());
  const Frame frame = WholeFrame(sheet, 0, float(sheet.Height()), float(sheet.Width()), 0);
  DrawText(mask, frame, FontFace::SansBold, text, {x, y}, em);
  const Mask outline = Dilate(mask, 2, frame);
  PaintMask(sheet, frame, outline, [](Vec2) { return palette::k_Black; });
  PaintMask(sheet, frame, mask, [&](Vec2) { return colour; });
}

bool SavePng(const Image& image, const std::string& path) {
  const std::vector<uint8_t> bytes = image.TopDownBytes();
  return stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, bytes.data(), image.Width() * 4) != 0;
}

bool TextureSheet(const std::string& base, const std::string& out) {
  constexpr int k_Columns = 8, k_Tile = 220, k_Gap = 8;
  const int rows = (k_UiTextureCount + k_Columns - 1) / k_Columns;
  Image sheet(k_Columns * (k_Tile + k_Gap) + k_Gap, rows * (k_Tile + k_Gap) + k_Gap, {0.1f, 0.1f, 0.12f, 1});
  for (int n = 0; n < k_UiTextureCount; ++n) {
    const int x = k_Gap + (n % k_Columns) * (k_Tile + k_Gap), y = k_Gap + (n / k_Columns) * (k_Tile + k_Gap);
    Checkerboard(sheet, x, y, k_Tile);
    const std::optional<Image> image = ReadTga(base + UiTextureFile(n).substr(4));
    if (image) Blit(sheet, *image, x, y, k_Tile);
    char label[48];
    if (image)
      std::snprintf(label, sizeof label, "%d  %dx%d", n, image->Width(), image->Height());
    else
      std::snprintf(label, sizeof label, "%d missing", n);
    Label(sheet, label, x + 4.0f, y + k_Tile - 6.0f, 16.0f, image ? palette::k_White : palette::k_Orange);
  }
  return SavePng(sheet, out);
}

// Prints characters 32..255 of one font the way the game's printer does: a
// whole cell per glyph, starting half its advance after the pen.
void PrintFontRows(Image& sheet, const Image& atlas, const float (&widths)[256], const FontShape& shape, float scale,
                   int top) {
  const float cellW = shape.right - shape.left, cellH = shape.top - shape.bottom, advanceUnit = shape.advancePerWidth;
  const int cell = atlas.Width() / 16;
  for (int c = 32; c < 256; ++c) {
    if (c >= 127 && c < 160) continue;
    const int index = c < 127 ? c - 32 : c - 160 + 95;
    const int line = index / 32;
    float pen = 10;
    for (int k = line * 32; k < index; ++k) {
      const int code = k < 95 ? k + 32 : k - 95 + 160;
      pen += advanceUnit * widths[code] * scale;
    }
    const float w = advanceUnit * widths[c] * scale;
    const int x0 = int(pen + w / 2), y0 = top + int(line * (cellH * scale + 6));
    const int pw = int(cellW * scale), ph = int(cellH * scale);
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) {
        const int sx = (c % 16) * cell + x * cell / pw, sy = (c / 16) * cell + y * cell / ph;
        const Rgba& p = atlas.At(sx, sy);
        if (x0 + x < sheet.Width() && y0 + y < sheet.Height()) sheet.Over(x0 + x, y0 + y, p);
      }
  }
}

bool FontSheet(const std::string& base, const std::string& out) {
  Image sheet(1900, 1000, {0.16f, 0.18f, 0.22f, 1});
  const std::optional<Image> font1 = ReadTga(base + "/textures/tex08.tga");
  const std::optional<Image> font2 = ReadTga(base + "/textures/tex00.tga");
  Label(sheet, "font 1 (texture 8)", 10, 30, 20, palette::k_LightBlue);
  LoadFontWidths((base + "/font1.ini").c_str(), 1);
  LoadFontWidths((base + "/font2.ini").c_str(), 2);
  if (font1) PrintFontRows(sheet, *font1, g_Font1Widths, k_Font1Shape, 2.5f, 45);
  Label(sheet, "font 2 (texture 0)", 10, 435, 20, palette::k_LightBlue);
  if (font2) PrintFontRows(sheet, *font2, g_Font2Widths, k_Font2Shape, 0.85f, 450);
  return SavePng(sheet, out);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velocade_contactsheet BASE_FOLDER OUTPUT_PREFIX\n");
    return 2;
  }
  const std::string prefix = argv[2];
  const bool ok = TextureSheet(argv[1], prefix + "-textures.png") && FontSheet(argv[1], prefix + "-fonts.png");
  if (!ok) std::fprintf(stderr, "velocade_contactsheet: cannot write %s-*.png\n", argv[2]);
  return ok ? 0 : 1;
}
