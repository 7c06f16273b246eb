// The two fonts as built and the printing with them.
#include "render/Font.h"

#include <algorithm>
#include <vector>

#include "core/UiTextures.h"

float g_Font1Widths[256];
float g_Font2Widths[256];
int32_t g_TextColor = 0;
float g_TextAlpha = 1.0f;
float g_TextPreRotation = 0.0f;
float g_TextRotation = 0.0f;

namespace {

constexpr int k_Font1Atlas = 8;
constexpr int k_Font2Atlas = 0;

// Texels around a glyph cell that must be transparent too before its quad is
// left out: up to mip level 3, so glyphs drawn down to an eighth of their
// cell, no filter reaches a neighbour's ink.
constexpr int k_BlankGlyphMargin = 8;

// A built font: each glyph's half advance as it was when the font was built,
// and whether its cell is blank in the atlas. A glyph lies half its advance
// after the pen, which then moves on by the whole advance.
struct BuiltFont {
  bool built = false;
  float halfAdvance[256] = {};
  bool blank[256] = {};
};

BuiltFont g_BuiltFonts[2];

BuiltFont& BuiltFontOf(int32_t font) { return g_BuiltFonts[font == 1 ? 0 : 1]; }

const Texture& AtlasOf(int32_t font) { return g_UiTextures[font == 1 ? k_Font1Atlas : k_Font2Atlas]; }

// The atlas as GL holds it; without an atlas every glyph is drawn, as a plain cell.
void FindBlankCells(const Texture& atlas, bool blank[256]) {
  std::fill(blank, blank + 256, false);
  if (atlas.id == Texture::k_NoTexture) return;
  GLint bound = 0, width = 0, height = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, atlas.id);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  if (width > 0 && height > 0) {
    std::vector<uint8_t> texels(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    FindBlankGlyphs(texels.data(), width, height, k_BlankGlyphMargin, blank);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void Build(int32_t font, const FontShape& shape, const float widths[256]) {
  BuiltFont& built = BuiltFontOf(font);
  for (int c = 0; c < 256; ++c) built.halfAdvance[c] = shape.advancePerWidth * widths[c] / 2.0f;
  FindBlankCells(AtlasOf(font), built.blank);
  built.built = true;
}

// The whole text as one batch of quads, pen positions along the text's x axis.
void DrawGlyphs(const BuiltFont& font, const FontShape& shape, const PrintText& text) {
  glBegin(GL_QUADS);
  float pen = 0.0f;
  for (size_t i = 0; i < text.length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text.text[i]);
    const GlyphCell cell = GlyphCellOf(c);
    pen += font.halfAdvance[c];
    if (font.blank[c]) {
      pen += font.halfAdvance[c];
      continue;
    }
    glTexCoord2f(cell.u0, cell.vBottom);
    glVertex2f(pen + shape.left, shape.bottom);
    glTexCoord2f(cell.u1, cell.vBottom);
    glVertex2f(pen + shape.right, shape.bottom);
    glTexCoord2f(cell.u1, cell.vTop);
    glVertex2f(pen + shape.right, shape.top);
    glTexCoord2f(cell.u0, cell.vTop);
    glVertex2f(pen + shape.left, shape.top);
    pen += font.halfAdvance[c];
  }
  glEnd();
}

void Print(int32_t font, float x, float y, const char* format, va_list args) {
  const BuiltFont& built = BuiltFontOf(font);
  const FontShape& shape = font == 1 ? k_Font1Shape : k_Font2Shape;
  const Texture& atlas = AtlasOf(font);
  PrintText text;
  FormatPrintTextV(text, format, args);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, 800.0, 0.0, 600.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(g_TextPreRotation, 0.0f, 0.0f, 1.0f);
  glTranslatef(x, y + shape.baselineLift, 0.0f);
  glRotatef(g_TextRotation, 0.0f, 0.0f, 1.0f);

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  float rgb[3];
  if (TextSchemeColor(font, g_TextColor, rgb)) glColor4f(rgb[0], rgb[1], rgb[2], g_TextAlpha);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A missing atlas draws untextured cells; name 0 keeps GL from making an
  // object of the "none" value.
  glBindTexture(GL_TEXTURE_2D, atlas.id == Texture::k_NoTexture ? 0 : atlas.id);
  if (built.built && text.length > 0) DrawGlyphs(built, shape, text);
  glDisable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace

void BuildFont1() { Build(1, k_Font1Shape, g_Font1Widths); }
void BuildFont2() { Build(2, k_Font2Shape, g_Font2Widths); }
void DeleteFont1() { BuiltFontOf(1).built = false; }
void DeleteFont2() { BuiltFontOf(2).built = false; }
bool FontBuilt(int32_t font) { return BuiltFontOf(font).built; }

void PrintFont1(float x, float y, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  Print(1, x, y, format, args);
  va_end(args);
}

void PrintFont2(float x, float y, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  Print(2, x, y, format, args);
  va_end(args);
}
