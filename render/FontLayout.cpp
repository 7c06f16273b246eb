// Glyph cells, glyph placement, colour schemes and the print formatting.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "render/Font.h"

GlyphCell GlyphCellOf(unsigned char c) {
  GlyphCell cell;
  cell.column = c % 16;
  cell.row = c / 16;
  cell.u0 = cell.column / 16.0f;
  cell.u1 = cell.u0 + 0.0625f;
  // Rows count down from the top while t grows upward, so v is measured down from 1. Code 65 lies
  // in column 1, row 4: u runs from 0.0625 to 0.125 and v from 0.6875 to 0.75.
  cell.vTop = 1.0f - cell.row / 16.0f;
  cell.vBottom = cell.vTop - 0.0625f;
  return cell;
}

namespace {

// Copies the line at text into line (at most 127 characters; the rest of a
// longer line is passed over) without its line feed and carriage returns and
// moves text past it. False at the end of the text, with line empty.
bool TakeLine(const char*& text, char (&line)[128]) {
  size_t length = 0;
  if (*text == '\0') {
    line[0] = '\0';
    return false;
  }
  // The loop runs on to the line feed even when line is full, so an overlong line still counts as
  // one and the pairs of lines stay in step.
  for (; *text != '\0' && *text != '\n'; ++text)
    if (*text != '\r' && length < sizeof line - 1) line[length++] = *text;
  if (*text == '\n') ++text;
  line[length] = '\0';
  return true;
}

}  // namespace

void ParseFontWidths(const char* text, float maxWidth, float widths[256]) {
  char line[128];
  for (int c = 0; c < 256; ++c) {
    TakeLine(text, line);
    // At the end of the text TakeLine leaves the pointer on the terminator, so this and each later
    // entry become 0. A line without a leading number also gives 0.
    const float width = TakeLine(text, line) ? std::strtof(line, nullptr) : 0.0f;
    widths[c] = std::isnan(width) ? 0.0f : std::fmin(std::fmax(width, 0.0f), maxWidth);
  }
}

void FindBlankGlyphs(const uint8_t* rgba, int width, int height, int margin, bool blank[256]) {
  const bool wholeCells = width > 0 && height > 0 && width % 16 == 0 && height % 16 == 0;
  const int cellWidth = width / 16, cellHeight = height / 16;
  for (int c = 0; c < 256; ++c) {
    blank[c] = wholeCells;
    if (!wholeCells) continue;
    const GlyphCell cell = GlyphCellOf(static_cast<unsigned char>(c));
    const int x0 = std::max(0, cell.column * cellWidth - margin);
    const int x1 = std::min(width, (cell.column + 1) * cellWidth + margin);
    // Image rows start at the bottom, cell rows at the top. In an image 256 high the cells are 16
    // high, and cell row 0 starts at image row 240.
    const int firstRow = (15 - cell.row) * cellHeight;
    const int y0 = std::max(0, firstRow - margin), y1 = std::min(height, firstRow + cellHeight + margin);
    for (int y = y0; y < y1 && blank[c]; ++y)
      for (int x = x0; x < x1; ++x)
        if (rgba[(size_t(y) * width + x) * 4 + 3] != 0) {
          blank[c] = false;
          break;
        }
  }
}

std::vector<GlyphBox> PlaceGlyphs(const FontShape& shape, const float widths[256], float x,
                                  float y, std::string_view text) {
  std::vector<GlyphBox> boxes;
  boxes.reserve(text.size());
  float pen = x;
  float baseline = y + shape.baselineLift;
  for (char ch : text) {
    // A plain char may be signed; without the cast, codes above 127 would index before the table.
    float advance = shape.advancePerWidth * widths[static_cast<unsigned char>(ch)];
    // With font 1, a width of 1 and the pen at 100, the advance is 15: the quad spans 107.5 to
    // 124.5 and the next pen position is 115.
    float left = pen + advance / 2.0f;
    boxes.push_back({left + shape.left, baseline + shape.bottom, left + shape.right,
                     baseline + shape.top});
    pen += advance;
  }
  return boxes;
}

bool TextSchemeColor(int32_t font, int32_t scheme, float rgb[3]) {
  static constexpr float k_Font1Schemes[4][3] = {
      {0.85f, 0.85f, 0.85f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.75f, 0.0f}, {0.22f, 0.89f, 1.0f}};
  static constexpr float k_Font2Schemes[3][3] = {
      {1.0f, 0.75f, 0.0f}, {0.22f, 0.89f, 1.0f}, {0.95f, 0.95f, 0.95f}};
  const float* colour = nullptr;
  if (font == 1 && scheme >= 0 && scheme < 4) colour = k_Font1Schemes[scheme];
  if (font == 2 && scheme >= 0 && scheme < 3) colour = k_Font2Schemes[scheme];
  if (!colour) return false;
  for (int i = 0; i < 3; ++i) rgb[i] = colour[i];
  return true;
}

void FormatPrintTextV(PrintText& out, const char* format, va_list args) {
  int written = std::vsnprintf(out.text, sizeof out.text, format, args);
  if (written < 0) {
    out.text[0] = '\0';
    written = 0;
  }
  // vsnprintf returns the length the whole output would have had, not what it stored. An output of
  // 300 characters therefore gives length 255, matching the terminated text in the buffer.
  out.length = written < static_cast<int>(sizeof out.text) ? static_cast<size_t>(written)
                                                          : sizeof out.text - 1;
}

void FormatPrintText(PrintText& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatPrintTextV(out, format, args);
  va_end(args);
}
