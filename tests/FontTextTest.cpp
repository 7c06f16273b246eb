// Font widths, glyph placement, colour schemes and the text files, without a window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "render/Font.h"
#include "render/TextFile.h"
#include "tests/support/TestFiles.h"

namespace {

// Exercises the text code without a GL context. Width files are written to a temporary folder,
// loaded and compared entry by entry, while glyph cells, blank glyphs, placement, scheme colours,
// formatting and text files are checked by calling their functions directly. The global tables
// g_Font1Widths and g_Font2Widths outlive each test, so those that load into them also set them to
// zero, and loading tests must keep doing so.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Entries first..count-1 with width (c + 1) / 250 and a free-text line per entry.
std::string WidthFile(int count, const std::string& eol = "\n", int first = 0) {
  // A multiple of 1/250 has at most three decimals, so the six that std::to_string prints lose
  // nothing: entry 9 is written as 0.040000 and entry 255 as 1.024000.
  std::string text;
  for (int c = first; c < count; ++c)
    text += "char " + std::to_string(c) + eol + std::to_string((c + 1) / 250.0) + eol;
  return text;
}

}  // namespace

TEST(FontWidths, Files) {
  const struct {
    const char* name;
    std::string text;
    float expect[4];  // entries 0, 9, 10, 255; -1 for "as before the load"
  } cases[] = {
      {"full", WidthFile(256), {0.004f, 0.04f, 0.044f, 1.024f}},
      {"crlf", WidthFile(256, "\r\n"), {0.004f, 0.04f, 0.044f, 1.024f}},
      {"short", WidthFile(10), {0.004f, 0.04f, 0.0f, 0.0f}},
      {"short without last newline", WidthFile(10).substr(0, WidthFile(10).size() - 1),
       {0.004f, 0.04f, 0.0f, 0.0f}},
      {"overlong free text", std::string(300, 'x') + "\n0.5\n" + WidthFile(256, "\n", 1),
       {0.5f, 0.04f, 0.044f, 1.024f}},
      {"larger than any width file", WidthFile(256) + std::string(k_MaxTextFileBytes, '\n'), {-1, -1, -1, -1}},
      {"missing", "", {-1, -1, -1, -1}},
  };
  // Entries 9 and 10 lie on either side of the end of the ten-entry file: 9 still reads 10 / 250 =
  // 0.04, while 10 has no line and must become 0.
  const int entries[4] = {0, 9, 10, 255};
  for (const auto& c : cases) {
    TempFolder folder;
    std::string path = folder.File("font1.ini");
    if (std::string(c.name) != "missing") WriteText(path, c.text);
    // No case's file holds a 7, so an entry that still reads 7 was not written, and one that reads
    // 0 was cleared by the load.
    for (float& w : g_Font1Widths) w = 7.0f;
    LoadFontWidths(path.c_str(), 1);
    for (int i = 0; i < 4; ++i) {
      // The missing file and the one longer than k_MaxTextFileBytes must leave the whole table
      // alone, so their -1 becomes the 7 filled in above. A short file is different: it loads, and
      // its absent entries turn to 0.
      float expected = c.expect[i] < 0 ? 7.0f : c.expect[i];
      EXPECT_FLOAT_EQ(g_Font1Widths[entries[i]], expected) << c.name << " entry " << entries[i];
    }
  }
  for (float& w : g_Font1Widths) w = 0.0f;
}

TEST(FontWidths, FontNumberSelectsTheTable) {
  TempFolder folder;
  WriteText(folder.File("font2.ini"), WidthFile(256));
  for (float& w : g_Font1Widths) w = 0.0f;
  LoadFontWidths(folder.File("font2.ini").c_str(), 2);
  EXPECT_FLOAT_EQ(g_Font2Widths[255], 1.024f);
  EXPECT_FLOAT_EQ(g_Font1Widths[255], 0.0f);
  // There is no font 3. The number must not fall through to font 1, whose last entry would then
  // read 1.024 instead of 0.
  LoadFontWidths(folder.File("font2.ini").c_str(), 3);
  EXPECT_FLOAT_EQ(g_Font1Widths[255], 0.0f);
  for (float& w : g_Font2Widths) w = 0.0f;
}

