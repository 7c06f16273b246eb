// What the scene composite and the post passes rely on the programs to
// write: one quad drawn through a program into a small target, read back.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/Gl.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "render/Shaders.h"
#include "render/View.h"

namespace {

// Draws one quad per case through a real shader program into an 8 by 8 texture and checks the
// colour and alpha that come out. SetUp builds the context, the renderer and the framebuffer; Run
// binds the inputs, sets the default uniforms, lets the case override them, draws and reads the
// middle pixel. The first test walks a table of such cases, each with its own check. The other two
// call Run directly, one to compare two results and one to read a different pixel from the target
// afterwards.
constexpr int k_Size = 8;
using Rgba = std::array<float, 4>;

GLuint MakeSolidTexture(GLenum target, const Rgba& colour) {
  std::array<uint8_t, k_Size * k_Size * 4> bytes;
  // The cast truncates, so 0.5 becomes 127 and reads back as about 0.498; the checks allow 0.01
  // for this.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(colour[i % 4] * 255.0f);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(target, texture);
  // The texture has no mipmaps, and the default minifying filter of a 2D texture would need them
  // to sample it at all.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(target, 0, GL_RGBA8, k_Size, k_Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return texture;
}

struct Draw {
  std::string name;
  ShaderProgramId program;
  Rgba texel;                         // the colour texture on unit 0
  std::function<void()> setUniforms;  // after the defaults
  // Run never calls this, so it may be null when Run is used directly, but the table loop calls it
  // without a test.
  std::function<void(const Rgba&)> check;
};

class ShaderOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown runs even when an assertion here fails, so the result is kept to stop it from
    // making GL calls without a context.
    contextMade_ = PlatformCreateTestGlContext(800, 600);
    ASSERT_TRUE(contextMade_) << "no GL context";
    g_AntiAliasSamples = 0;
    g_ShadowMapSize = 16;
    ASSERT_TRUE(InitRenderer());
    glGenFramebuffersEXT(1, &fbo_);
    target_ = MakeSolidTexture(GL_TEXTURE_2D, {0, 0, 0, 0});
  }
  void TearDown() override {
    if (!contextMade_) return;
    // If SetUp stopped early these names are still 0, which GL ignores on deletion.
    glDeleteFramebuffersEXT(1, &fbo_);
    glDeleteTextures(1, &target_);
    DeleteRenderTargets();
  }

  // Draws a quad over the whole target, facing a sun straight ahead, with the
  // eye 5 units in front of it; returns the middle pixel.
  Rgba Run(const Draw& draw) {
    const bool post = draw.program == ShaderProgramId::Blur ||
                      draw.program == ShaderProgramId::Hdr ||
                      draw.program == ShaderProgramId::RadialBlur;
    // The post programs read rectangle textures, which are addressed in texels, so their
    // coordinates run from 0 to 8 instead of 0 to 1; see edge below.
    const GLenum sourceTarget = post ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    const GLuint source = MakeSolidTexture(sourceTarget, draw.texel);

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo_);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, target_,
                              0);
    glViewport(0, 0, k_Size, k_Size);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    // With both matrices at identity, corners at -1 and 1 cover the whole viewport.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glActiveTextureARB(GL_TEXTURE1_ARB);
    // A texture unit keeps a separate binding for each target, so the cube map and the shadow map
    // can share unit 1.
    glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, g_ReflectionCubeMap);
    glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
    glActiveTextureARB(GL_TEXTURE2_ARB);
    glBindTexture(GL_TEXTURE_2D, draw.program == ShaderProgramId::Light ? 0 : g_RandomVectorTex);
    glActiveTextureARB(GL_TEXTURE3_ARB);
    glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
    glActiveTextureARB(GL_TEXTURE4_ARB);
    glBindTexture(GL_TEXTURE_2D, g_RandomVectorTex);
    // Unit 0 goes last so that it stays active, and the next MakeSolidTexture call binds its
    // texture there.
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glBindTexture(sourceTarget, source);

    g_ObjectLightPos = {0.0f, 0.0f, 10000.0f};
    g_ObjectEyePos = {0.0f, 0.0f, 5.0f};
    const ShaderProgram& program = *ShaderProgramRecord(draw.program);
    glUseProgramObjectARB(program.program);
    SetShaderUniforms(draw.program);
    // Uniform calls act on the program in use and are not allowed between glBegin and glEnd, so
    // overrides belong here, after the defaults they replace.
    if (draw.setUniforms) draw.setUniforms();
    const float edge = post ? static_cast<float>(k_Size) : 1.0f;
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      glMultiTexCoord2fARB(GL_TEXTURE0_ARB, (c[0] + 1) * 0.5f * edge, (c[1] + 1) * 0.5f * edge);
      glVertex3f(c[0], c[1], 0.0f);
    }
    glEnd();
    glUseProgramObjectARB(0);

    Rgba pixel{};
    // This reads the bound framebuffer, so it must come before the unbinding. The target keeps its
    // image until the next Run clears it.
    glReadPixels(k_Size / 2, k_Size / 2, 1, 1, GL_RGBA, GL_FLOAT, pixel.data());
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glEnable(GL_DEPTH_TEST);
    glDeleteTextures(1, &source);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << draw.name;
    return pixel;
  }

  bool contextMade_ = false;
  GLuint fbo_ = 0;
  GLuint target_ = 0;
};

