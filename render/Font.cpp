// Display lists of the two fonts and the printing through them.
#include "render/Font.h"

#include "core/UiTextures.h"

float g_Font1Widths[256];
float g_Font2Widths[256];
GLuint g_Font1Lists = 0;
GLuint g_Font2Lists = 0;
int32_t g_TextColor = 0;
float g_TextAlpha = 1.0f;
float g_TextPreRotation = 0.0f;
float g_TextRotation = 0.0f;

namespace {

constexpr int k_Font1Atlas = 8;
constexpr int k_Font2Atlas = 0;

// One glyph per list: half the advance, the cell, the other half, so the
// next glyph starts where this one's advance ends.
GLuint BuildLists(const FontShape& shape, const float widths[256]) {
  GLuint first = glGenLists(256);
  if (!first) return 0;
  for (int c = 0; c < 256; ++c) {
    GlyphCell cell = GlyphCellOf(static_cast<unsigned char>(c));
    float halfAdvance = shape.advancePerWidth * widths[c] / 2.0f;
    glNewList(first + c, GL_COMPILE);
    glTranslatef(halfAdvance, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(cell.u0, cell.vBottom);
    glVertex2f(shape.left, shape.bottom);
    glTexCoord2f(cell.u1, cell.vBottom);
    glVertex2f(shape.right, shape.bottom);
    glTexCoord2f(cell.u1, cell.vTop);
    glVertex2f(shape.right, shape.top);
    glTexCoord2f(cell.u0, cell.vTop);
    glVertex2f(shape.left, shape.top);
    glEnd();
    glTranslatef(halfAdvance, 0.0f, 0.0f);
    glEndList();
  }
  return first;
}

void DeleteLists(GLuint& first) {
  if (first) glDeleteLists(first, 256);
  first = 0;
}

void Print(int32_t font, float x, float y, const char* format, va_list args) {
  GLuint lists = font == 1 ? g_Font1Lists : g_Font2Lists;
  const FontShape& shape = font == 1 ? k_Font1Shape : k_Font2Shape;
  const Texture& atlas = g_UiTextures[font == 1 ? k_Font1Atlas : k_Font2Atlas];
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
  if (lists) {
    glListBase(lists);
    glCallLists(static_cast<GLsizei>(text.length), GL_UNSIGNED_BYTE, text.text);
    glListBase(0);
  }
  glDisable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace

void BuildFont1() {
  DeleteLists(g_Font1Lists);
  g_Font1Lists = BuildLists(k_Font1Shape, g_Font1Widths);
}

void BuildFont2() {
  DeleteLists(g_Font2Lists);
  g_Font2Lists = BuildLists(k_Font2Shape, g_Font2Widths);
}

void DeleteFont1() { DeleteLists(g_Font1Lists); }
void DeleteFont2() { DeleteLists(g_Font2Lists); }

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