// A width the file gives outside 0 .. one cell's advance would move the pen
// backwards or past the next cell: it is brought to the nearer end, and a
// text that is no number at all reads as 0.
TEST(FontWidths, WidthsOutsideACellAreBroughtIn) {
  // A font 1 glyph box is 17 wide and a width of 1 moves the pen by 15, so the largest width is 17
  // / 15, about 1.133. For font 2 it is 60 / 27, about 2.222, which is why 1.5 is cut in the first
  // font and kept in the second.
  const float font1Cell = 17.0f / 15.0f, font2Cell = 60.0f / 27.0f;
  EXPECT_FLOAT_EQ(MaxFontWidth(k_Font1Shape), font1Cell);
  EXPECT_FLOAT_EQ(MaxFontWidth(k_Font2Shape), font2Cell);
  const struct {
    const char* text;
    float font1, font2;
  } cases[] = {{"0.75", 0.75f, 0.75f},     {"1.5", font1Cell, 1.5f}, {"30", font1Cell, font2Cell},
               {"-0.5", 0.0f, 0.0f},       {"nan", 0.0f, 0.0f},     {"-nan", 0.0f, 0.0f},
               {"inf", font1Cell, font2Cell}, {"-inf", 0.0f, 0.0f}, {"1e999", font1Cell, font2Cell},
               {"wide", 0.0f, 0.0f}};
  for (const auto& c : cases) {
    // The text holds a single entry and the array starts uninitialised, so the 0 expected in
    // widths[1] shows that the parser fills the entries the text does not reach.
    const std::string text = std::string("A\n") + c.text + "\n";
    float widths[256];
    ParseFontWidths(text.c_str(), MaxFontWidth(k_Font1Shape), widths);
    EXPECT_FLOAT_EQ(widths[0], c.font1) << c.text;
    EXPECT_FLOAT_EQ(widths[1], 0.0f) << c.text;
    ParseFontWidths(text.c_str(), MaxFontWidth(k_Font2Shape), widths);
    EXPECT_FLOAT_EQ(widths[0], c.font2) << c.text;
  }
}

// The build's generated width files read as the printer expects: letters
// advance, and nothing is wider than a cell.
TEST(FontWidths, GeneratedFiles) {
  // The paths are relative, so the test has to run from the folder that contains base.
  LoadFontWidths("base/font1.ini", 1);
  LoadFontWidths("base/font2.ini", 2);
  EXPECT_GT(g_Font1Widths['A'], 0.0f);
  EXPECT_GT(g_Font2Widths['7'], 0.0f);
  for (int c = 0; c < 256; ++c) {
    // The product is how far the pen moves for this character, and it may reach the right edge of
    // the glyph's box but not pass it.
    EXPECT_LE(k_Font1Shape.advancePerWidth * g_Font1Widths[c], k_Font1Shape.right) << c;
    EXPECT_LE(k_Font2Shape.advancePerWidth * g_Font2Widths[c], k_Font2Shape.right) << c;
  }
  for (float& w : g_Font1Widths) w = 0.0f;
  for (float& w : g_Font2Widths) w = 0.0f;
}

TEST(FontLayout, GlyphCells) {
  const struct {
    unsigned char c;
    int column, row;
    float u0, vTop;
  } cases[] = {{0, 0, 0, 0.0f, 1.0f}, {200, 8, 12, 0.5f, 0.25f}, {255, 15, 15, 0.9375f, 0.0625f},
               {'A', 1, 4, 0.0625f, 0.75f}};
  for (const auto& c : cases) {
    // The atlas is a 16 by 16 grid read row by row, with v falling as the row grows. Character 200
    // is 12 * 16 + 8, so it has column 8 and row 12, u0 = 8 / 16 = 0.5 and vTop = 1 - 12 / 16 =
    // 0.25.
    GlyphCell cell = GlyphCellOf(c.c);
    EXPECT_EQ(cell.column, c.column) << int(c.c);
    EXPECT_EQ(cell.row, c.row) << int(c.c);
    EXPECT_FLOAT_EQ(cell.u0, c.u0) << int(c.c);
    EXPECT_FLOAT_EQ(cell.u1, c.u0 + 0.0625f) << int(c.c);
    EXPECT_FLOAT_EQ(cell.vTop, c.vTop) << int(c.c);
    EXPECT_FLOAT_EQ(cell.vBottom, c.vTop - 0.0625f) << int(c.c);
  }
}

