// Text printed into a framebuffer lands where the glyph placement says.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Gl.h"
#include "core/UiTextures.h"
#include "platform/Platform.h"
#include "render/Font.h"

namespace {

// Prints "AB" through the game's font functions into an 800 x 600 framebuffer and compares the lit
// pixels with the places the text should take. The fixture puts a plain white texture into the
// font's slot of g_UiTextures, so a glyph shows up as a solid rectangle in the scheme's colour. A
// test that draws builds the font's lists, sets the text globals, prints, and lets ReadLitArea
// find the bounds and check the colour. Rotations and table entries outlive a test, so they are
// put back.
constexpr int k_Width = 800, k_Height = 600;

class FontDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlatformCreateTestGlContext(k_Width, k_Height)) << "no GL context";
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, k_Width, k_Height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, k_Width, k_Height);
    glClearColor(0, 0, 0, 0);
    // A new renderbuffer holds undefined values, and ReadLitArea counts any red above 0 as lit.
    glClear(GL_COLOR_BUFFER_BIT);

    // An opaque white atlas, so every cell draws in the scheme's colour.
    std::vector<unsigned char> white(16 * 16 * 4, 255);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    g_UiTextures[8].id = atlas_;
    glEnable(GL_TEXTURE_2D);
    for (float& w : g_Font1Widths) w = 1.0f;
  }

  void TearDown() override {
    // gtest runs TearDown even after a fatal failure in SetUp; with no framebuffer there may be no
    // context to call GL in.
    if (!framebuffer_) return;
    DeleteFont1();
    // The table lets go of the texture before its name is deleted, so it does not keep a dead
    // name.
    g_UiTextures[8].id = Texture::k_NoTexture;
    for (float& w : g_Font1Widths) w = 0.0f;
    glDeleteTextures(1, &atlas_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
  }

  GLuint framebuffer_ = 0, colour_ = 0, atlas_ = 0;
};

struct LitArea {
  // The bounds start inside out, so the first lit pixel sets all four; with none lit, count stays
  // 0.
  int count = 0, minX = k_Width, maxX = -1, minY = k_Height, maxY = -1;
};

LitArea ReadLitArea(int expectRed) {
  std::vector<unsigned char> pixels(k_Width * k_Height * 4);
  glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  LitArea area;
  for (int y = 0; y < k_Height; ++y)
    for (int x = 0; x < k_Width; ++x) {
      const unsigned char* p = &pixels[(y * k_Width + x) * 4];
      if (p[0] == 0) continue;
      ++area.count;
      area.minX = std::min(area.minX, x), area.maxX = std::max(area.maxX, x);
      area.minY = std::min(area.minY, y), area.maxY = std::max(area.maxY, y);
      // Overlapping cells must have the same red as single ones, so the second glyph may not add
      // its light to the first.
      EXPECT_NEAR(p[0], expectRed, 2) << "at " << x << "," << y;
    }
  return area;
}

}  // namespace

TEST_F(FontDrawTest, AbLandsInsideItsGlyphBoxes) {
  BuildFont1();
  ASSERT_TRUE(FontBuilt(1));
  g_TextColor = 0;
  g_TextAlpha = 1.0f;
  PrintFont1(100.0f, 200.0f, "%s", "AB");

  LitArea lit = ReadLitArea(217);  // the grey of scheme 0
  std::vector<GlyphBox> boxes = PlaceGlyphs(k_Font1Shape, g_Font1Widths, 100, 200, "AB");
  ASSERT_GT(lit.count, 0);
  // Pixel centres inside the union of the two cells, and the union filled:
  // the cells overlap, so together they make one span.
  EXPECT_GE(lit.minX + 0.5f, boxes[0].x0);
  EXPECT_LE(lit.maxX + 0.5f, boxes[1].x1);
  EXPECT_GE(lit.minY + 0.5f, boxes[0].y0);
  EXPECT_LE(lit.maxY + 0.5f, boxes[0].y1);
  EXPECT_LE(boxes[0].x0, lit.minX + 1.5f);
  EXPECT_GE(boxes[1].x1, lit.maxX - 0.5f);
  EXPECT_EQ(lit.count, (lit.maxX - lit.minX + 1) * (lit.maxY - lit.minY + 1));

  GLint depth = 0, mode = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  // 1 is the depth of a stack with nothing pushed: printing must pop what it pushes.
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The pre-rotation turns the position about the interface origin, the
// rotation turns the text about its start; the font-2 row has no baseline lift.
TEST_F(FontDrawTest, RotationsTurnPositionAndText) {
  for (float& w : g_Font2Widths) w = 1.0f;
  BuildFont1();
  BuildFont2();
  g_UiTextures[0].id = atlas_;
  const struct {
    int font;
    float preRotation, rotation, x, y;
    float x0, y0, x1, y1;  // where "AB" must land
    int red;               // scheme 2: orange in font 1, near white in font 2
  } cases[] = {
      {1, 0, 90, 100, 200, 80, 204.5f, 103, 236.5f, 255},
      {1, 90, -90, 300, -400, 410.5f, 297, 442.5f, 320, 255},
      {2, 0, 0, 100, 200, 113.5f, 200, 200.5f, 260, 242},
  };
  // In row 2 the numbers fit font 1 moving the start by -3 in y, so (300, -403) turned by 90 is
  // (403, 300). The turns of 90 and -90 cancel, so the text lies upright, from 7.5 to 39.5 past
  // its start: x 410.5 to 442.5. Row 1 starts at (100, 197), and the same 7.5 now runs upwards, to
  // y 204.5.
  for (const auto& c : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    g_TextColor = 2;
    g_TextPreRotation = c.preRotation;
    g_TextRotation = c.rotation;
    if (c.font == 1)
      PrintFont1(c.x, c.y, "AB");
    else
      PrintFont2(c.x, c.y, "AB");
    LitArea lit = ReadLitArea(c.red);
    EXPECT_NEAR(lit.minX, c.x0, 1.0f) << c.font << " " << c.rotation;
    EXPECT_NEAR(lit.maxX + 1, c.x1, 1.0f) << c.font << " " << c.rotation;
    EXPECT_NEAR(lit.minY, c.y0, 1.0f) << c.font << " " << c.rotation;
    EXPECT_NEAR(lit.maxY + 1, c.y1, 1.0f) << c.font << " " << c.rotation;
  }
  // Other tests print without setting the rotations, so they must find 0.
  g_TextPreRotation = g_TextRotation = 0.0f;
  g_UiTextures[0].id = Texture::k_NoTexture;
  DeleteFont2();
  for (float& w : g_Font2Widths) w = 0.0f;
}

TEST_F(FontDrawTest, NullFormatAndUnbuiltFontDrawNothing) {
  PrintFont1(100.0f, 200.0f, "%s", "AB");  // lists not built
  PrintFont1(100.0f, 200.0f, nullptr);
  std::vector<unsigned char> pixels(k_Width * k_Height * 4);
  glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Every byte has to be 0, alpha included, as the clear colour left it.
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), long(pixels.size()));
}
