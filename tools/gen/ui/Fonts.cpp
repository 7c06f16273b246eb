// The two bitmap fonts: 16 x 16 glyph atlases (white glyphs, coverage in
// alpha, row 0 at the top) and their width files. The printing code draws
// each glyph as a whole cell starting half its advance after the pen and moves
// the pen by 15 (font 1) or 27 (font 2) units times the width factor, so each
// glyph sits centred in its cell and the factor is its advance in those units.
#include <stb_truetype.h>

#include <cstdio>

#include "tools/datawrite/Bytes.h"
#include "tools/gen/Generate.h"
#include "tools/gen/common/Text.h"

namespace {
struct FontSpec {
  int texture;          // interface texture of the atlas
  const char* widthFile;
  FontFace face;
  int atlasSize;        // pixels
  float cellWidth;      // units the printer draws one cell as
  float cellHeight;
  float advanceUnit;    // units per width factor
  float em;             // units
  float baseline;       // units above the cell's bottom
  float spaceOfDigit;   // the space's advance as a share of a digit's
  bool digitColon;      // colon as wide as a digit, so clock columns line up
  float squeeze;        // horizontal scale of the face's shapes and advances
};

// Font 1 is the small text face; its clocks are printed as separate pieces
// padded with spaces, which line up when a space is half a digit and the colon
// a whole one. The screens lay out their questions and labels for a narrow
// face: the condensed face drawn at 0.8 of its width keeps the longest
// (the new show's warning, the quit question) inside their plates at the
// face's full height. Font 2 is the large title face.
constexpr FontSpec k_Fonts[] = {
    {8, "/font1.ini", FontFace::CondensedBold, 512, 17.0f, 23.0f, 15.0f, 13.5f, 6.0f, 0.5f, true, 0.8f},
    {0, "/font2.ini", FontFace::SansBold, 1024, 60.0f, 60.0f, 27.0f, 32.0f, 22.0f, 0.7f, false, 1.0f},
};

bool Printable(int c) { return (c >= 32 && c <= 126) || c >= 160; }

float NaturalAdvance(const FontSpec& spec, int c) {
  const stbtt_fontinfo& font = LoadFace(spec.face);
  int advance, bearing;
  stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
  return advance * stbtt_ScaleForMappingEmToPixels(&font, 1.0f) * spec.em * spec.squeeze;
}

// The advance the printer moves by, in units.
float AdvanceUnits(const FontSpec& spec, int c) {
  const auto advanceOf = [&](int code) { return NaturalAdvance(spec, code); };
  if (c == ' ') return advanceOf('0') * spec.spaceOfDigit;
  if (c == ':' && spec.digitColon) return advanceOf('0');
  if (!Printable(c)) return advanceOf('0') * spec.spaceOfDigit;
  return advanceOf(c);
}

bool MakeFont(const std::string& base, const FontSpec& spec) {
  Image atlas(spec.atlasSize, spec.atlasSize, {1, 1, 1, 0});
  Mask mask(spec.atlasSize, spec.atlasSize);
  std::string widths;
  for (int c = 0; c < 256; ++c) {
    const float advance = AdvanceUnits(spec, c);
    if (Printable(c) && c != ' ') {
      // The cell's design space is widened by the squeeze, so the face drawn
      // at its own em comes out narrower once the game shows the cell.
      const Frame cell{(c % 16) * spec.atlasSize / 16, (c / 16) * spec.atlasSize / 16, spec.atlasSize / 16,
                       spec.atlasSize / 16, 0.0f, 0.0f, spec.cellWidth / spec.squeeze, spec.cellHeight};
      // The glyph's own advance box sits centred in the cell, so it is also
      // centred in the box the printer advances by; a widened colon keeps to
      // the left of its box, close to the minutes before it.
      const std::string text(1, static_cast<char>(c));
      const float pen = advance > NaturalAdvance(spec, c) ? (spec.cellWidth - advance) * 0.5f
                                                          : (spec.cellWidth - NaturalAdvance(spec, c)) * 0.5f;
      DrawText(mask, cell, spec.face, text, {pen / spec.squeeze, spec.baseline}, spec.em);
    }
    char entry[96];
    std::snprintf(entry, sizeof entry, "char %d\n%.5f\n", c, advance / spec.advanceUnit);
    widths += entry;
  }
  for (int y = 0; y < spec.atlasSize; ++y)
    for (int x = 0; x < spec.atlasSize; ++x) atlas.At(x, y).a = mask.At(x, y);
  return SaveTga(atlas, UiTexturePath(base, spec.texture)) &&
         WriteFileBytes(base + spec.widthFile, std::vector<uint8_t>(widths.begin(), widths.end()));
}
}  // namespace

bool MakeFonts(const std::string& base) {
  for (const FontSpec& spec : k_Fonts)
    if (!MakeFont(base, spec)) return false;
  return true;
}