void Uniform1(ShaderProgramId id, GLint ShaderProgram::*location, float value) {
  // The member pointer picks which location of the record to set. GL silently ignores a location
  // of -1, so a uniform the program lacks raises no error.
  glUniform1fARB(ShaderProgramRecord(id)->*location, value);
}

TEST_F(ShaderOutput, AlphaAndBrightnessThePassesRelyOn) {
  using Id = ShaderProgramId;
  using P = ShaderProgram;
  const Rgba grey = {0.5f, 0.5f, 0.5f, 1.0f};
  auto opaque = [](const Rgba& p) { EXPECT_NEAR(p[3], 1.0f, 0.01f); };
  // Uniforms persist in a program object between draws, which is why the glass row sets lightNow
  // back to 0 after the lamp row. The eye is 5 units away: with T0 at 400 the trees stay opaque,
  // with T1 at 2 they vanish. The cut-out row uses a white texel, so any colour written would show
  // against the cleared target.
  const Draw draws[] = {
      {"light opaque", Id::Light, grey,
       [] {
         Uniform1(Id::Light, &P::glassNow, 0.0f);
         Uniform1(Id::Light, &P::lightNow, 0.0f);
       },
       [](const Rgba& p) {
         EXPECT_NEAR(p[3], 1.0f, 0.01f);
         EXPECT_GT(p[0], 0.3f);  // sunlit, not shadowed by the empty shadow map
         EXPECT_LT(p[0], 0.95f);
       }},
      {"light lamp", Id::Light, grey, [] { Uniform1(Id::Light, &P::lightNow, 1.0f); },
       [](const Rgba& p) { EXPECT_GT(p[0], 0.95f); }},
      {"light glass", Id::Light, grey,
       [] {
         Uniform1(Id::Light, &P::lightNow, 0.0f);
         Uniform1(Id::Light, &P::refInt, 0.4f);
         Uniform1(Id::Light, &P::glassNow, 1.0f);
         Uniform1(Id::Light, &P::glassAlpha, 1.0f);
       },
       [](const Rgba& p) {
         EXPECT_GT(p[3], 0.1f);
         EXPECT_LT(p[3], 0.95f);
       }},
      {"trees near", Id::Trees, grey,
       [] {
         Uniform1(Id::Trees, &P::t0, 400.0f);
         Uniform1(Id::Trees, &P::t1, 420.0f);
       },
       opaque},
      {"trees beyond T1", Id::Trees, grey,
       [] {
         Uniform1(Id::Trees, &P::t0, 1.0f);
         Uniform1(Id::Trees, &P::t1, 2.0f);
       },
       [](const Rgba& p) { EXPECT_NEAR(p[3], 0.0f, 0.01f); }},
      {"trees cut out",
       Id::Trees,
       {1.0f, 1.0f, 1.0f, 0.4f},
       [] {
         Uniform1(Id::Trees, &P::t0, 400.0f);
         Uniform1(Id::Trees, &P::t1, 420.0f);
       },
       [](const Rgba& p) {
         EXPECT_EQ(p, (Rgba{0, 0, 0, 0}));
       }},
      {"map",
       Id::Map,
       {0.5f, 0.5f, 0.5f, 0.6f},
       [] {
         Uniform1(Id::Map, &P::t0, 400.0f);
         Uniform1(Id::Map, &P::t1, 420.0f);
       },
       [](const Rgba& p) {
         EXPECT_NEAR(p[3], 0.6f, 0.01f);
         EXPECT_GT(p[0], 0.3f);
       }},
      {"reflection map unlit", Id::ReflMap, grey, [] { Uniform1(Id::ReflMap, &P::lightNow, 0.0f); },
       opaque},
      {"blur", Id::Blur, grey,
       [] {
         glUniform1iARB(g_BlurProgram.decal, 0);
         glUniform2fARB(g_BlurProgram.texOffset, 1.0f, 0.0f);
         glUniform1fARB(g_BlurProgram.intensity, 1.0f);
       },
       [](const Rgba& p) { EXPECT_NEAR(p[0], 0.5f, 0.01f); }},
      {"bright pass on white",
       Id::Hdr,
       {1, 1, 1, 1},
       [] {
         // The grey row below uses the same exposure and gamma, so the two rows together place the
         // cut between 0.5 and 1.
         glUniform1fARB(g_HdrProgram.exposure, 0.31f);
         glUniform1fARB(g_HdrProgram.gamma, 0.75f);
       },
       [](const Rgba& p) {
         EXPECT_GT(p[0], 0.95f);
         EXPECT_NEAR(p[3], 1.0f, 0.01f);
       }},
      {"bright pass on grey", Id::Hdr, grey,
       [] {
         glUniform1fARB(g_HdrProgram.exposure, 0.31f);
         glUniform1fARB(g_HdrProgram.gamma, 0.75f);
       },
       [](const Rgba& p) { EXPECT_LT(p[0], 0.01f); }},
      {"radial blur at rest", Id::RadialBlur, grey,
       [] {
         glUniform2fARB(g_RadialBlurProgram.texSize, k_Size, k_Size);
         glUniform1fARB(g_RadialBlurProgram.speed, 0.0f);
       },
       [](const Rgba& p) { EXPECT_EQ(p[3], 0.0f); }},
  };
  for (const Draw& draw : draws) {
    // The checks are lambdas shared or spread over the table, so the trace is what tells which
    // draw failed.
    SCOPED_TRACE(draw.name);
    draw.check(Run(draw));
  }
}

