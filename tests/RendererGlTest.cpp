// The renderer set-up on a real driver (Mesa llvmpipe under Xvfb in headless
// runs): every render target usable, no error left behind, every program
// built from the shipped sources, and a broken source reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Gl.h"
#include "core/Settings.h"
#include "core/UiTextures.h"
#include "platform/Platform.h"
#include "render/Font.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "render/Shaders.h"
#include "tests/support/TestFiles.h"

namespace {

// Runs the renderer set-up on an actual GL context and then asks the driver about what it left
// behind. The fixture makes the context, collects message boxes in a global list and fixes the
// screen at 800 by 600; Init stores the two settings under test in globals and calls the set-up.
// Helpers bind the resulting targets in the pairs the passes use and check that they are complete.
// The failure tests first move the working folder to a damaged copy of the shaders, so that has to
// happen before Init.
struct Message {
  std::string text;
  std::string caption;
};
// Global so that the free function used as the hook can reach it; SetUp empties it, or messages of
// an earlier test would be counted.
std::vector<Message> g_Messages;

void RecordMessage(const std::string& text, const std::string& caption, PlatformIcon) {
  g_Messages.push_back({text, caption});
}

class RendererGl : public ::testing::Test {
 protected:
  void SetUp() override {
    contextMade_ = PlatformCreateTestGlContext(800, 600);
    ASSERT_TRUE(contextMade_) << "no GL context";
    g_Messages.clear();
    PlatformSetMessageBoxHook(RecordMessage);
    g_ResolutionIndex = 0;
    g_ScreenWidth = 800;
    g_ScreenHeight = 600;
  }
  void TearDown() override {
    // TearDown runs even when an assertion in SetUp has failed, and without a context there is
    // nothing to delete the targets with.
    if (!contextMade_) return;
    PlatformSetMessageBoxHook(nullptr);
    DeleteRenderTargets();
  }

  // The set-up may lower the sample count it finds in the global, so tests compare the global
  // afterwards with what they asked for.
  bool Init(int samples, int shadowMapSize) {
    g_AntiAliasSamples = samples;
    g_ShadowMapSize = shadowMapSize;
    return InitRenderer();
  }

  bool contextMade_ = false;
};

// Attaches the pair, takes the status and detaches both again, so the next pair is not judged with
// a leftover attachment. A depth of 0 tests the colour alone, since attaching renderbuffer 0 means
// detaching.
GLenum StatusWith(GLuint fbo, GLenum colourTarget, GLuint colour, GLuint depthRb) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, colourTarget, colour, 0);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                               depthRb);
  // Must be read before the attachments are removed below, as it describes the framebuffer at this
  // moment.
  const GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, colourTarget, 0, 0);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  return status;
}

// Every pairing of a target and its depth that a pass binds.
void ExpectEveryPassTargetComplete() {
  const GLenum rect = GL_TEXTURE_RECTANGLE_ARB;
  const struct {
    const char* name;
    GLenum target;
    GLuint colour;
    GLuint depth;
  } targets[] = {
      {"opaque scene", rect, g_OpaqueSceneTex, g_SceneDepthRb},
      {"alpha scene", rect, g_AlphaSceneTex, g_SceneDepthRb},
      {"final scene", rect, g_FinalSceneTex, g_SceneDepthRb},
      {"motion blur", rect, g_MotionBlurTex, 0},
      {"glow", rect, g_GlowTex, 0},
      {"glow 2", rect, g_GlowTex2, 0},
      {"minimap", GL_TEXTURE_2D, g_MinimapTexture, 0},
  };
  for (const auto& t : targets) {
    // Attaching texture 0 detaches instead of raising an error, so a target that was not created
    // is caught here under its own name.
    ASSERT_NE(t.colour, 0u) << t.name;
    EXPECT_EQ(StatusWith(g_SceneFbo, t.target, t.colour, t.depth),
              GLenum(GL_FRAMEBUFFER_COMPLETE_EXT))
        << t.name;
  }
  // All six faces are paired with the same depth buffer, so its size has to suit each of them.
  for (int face = 0; face < 6; ++face)
    EXPECT_EQ(StatusWith(g_SceneFbo, g_CubeFaceTargets[face], g_ReflectionCubeMap, g_CubeDepthRb),
              GLenum(GL_FRAMEBUFFER_COMPLETE_EXT))
        << "cube face " << face;

  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_ShadowFbo);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D,
                            g_ShadowDepthTex, 0);
  // There is no colour attachment here, and under this extension a framebuffer whose draw or read
  // buffer names a missing one is incomplete. Both must be off before the status is asked for.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT))
      << "shadow map";
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

