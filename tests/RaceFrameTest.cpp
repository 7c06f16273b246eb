// The race frame's post-processing on a real driver (llvmpipe under Xvfb): the
// bright pass and the glow blur spread a bright square's glow, the blur is
// the Gaussian of its weights texel for texel, the speed blur
// writes its target only when it is on, and the frame hands the GL state back
// as the next frame expects it. Also the bright pass's gamma, without GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Gl.h"
#include "core/Settings.h"
#include "core/ScreenId.h"
#include "platform/Platform.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "simulation/Collisions.h"
#include "tests/support/RaceRendererGl.h"

namespace {

TEST(HdrGamma, FollowsTheScreensThePulseAndTheFlash) {
  std::atomic<float> flash{0.0f};
  EXPECT_NEAR(HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 1.0f, flash, 1.0f), 0.2f, 1e-6f);
  EXPECT_NEAR(HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 0.0f, flash, 1.0f), 0.75f, 1e-6f);
  EXPECT_NEAR(HdrPassGamma(ScreenId::Garage, ScreenId::Garage, 1.0f, 1.0f, flash, 1.0f), 0.1f, 1e-6f);
  EXPECT_NEAR(HdrPassGamma(ScreenId::MainMenu, ScreenId::MainMenu, 0.0f, 0.0f, flash, 1.0f), 0.75f, 1e-6f);

  flash = 1.0f;
  EXPECT_NEAR(HdrPassGamma(ScreenId::Race, ScreenId::Finish, 0.0f, 0.0f, flash, 1.0f), 0.75f, 1e-6f);
  EXPECT_NEAR(HdrPassGamma(ScreenId::Pause, ScreenId::Pause, 0.0f, 0.0f, flash, 1.0f), 0.75f, 1e-6f);
  EXPECT_EQ(flash.load(), 1.0f);  // only race frames fade the flash

  EXPECT_NEAR(HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 0.0f, flash, 1.0f), 0.2f, 1e-6f);
  for (int i = 1; i < 100; ++i) HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 0.0f, flash, 1.0f);
  EXPECT_LT(flash.load(), 1e-5f);
  EXPECT_GE(flash.load(), 0.0f);
  for (int i = 0; i < 3; ++i) HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 0.0f, flash, 1.0f);
  EXPECT_EQ(flash.load(), 0.0f);
  EXPECT_NEAR(HdrPassGamma(ScreenId::Race, ScreenId::Race, 0.0f, 0.0f, flash, 1.0f), 0.75f, 1e-6f);
}

class RaceFrameGl : public RaceRendererGl {
 protected:
  void SetUp() override {
    motionBlur_ = g_MotionBlurOn;
    g_Screen = g_NextScreen = ScreenId::Race;
    g_CountdownPulse = 0.0f;
    g_ImpactFlash = 0.0f;
  }
  void TearDown() override {
    g_MotionBlurOn = motionBlur_;
    g_Screen = g_NextScreen = ScreenId::Title;
  }

  // Black with a white square over the middle of the screen, 300..500 x 200..400.
  static void PaintBrightSquare() {
    Fill(g_FinalSceneTex, 0.0f, 0.0f, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(300, 200, 200, 200);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    Release();
  }
  static void Fill(GLuint texture, float r, float g, float b) {
    Attach(texture);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  static void Attach(GLuint texture) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
  }
  static void Release() {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glClearColor(0, 0, 0, 0);
  }
  // The red channel of one texel of a rectangle texture.
  static float Red(GLuint texture, int x, int y) {
    Attach(texture);
    float rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, rgba);
    Release();
    return rgba[0];
  }

  int32_t motionBlur_ = 0;
};