// A lower gamma thins the glow: the countdown pulse and the menu fade-in use it.
TEST_F(ShaderOutput, LowerGammaDimsTheGlow) {
  // Near white gets past the bright pass but leaves room below full brightness, so a change in
  // gamma can show.
  const Rgba nearWhite = {0.85f, 0.85f, 0.85f, 1.0f};
  auto glowAt = [&](float gamma) {
    return Run({"gamma", ShaderProgramId::Hdr, nearWhite,
                [gamma] {
                  glUniform1fARB(g_HdrProgram.exposure, 0.31f);
                  glUniform1fARB(g_HdrProgram.gamma, gamma);
                },
                nullptr})[0];
  };
  EXPECT_LT(glowAt(0.2f), glowAt(0.75f) - 0.1f);
}

// Speed blur only ever covers the sharp image toward the edges and with speed.
TEST_F(ShaderOutput, RadialBlurWeightGrowsWithSpeedAtTheEdge) {
  const Rgba grey = {0.5f, 0.5f, 0.5f, 1.0f};
  Rgba corner{};
  Draw draw{"speed", ShaderProgramId::RadialBlur, grey,
            [] {
              glUniform2fARB(g_RadialBlurProgram.texSize, k_Size, k_Size);
              glUniform1fARB(g_RadialBlurProgram.speed, 1.0f);
            },
            nullptr};
  // The middle pixel returned here is dropped, because the weight is wanted at the edge.
  Run(draw);
  // Run leaves the window's framebuffer bound, so the target has to be bound again before its
  // corner can be read.
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo_);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, corner.data());
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  EXPECT_GT(corner[3], 0.3f);
  // Staying below 1 means some of the sharp image still shows through at the corner.
  EXPECT_LT(corner[3], 1.0f);
}

}  // namespace
