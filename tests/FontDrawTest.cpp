// Text printed into a framebuffer lands where the glyph placement says.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Gl.h"
#include "core/PendingParts.h"
#include "platform/Platform.h"
#include "render/Font.h"

namespace {

constexpr int k_Width = 800, k_Height = 600;

class FontDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!PlatformCreateTestGlContext(k_Width, k_Height)) GTEST_SKIP() << "no GL context";
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, k_Width, k_Height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, k_Width, k_Height);
    glClearColor(0, 0, 0, 0);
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
    if (!framebuffer_) return;
    DeleteFont1();
    g_UiTextures[8].id = 0xFFFFFFFF;
    for (float& w : g_Font1Widths) w = 0.0f;
    glDeleteTextures(1, &atlas_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
  }

  GLuint framebuffer_ = 0, colour_ = 0, atlas_ = 0;
};

}  // namespace

TEST_F(FontDrawTest, TextLandsInsideItsGlyphBoxes) {
  BuildFont1();
  ASSERT_NE(g_Font1Lists, 0u);
  g_TextColor = 0;
  g_TextAlpha = 1.0f;
  PrintFont1(100.0f, 200.0f, "%s", "AB");

  std::vector<unsigned char> pixels(k_Width * k_Height * 4);
  glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::vector<GlyphBox> boxes = PlaceGlyphs(k_Font1Shape, g_Font1Widths, 100, 200, "AB");
  int lit = 0, minX = k_Width, maxX = -1, minY = k_Height, maxY = -1;
  for (int y = 0; y < k_Height; ++y)
    for (int x = 0; x < k_Width; ++x) {
      const unsigned char* p = &pixels[(y * k_Width + x) * 4];
      if (p[0] == 0) continue;
      ++lit;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      EXPECT_NEAR(p[0], 217, 2) << "grey of scheme 0 at " << x << "," << y;
    }
  ASSERT_GT(lit, 0);
  // Pixel centres inside the union of the two cells.
  EXPECT_GE(minX + 0.5f, boxes[0].x0);
  EXPECT_LE(maxX + 0.5f, boxes[1].x1);
  EXPECT_GE(minY + 0.5f, boxes[0].y0);
  EXPECT_LE(maxY + 0.5f, boxes[0].y1);
  EXPECT_LE(boxes[0].x0, minX + 1.5f) << "the A cell begins where it should";
  EXPECT_GE(boxes[1].x1, maxX - 0.5f) << "the B cell ends where it should";
  EXPECT_EQ(lit, (maxX - minX + 1) * (maxY - minY + 1)) << "two overlapping cells fill one span";

  GLint depth = 0, mode = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FontDrawTest, NullFormatAndUnbuiltFontDrawNothing) {
  PrintFont1(100.0f, 200.0f, "%s", "AB");  // lists not built
  PrintFont1(100.0f, 200.0f, nullptr);
  std::vector<unsigned char> pixels(k_Width * k_Height * 4);
  glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), long(pixels.size()));
}