TEST_F(RaceFrameGl, TheGlowSpreadsBeyondABrightSquare) {
  g_MotionBlurOn = 0;
  PaintBrightSquare();
  PostProcessRaceScene();
  // The square covers glow texels 96..160 x 64..128.
  float inside = Red(g_GlowTex, 128, 96);
  float beside = Red(g_GlowTex, 163, 96);
  float far = Red(g_GlowTex, 20, 20);
  EXPECT_GT(inside, 0.5f);
  EXPECT_GT(beside, 0.01f);
  EXPECT_LT(beside, inside);
  EXPECT_LT(far, 0.001f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Twice across and down through the blur's weights, edges clamped.
std::vector<float> BlurredOnTheCpu(std::vector<float> texels, int width, int height) {
  const float weights[] = {0.2270270270f, 0.1945945946f, 0.1216216216f, 0.0540540541f, 0.0162162162f};
  std::vector<float> out(texels.size());
  for (int pass = 0; pass < 4; ++pass) {
    const bool across = pass % 2 == 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int i) {
            const int tx = std::clamp(across ? x + i : x, 0, width - 1);
            const int ty = std::clamp(across ? y : y + i, 0, height - 1);
            return texels[(size_t(ty) * width + tx) * 4 + c];
          };
          float sum = at(0) * weights[0];
          for (int i = 1; i <= 4; ++i) sum += (at(i) + at(-i)) * weights[i];
          out[(size_t(y) * width + x) * 4 + c] = sum;
        }
    texels.swap(out);
  }
  return texels;
}

TEST_F(RaceFrameGl, TheGlowBlurIsItsGaussianTexelForTexel) {
  const int width = g_GlowTexWidth, height = g_GlowTexHeight;
  // Noise: a tap that strayed by a texel would move every value.
  std::vector<float> noise(size_t(width) * height * 4);
  uint32_t seed = 7;
  for (float& v : noise) {
    seed = seed * 1664525u + 1013904223u;
    v = static_cast<float>(seed >> 8) / 16777216.0f;
  }
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_GlowTex);
  glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, noise.data());
  BlurGlow();
  std::vector<float> glow(noise.size());
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_GlowTex);
  glGetTexImage(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, GL_FLOAT, glow.data());
  const std::vector<float> expected = BlurredOnTheCpu(noise, width, height);
  double worst = 0.0;
  for (size_t i = 0; i < glow.size(); ++i) worst = std::max(worst, std::fabs(double(glow[i]) - expected[i]));
  EXPECT_LT(worst, 4e-3);  // the half floats' rounding over four passes

  // The display and the speed blur stretch both glow textures over the
  // screen: they must still filter linearly.
  for (GLuint texture : {g_GlowTex, g_GlowTex2}) {
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RaceFrameGl, TheSpeedBlurTargetChangesOnlyWithMotionBlurOn) {
  PaintBrightSquare();
  Fill(g_MotionBlurTex, 0.25f, 0.0f, 0.0f);
  Release();
  g_MotionBlurOn = 0;
  PostProcessRaceScene();
  EXPECT_NEAR(Red(g_MotionBlurTex, 400, 300), 0.25f, 0.01f);
  g_MotionBlurOn = 1;
  PostProcessRaceScene();
  EXPECT_GT(Red(g_MotionBlurTex, 400, 300), 0.9f);  // the scene, bright square and all
  EXPECT_LT(Red(g_MotionBlurTex, 10, 10), 0.01f);
}

TEST_F(RaceFrameGl, TheFrameHandsTheGlStateBack) {
  for (int32_t blur : {0, 1}) {
    g_MotionBlurOn = blur;
    glMatrixMode(GL_MODELVIEW);
    GLint modelviewDepth = 0, projectionDepth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelviewDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    DrawRaceFrame();
    GLint framebuffer = -1, viewport[4] = {}, activeUnit = 0, depthAfter = 0, projectionAfter = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &activeUnit);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionAfter);
    EXPECT_EQ(framebuffer, 0) << blur;
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), 0u) << blur;
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << blur;
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << blur;
    EXPECT_EQ(activeUnit, GL_TEXTURE0_ARB) << blur;
    EXPECT_EQ(depthAfter, modelviewDepth) << blur;
    EXPECT_EQ(projectionAfter, projectionDepth) << blur;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << blur;
  }
}

}  // namespace