// The opaque pass with anti-aliasing resolves colour and depth into the
// scene targets; mismatched formats would refuse the blit.
void ExpectMultisampleResolve(int width, int height) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_MsaaFbo);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT,
                               g_MsaaColorRb);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                               g_MsaaDepthRb);
  EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT))
      << "multisample";
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Only the draw binding moves. The bind at the top set the read side too, so the multisample
  // framebuffer stays the source of the blit.
  glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, g_SceneFbo);
  glFramebufferTexture2DEXT(GL_DRAW_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                            GL_TEXTURE_RECTANGLE_ARB, g_OpaqueSceneTex, 0);
  glFramebufferRenderbufferEXT(GL_DRAW_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT,
                               GL_RENDERBUFFER_EXT, g_SceneDepthRb);
  // A multisample source cannot be scaled, so both rectangles are the same size, and a blit that
  // includes depth accepts only nearest filtering.
  glBlitFramebufferEXT(0, 0, width, height, 0, 0, width, height,
                       GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "resolve blit";
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

// With shadows off the lit programs still sample the map: it must read as
// the far depth everywhere.
void ExpectShadowMapCleared(int size) {
  // Filled with 0 so that a read that fails cannot pass for the far depth of 1.
  std::vector<float> depth(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0f);
  glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
  // ASSERT leaves at the first wrong texel; a map of 1024 would otherwise report up to 1,048,576
  // failures.
  for (float d : depth) ASSERT_EQ(d, 1.0f);
}

struct InitCase {
  int samples;
  int shadowMapSize;
};

class RendererInitCases : public RendererGl, public ::testing::WithParamInterface<InitCase> {};

TEST_P(RendererInitCases, BuildsEveryTargetAndProgram) {
  const InitCase c = GetParam();
  ASSERT_TRUE(Init(c.samples, c.shadowMapSize));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(g_Messages.empty()) << g_Messages.front().text;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(g_LastGlError, GLenum(GL_NO_ERROR));
  // Holds only on a driver that offers at least the 4 samples of the largest case, because a
  // higher request is cut.
  EXPECT_EQ(g_AntiAliasSamples, c.samples);
  EXPECT_EQ(g_PendingAntiAlias, c.samples);
  EXPECT_EQ(g_MsaaColorRb != 0, c.samples > 0);
  EXPECT_NE(g_SunQuery, 0u);
  EXPECT_NE(g_RandomVectorTex, 0u);
  // Textures from k_FirstLateUiTexture on are not expected to exist yet.
  for (int n = 0; n < k_FirstLateUiTexture; ++n)
    EXPECT_NE(g_UiTextures[n].id, Texture::k_NoTexture) << "interface texture " << n;
  EXPECT_TRUE(FontBuilt(1));
  EXPECT_TRUE(FontBuilt(2));

  ExpectEveryPassTargetComplete();
  if (c.samples > 0) ExpectMultisampleResolve(g_ScreenWidth, g_ScreenHeight);
  ExpectShadowMapCleared(c.shadowMapSize);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(RendererInit, RendererInitCases,
                         ::testing::Values(InitCase{0, 16}, InitCase{0, 1024}, InitCase{4, 16},
                                           InitCase{4, 1024}),
                         [](const ::testing::TestParamInfo<InitCase>& info) {
                           // Gives names such as Samples4Shadow1024. Test names must be unique and
                           // cannot contain spaces or punctuation.
                           return "Samples" + std::to_string(info.param.samples) + "Shadow" +
                                  std::to_string(info.param.shadowMapSize);
                         });

TEST_F(RendererGl, MoreSamplesThanTheDriverHasAreCut) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES_EXT, &maxSamples);
  // Four above the limit is out of range on whatever driver runs the test; the resolve afterwards
  // shows that the reduced count gives usable buffers.
  ASSERT_TRUE(Init(maxSamples + 4, 16));
  EXPECT_EQ(g_AntiAliasSamples, maxSamples);
  ExpectMultisampleResolve(g_ScreenWidth, g_ScreenHeight);
}