TEST(FontLayout, BlankGlyphsAreThoseWithNoInkWithinTheMargin) {
  // An atlas of 8 x 8 texel cells, empty but for one inked texel per case,
  // the rows from t = 0 up: glyph row r lies in texel rows (15 - r) * 8 on.
  constexpr int k_Size = 128;
  // Gives the atlas texel at an offset inside a glyph's cell. 'A' is in column 1 and row 4, so
  // at('A', 3, 3) is x = 8 + 3 = 11 and y = 11 * 8 + 3 = 91.
  auto at = [](unsigned char glyph, int dx, int dy) {
    const GlyphCell cell = GlyphCellOf(glyph);
    return std::pair<int, int>(cell.column * 8 + dx, (15 - cell.row) * 8 + dy);
  };
  const struct {
    std::pair<int, int> ink;
    unsigned char inked, beside;  // the glyph holding the ink, and its neighbour
    bool besideBlank;
  } cases[] = {
      {at('A', 3, 3), 'A', 'B', true},   // well inside its cell
      {at('A', 7, 3), 'A', 'B', false},  // at the right edge, within B's margin of 2
      {at('A', 5, 3), 'A', 'B', true},   // 3 texels from B's cell
      {at('A', 3, 0), 'A', 'Q', false},  // at the bottom edge: the glyph row below
      {at(' ', 3, 7), ' ', 16, false},   // at the top edge: the glyph row above
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> atlas(size_t(k_Size) * k_Size * 4, 0);
    // Texels are four bytes with alpha last, hence the + 3. The value 1 is the smallest alpha
    // above zero, so even the faintest texel has to count as ink.
    atlas[(size_t(c.ink.second) * k_Size + c.ink.first) * 4 + 3] = 1;
    bool blank[256];
    FindBlankGlyphs(atlas.data(), k_Size, k_Size, 2, blank);
    EXPECT_FALSE(blank[c.inked]) << int(c.inked);
    EXPECT_EQ(blank[c.beside], c.besideBlank) << int(c.inked) << " beside " << int(c.beside);
    // 'Z' is in column 10 and row 5, well away from the ink of each case, so it stays blank
    // throughout.
    EXPECT_TRUE(blank['Z']);
  }
  // Colour without alpha is no ink; an atlas of no whole cells has no blank glyph.
  std::vector<uint8_t> colourOnly(size_t(k_Size) * k_Size * 4, 255);
  for (size_t i = 3; i < colourOnly.size(); i += 4) colourOnly[i] = 0;
  bool blank[256];
  FindBlankGlyphs(colourOnly.data(), k_Size, k_Size, 2, blank);
  EXPECT_TRUE(blank[' '] && blank['A'] && blank[255]);
  // 100 texels do not divide into 16 cells. The space was blank after the call before, so this
  // call must overwrite the entry and not just return early.
  FindBlankGlyphs(colourOnly.data(), 100, 100, 2, blank);
  EXPECT_FALSE(blank[' ']);
}

TEST(FontLayout, GlyphPlacement) {
  float ones[256], zeros[256] = {};
  for (float& w : ones) w = 1.0f;
  const struct {
    const char* name;
    const FontShape* shape;
    const float* widths;
    float x, y;
    GlyphBox first, second;
  } cases[] = {
      {"font 1", &k_Font1Shape, ones, 100, 200, {107.5f, 194, 124.5f, 217}, {122.5f, 194, 139.5f, 217}},
      {"font 2", &k_Font2Shape, ones, 0, 0, {13.5f, 0, 73.5f, 60}, {40.5f, 0, 100.5f, 60}},
      {"no widths", &k_Font1Shape, zeros, 100, 200, {100, 194, 117, 217}, {100, 194, 117, 217}},
  };
  for (const auto& c : cases) {
    // With widths of 1, font 1 steps by 15 and the first box starts half a step in: 100 + 7.5 =
    // 107.5, then 122.5 for the second. With zero widths the pen never moves and both boxes
    // coincide.
    std::vector<GlyphBox> boxes = PlaceGlyphs(*c.shape, c.widths, c.x, c.y, "AB");
    // Stops the test here on a wrong count, because the loop below indexes two boxes.
    ASSERT_EQ(boxes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const GlyphBox& want = i == 0 ? c.first : c.second;
      EXPECT_FLOAT_EQ(boxes[i].x0, want.x0) << c.name << i;
      EXPECT_FLOAT_EQ(boxes[i].y0, want.y0) << c.name << i;
      EXPECT_FLOAT_EQ(boxes[i].x1, want.x1) << c.name << i;
      EXPECT_FLOAT_EQ(boxes[i].y1, want.y1) << c.name << i;
    }
  }
}

