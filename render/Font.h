// The two bitmap fonts and text printing in the 800 x 600 interface space.
// Font 1 is the small one (atlas g_UiTextures[8]), font 2 the large one for
// titles and big numbers (atlas g_UiTextures[0]). Each atlas is a 16 x 16
// grid of glyph cells, and each font has 256 glyph widths from a width file,
// taken when the font is built, as are the glyphs with no ink to draw (the
// space). A print is one batch of quads.
//
// Threads: main thread only. The text state below is set by each caller right
// before its print.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Gl.h"

extern float g_Font1Widths[256];
extern float g_Font2Widths[256];

extern int32_t g_TextColor;       // colour scheme of the next print
extern float g_TextAlpha;         // 1 at start; the front end sets its fade
extern float g_TextPreRotation;   // degrees about z before moving to the text position
extern float g_TextRotation;      // degrees about z after, turning the text about its start

// ---- Files --------------------------------------------------------------------

// Fills font 1's or font 2's widths from a width file (ParseFontWidths). A
// file that cannot be opened or is larger than any width file leaves the
// table as it was.
void LoadFontWidths(const char* path, int32_t font);

// ---- Building and printing ------------------------------------------------------

// Build after the width files are loaded (a print uses the widths of the
// last build); delete at shutdown. A font not built prints nothing.
void BuildFont1();
void BuildFont2();
void DeleteFont1();
void DeleteFont2();
bool FontBuilt(int32_t font);  // font 1 or 2

// Formats like printf (at most 255 characters are drawn) and draws at (x, y)
// of the interface space. A null format draws nothing. Outside text goes in
// as an argument ("%s"), never as the format. Leaves the depth test off, the
// atlas bound and the matrix mode at model-view; 2D texturing must be on.
void PrintFont1(float x, float y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintFont2(float x, float y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// ---- Layout, without GL ---------------------------------------------------------

// The shape of one font: the advance per width factor, the glyph quad relative
// to the pen, and the lift of the baseline from the print position.
struct FontShape {
  float advancePerWidth;
  float left, bottom, right, top;
  float baselineLift;
};
inline constexpr FontShape k_Font1Shape = {15.0f, 0.0f, -3.0f, 17.0f, 20.0f, -3.0f};
inline constexpr FontShape k_Font2Shape = {27.0f, 0.0f, 0.0f, 60.0f, 60.0f, 0.0f};

// The widths a width file may give a glyph of the font: from 0 (the next
// glyph on top of this one) to the advance of one whole cell, so no number in
// a file can move the pen further or backwards.
inline float MaxFontWidth(const FontShape& shape) { return (shape.right - shape.left) / shape.advancePerWidth; }

// Reads the 256 entries of a width file's text: each a free-text line and a
// line with the width factor. Lines longer than 127 characters are cut there,
// carriage returns are dropped, entries past the end of the text become 0,
// and a width that is no number within 0..maxWidth is brought into it (not a
// number: 0).
void ParseFontWidths(const char* text, float maxWidth, float widths[256]);

// The glyphs a print leaves out, as a quad of alpha 0 blends to nothing: those
// whose cell and `margin` texels around it are wholly transparent in the
// atlas image (width x height RGBA texels, rows from t = 0 up as GL reads
// them back). A margin of 2^L texels keeps every filter of the mip levels up
// to L off ink. An image whose sides are not whole cells has no blank glyph.
void FindBlankGlyphs(const uint8_t* rgba, int width, int height, int margin, bool blank[256]);

// Where glyph c lies in its atlas: column c mod 16, row c div 16 from the top.
struct GlyphCell {
  int column, row;
  float u0, u1, vBottom, vTop;
};
GlyphCell GlyphCellOf(unsigned char c);

struct GlyphBox {
  float x0, y0, x1, y1;
};
// The quads text printed at (x, y) covers, before the rotations: each glyph a
// full cell starting half its advance after the pen, the pen moving on by
// the whole advance.
std::vector<GlyphBox> PlaceGlyphs(const FontShape& shape, const float widths[256], float x,
                                  float y, std::string_view text);

// The colour of scheme `scheme` for font 1 or 2; false when the scheme has
// none and the current GL colour stays.
bool TextSchemeColor(int32_t font, int32_t scheme, float rgb[3]);

// Text as the printers draw it: the formatted output cut to 255 characters.
struct PrintText {
  char text[256];
  size_t length;
};
void FormatPrintTextV(PrintText& out, const char* format, va_list args);
void FormatPrintText(PrintText& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