TEST_F(RendererGl, EveryPassUniformIsActive) {
  ASSERT_TRUE(Init(0, 16));
  // Two names are declared for the passes that set them but not read: the
  // bright pass leaves unit 1 alone, and foliage has no highlight.
  const std::pair<ShaderProgramId, std::string> unread[] = {{ShaderProgramId::Hdr, "decal2"},
                                                            {ShaderProgramId::Trees, "shininess"}};
  for (const ShaderSourceFiles& files : k_ShaderSources) {
    const ShaderProgram& record = *ShaderProgramRecord(files.id);
    EXPECT_NE(record.program, 0u) << files.vertexFile;
    for (const ShaderUniformName& uniform : ShaderUniformNames(files.id)) {
      // The exemption needs program and name to match together, so shininess is still checked in
      // programs other than Trees.
      const bool declaredOnly =
          std::find(std::begin(unread), std::end(unread),
                    std::pair(files.id, std::string(uniform.name))) != std::end(unread);
      if (!declaredOnly) {
        // uniform.location is a pointer to member, picking the field of this record that holds the
        // location. GL reports -1 for a name the linked program does not use.
        EXPECT_NE(record.*uniform.location, -1) << files.fragmentFile << " " << uniform.name;
      }
    }
  }
}

TEST_F(RendererGl, SettingOneProgramLeavesTheOthersAlone) {
  ASSERT_TRUE(Init(0, 16));
  // glUniform writes to the program in use, so each program is made current before its values are
  // set. The 3 stored in the blur program is the marker that must survive setting up the light
  // program.
  glUseProgramObjectARB(g_BlurProgram.program);
  glUniform1iARB(g_BlurProgram.decal, 3);
  glUseProgramObjectARB(g_LightProgram.program);
  SetShaderUniforms(ShaderProgramId::Light);
  glUseProgramObjectARB(0);
  // Starts at -1, so a query that writes nothing cannot look like a match.
  GLint blurDecal = -1;
  glGetUniformivARB(g_BlurProgram.program, g_BlurProgram.decal, &blurDecal);
  EXPECT_EQ(blurDecal, 3);
  GLint lightShadowUnit = -1;
  glGetUniformivARB(g_LightProgram.program, g_LightProgram.decal4, &lightShadowUnit);
  EXPECT_EQ(lightShadowUnit, 3);
}

// The game run from a folder whose copy of the shipped sources has one file
// broken or missing; the working folder is restored afterwards.
class BrokenSources {
 public:
  // With text the file is replaced, with null it is removed. The working folder changes last,
  // because the copy reads base/shaders relative to the old one.
  BrokenSources(const std::string& file, const char* text)
      : previous_(std::filesystem::current_path()) {
    const std::filesystem::path shaders = std::filesystem::path(folder_.Path()) / "base/shaders";
    std::filesystem::create_directories(shaders);
    std::filesystem::copy("base/shaders", shaders, std::filesystem::copy_options::recursive);
    if (text)
      std::ofstream(shaders / file) << text;
    else
      std::filesystem::remove(shaders / file);
    std::filesystem::current_path(folder_.Path());
  }
  // The body runs before the members are destroyed, so the process has left the temporary folder
  // by the time folder_ goes.
  ~BrokenSources() { std::filesystem::current_path(previous_); }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

TEST_F(RendererGl, SyntaxErrorShowsTheCompileLog) {
  const GLhandleARB radialBlurBefore = g_RadialBlurProgram.program;
  // The semicolon after vec4(1.0) is missing, which is the whole error.
  BrokenSources sources("HDRPS.glsl", "#version 120\nvoid main() { gl_FragColor = vec4(1.0) }\n");
  EXPECT_FALSE(Init(0, 16));
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].caption, "Error linking shaders...");
  const std::string& text = g_Messages[0].text;
  EXPECT_NE(text.find("HDRPS.glsl:\n"), std::string::npos) << text;
  // Longer than the heading alone, so some log text must follow the file name.
  EXPECT_GT(text.size(), std::string("HDRPS.glsl:\n\n").size()) << text;
  // Only the stage that failed is named, not its vertex partner.
  EXPECT_EQ(text.find("HDRVS.glsl"), std::string::npos) << text;
  EXPECT_EQ(g_RadialBlurProgram.program, radialBlurBefore);  // building stopped at HDR
}

// No pass draws with the road program, yet its sources belong to the game.
TEST_F(RendererGl, MissingSourceFailsQuietly) {
  // Null removes the file. With nothing compiled there is no log to show, so the false result is
  // the only sign of failure.
  BrokenSources sources("RoadBumpPS.glsl", nullptr);
  EXPECT_FALSE(Init(0, 16));
  EXPECT_TRUE(g_Messages.empty());
}

}  // namespace