TEST(FontLayout, ColourSchemes) {
  const struct {
    int font, scheme;
    bool has;
    float r, g, b;
  } cases[] = {{1, 0, true, 0.85f, 0.85f, 0.85f}, {1, 1, true, 0, 0, 0},
               {1, 2, true, 1, 0.75f, 0},         {1, 3, true, 0.22f, 0.89f, 1},
               {1, 4, false, 0, 0, 0},            {1, -1, false, 0, 0, 0},
               {2, 0, true, 1, 0.75f, 0},         {2, 1, true, 0.22f, 0.89f, 1},
               {2, 2, true, 0.95f, 0.95f, 0.95f}, {2, 3, false, 0, 0, 0}};
  for (const auto& c : cases) {
    // -1 is no colour component, so a scheme reported as present without its colour being written
    // fails the checks below.
    float rgb[3] = {-1, -1, -1};
    // Scheme numbers belong to a font: scheme 2 of font 1 and scheme 0 of font 2 give the same
    // colour.
    ASSERT_EQ(TextSchemeColor(c.font, c.scheme, rgb), c.has) << c.font << "/" << c.scheme;
    if (!c.has) continue;
    EXPECT_FLOAT_EQ(rgb[0], c.r);
    EXPECT_FLOAT_EQ(rgb[1], c.g);
    EXPECT_FLOAT_EQ(rgb[2], c.b);
  }
}

TEST(FontLayout, FormattedTextIsCutAt255) {
  std::string longText(300, 'x');
  // Marks the last character that fits, so a cut one place too early shows up in the comparison as
  // well as in the length.
  longText[254] = 'y';
  PrintText text;
  FormatPrintText(text, "%s", longText.c_str());
  EXPECT_EQ(text.length, 255u);
  EXPECT_EQ(std::string(text.text), longText.substr(0, 255));
  // The same PrintText is used again, so the shorter text must replace both the characters and the
  // length of the longer one.
  FormatPrintText(text, "Lap %d/%d", 2, 4);
  EXPECT_EQ(std::string(text.text, text.length), "Lap 2/4");
}

TEST(TextFile, Contents) {
  const struct {
    const char* name;
    const char* text;
    const char* expect;  // null: no file
  } cases[] = {{"empty", "", ""},
               {"crlf", "void main()\r\n{\r\n}\r\n", "void main()\n{\n}\n"},
               {"lone carriage return kept", "a\rb", "a\rb"},
               {"missing", nullptr, nullptr}};
  for (const auto& c : cases) {
    TempFolder folder;
    std::string path = folder.File("shader.glsl");
    if (c.text) WriteText(path, c.text);
    std::unique_ptr<char[]> text = LoadTextFile(path.c_str());
    // A missing file gives a null pointer, whereas an empty file gives a buffer holding an empty
    // string. Callers can tell the two apart only by the pointer.
    if (!c.expect) {
      EXPECT_EQ(text, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_STREQ(text.get(), c.expect) << c.name;
  }
  std::string big(k_MaxTextFileBytes, 'q');
  TempFolder folder;
  WriteText(folder.File("big.glsl"), big);
  // The cap is inclusive: a file of exactly k_MaxTextFileBytes loads whole. The returned buffer is
  // a temporary that lives until the end of this expression, long enough for std::string to copy
  // it.
  EXPECT_EQ(std::string(LoadTextFile(folder.File("big.glsl").c_str()).get()), big);
  WriteText(folder.File("big.glsl"), big + "q");
  EXPECT_EQ(LoadTextFile(folder.File("big.glsl").c_str()), nullptr) << "one byte over the cap";
}
