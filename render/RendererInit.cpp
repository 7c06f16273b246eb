/*
 * Brings up the OpenGL side in one ordered pass: the driver's extension string becomes feature
 * flags, the flags are checked against GLEW, the settings are cut to the driver's limits, and the
 * targets, fixed state, first textures and shader programs follow from the results. Missing
 * framebuffer objects end the process, while lesser gaps are remembered so that the rest still
 * gets built. A pending GL error stops the pass before the cube map, the car effects and the
 * shader programs. Later steps branch on g_GlFeatures, so the flags have to be settled before the
 * first target is made.
 */
#include "render/RendererInit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/Random.h"
#include "core/Settings.h"
#include "core/Texture.h"
#include "core/UiTextures.h"
#include "platform/Platform.h"
#include "render/CarEffects.h"
#include "render/Font.h"
#include "render/RenderTargets.h"
#include "render/Shaders.h"

GlFeatures g_GlFeatures;
GLenum g_LastGlError = GL_NO_ERROR;

// A null string, which glGetString can return, becomes an empty list, and FeaturesFromExtensions
// then reports every feature as missing.
std::string ExtensionList(const char* extensions) {
  std::string list = extensions ? extensions : "";
  std::replace(list.begin(), list.end(), ' ', '\n');
  return list;
}

bool IsExtensionInList(const char* list, const char* name) {
  if (!list || !name || !*name) return false;
  const size_t length = std::strlen(name);
  // Whole lines are compared, so a name that merely begins another does not match:
  // "GL_EXT_texture" (14 characters) fails on length against "GL_EXT_texture3D" (16). A newline at
  // the very end leaves line on the terminator, which ends the loop.
  for (const char* line = list; *line;) {
    const char* end = std::strchr(line, '\n');
    const size_t lineLength = end ? static_cast<size_t>(end - line) : std::strlen(line);
    if (lineLength == length && std::strncmp(line, name, length) == 0) return true;
    if (!end) break;
    line = end + 1;
  }
  return false;
}

GlFeatures FeaturesFromExtensions(const char* extensions) {
  const std::string list = ExtensionList(extensions);
  auto has = [&list](const char* name) { return IsExtensionInList(list.c_str(), name); };
  GlFeatures features;
  features.framebufferObject = has("GL_EXT_framebuffer_object");
  features.framebufferMultisample = has("GL_EXT_framebuffer_multisample");
  features.framebufferBlit = has("GL_EXT_framebuffer_blit");
  features.occlusionQuery = has("GL_ARB_occlusion_query");
  features.colorBufferFloat = has("GL_ARB_color_buffer_float");
  features.textureFloat = has("GL_ARB_texture_float");
  features.textureRectangle = has("GL_ARB_texture_rectangle") || has("GL_EXT_texture_rectangle");
  features.anisotropicFiltering = has("GL_EXT_texture_filter_anisotropic");
  features.multitexture = has("GL_ARB_multitexture");
  features.textureEnvCombine = has("GL_EXT_texture_env_combine");
  features.shaderObjects = has("GL_ARB_shader_objects");
  features.vertexShader = has("GL_ARB_vertex_shader");
  features.fragmentShader = has("GL_ARB_fragment_shader");
  features.shadingLanguage100 = has("GL_ARB_shading_language_100");
  return features;
}

int ClampAntiAliasSamples(int requested, bool canMultisample, int maxSamples) {
  // A skipped query leaves maxSamples at 0, which counts as no multisampling. Otherwise 8
  // requested with a maximum of 4 gives 4.
  if (!canMultisample || requested <= 0 || maxSamples <= 0) return 0;
  return std::min(requested, maxSamples);
}

int ClampShadowMapSize(int size, int maxTextureSize) {
  constexpr int k_SmallestShadowMap = 16;
  // The lower bound is applied last, so it wins even over a maxTextureSize of 0. A size of 4096
  // with a limit of 2048 gives 2048; a size of 0 gives 16, at which ShadowsOn() is false.
  return std::max(k_SmallestShadowMap, std::min(size, maxTextureSize));
}

namespace {

// An extension counts only when the driver lists it and GLEW found every one
// of its entry points.
void ConfirmEntryPoints(GlFeatures& features) {
  // Flags can only be turned off here; those not named, such as textureFloat and textureRectangle,
  // rest on the extension string alone.
  features.framebufferObject = features.framebufferObject && GLEW_EXT_framebuffer_object;
  features.framebufferMultisample =
      features.framebufferMultisample && GLEW_EXT_framebuffer_multisample;
  features.framebufferBlit = features.framebufferBlit && GLEW_EXT_framebuffer_blit;
  features.occlusionQuery = features.occlusionQuery && GLEW_ARB_occlusion_query;
  features.colorBufferFloat = features.colorBufferFloat && GLEW_ARB_color_buffer_float;
  features.multitexture = features.multitexture && GLEW_ARB_multitexture;
  features.shaderObjects = features.shaderObjects && GLEW_ARB_shader_objects;
}

void ShowError(const char* text) { PlatformMessageBox(text, "ERROR", PlatformIcon::Exclamation); }

[[noreturn]] void EndProcess(int code) { std::_Exit(code); }

// Errors left by whoever made the context (GLEW's start leaves one on some
// drivers) are not the renderer's; a lost context reports errors forever, so
// the draining is bounded.
void DrainGlErrors() {
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

void CheckWindowFramebuffer() {
  const GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
  if (status == GL_FRAMEBUFFER_COMPLETE_EXT) return;
  // An unsupported format gets a message; other incomplete states end the process without one.
  if (status == GL_FRAMEBUFFER_UNSUPPORTED_EXT) ShowError("GL_FRAMEBUFFER_UNSUPPORTED_EXT!");
  EndProcess(0);
}

// The interface textures of the first screens, among them the fonts' atlases
// (0 for font 2, 8 for font 1), then the fonts; the worker loads the rest.
void LoadFirstUiTexturesAndFonts() {
  for (int n = 0; n < k_FirstLateUiTexture; ++n)
    g_UiTextures[n].LoadFromTga(UiTextureFile(n).c_str(), 0);
  LoadFontWidths("base/font1.ini", 1);
  LoadFontWidths("base/font2.ini", 2);
  BuildFont1();
  BuildFont2();
}

void SetFixedState() {
  glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
  // Adds the source, scaled by its alpha, to what is already there; blending itself is not enabled
  // here.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  // The texels are drawn from GameRand, so InitRenderer has to seed it before this runs.
  CreateRandomVectorTexture(&g_RandomVectorTex, k_RandomVectorTexSize);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
}

}  // namespace

// Reads flags and changes no GL state, so the answer means something only once InitRenderer has
// filled g_GlFeatures.
bool InitMultitexture() { return g_GlFeatures.multitexture && g_GlFeatures.textureEnvCombine; }

bool InitRenderer() {
  bool complete = true;
  SeedGameRand(PlatformWallSeconds());
  // Old errors have to go first, or the glGetError check further down would blame them on this
  // function.
  DrainGlErrors();

  g_GlFeatures = FeaturesFromExtensions(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
  if (!g_GlFeatures.framebufferObject) {
    ShowError("EXT_framebuffer_object extension was not found");
    EndProcess(-1);
  }
  ConfirmEntryPoints(g_GlFeatures);
  if (!g_GlFeatures.framebufferObject) {
    ShowError("One or more EXT_framebuffer_object functions were not found");
    EndProcess(-1);
  }
  // Without the query only the sun glare is lost, so the rest is still built.
  if (!g_GlFeatures.occlusionQuery) {
    ShowError("One or more GL_ARB_occlusion_query functions were not found");
    complete = false;
  }

  GLint maxSamples = 0, maxTextureSize = 0;
  const bool canMultisample = g_GlFeatures.framebufferMultisample && g_GlFeatures.framebufferBlit;
  // Asked only with the extension present: an unknown enum would raise a GL error and fail the
  // later check.
  if (canMultisample) glGetIntegerv(GL_MAX_SAMPLES_EXT, &maxSamples);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  // The clamped values are written back to the settings before sizes is filled, so the targets and
  // later readers of the settings agree on them.
  g_AntiAliasSamples = ClampAntiAliasSamples(g_AntiAliasSamples, canMultisample, maxSamples);
  g_PendingAntiAlias = g_AntiAliasSamples;
  g_ShadowMapSize = ClampShadowMapSize(g_ShadowMapSize, maxTextureSize);
  const RenderTargetSizes sizes = {g_ScreenMode.width, g_ScreenMode.height, g_AntiAliasSamples,
                                   g_ShadowMapSize,   g_GlowTexWidth,    g_GlowTexHeight,
                                   g_MinimapTexWidth, g_MinimapTexHeight};
  CreateFramebufferObjects(sizes, g_GlFeatures.occlusionQuery);

  CheckWindowFramebuffer();
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);

  if (g_GlFeatures.anisotropicFiltering)
    glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &g_MaxAnisotropy);
  if (g_GlFeatures.colorBufferFloat) {
    glClampColorARB(GL_CLAMP_VERTEX_COLOR_ARB, GL_FALSE);
    glClampColorARB(GL_CLAMP_FRAGMENT_COLOR_ARB, GL_FALSE);
  }
  // Every textured pass selects texture units: a driver without them cannot
  // draw the game.
  if (!InitMultitexture()) complete = false;

  SetFixedState();
  LoadFirstUiTexturesAndFonts();

  // The scene and post passes all work on rectangle textures.
  if (g_GlFeatures.textureRectangle)
    CreateRectangleTextures(sizes, g_GlFeatures.textureFloat);
  else
    complete = false;
  Create2DRenderTextures(sizes);
  CreateShadowDepthTexture(g_ShadowMapSize);

  g_LastGlError = glGetError();
  if (g_LastGlError != GL_NO_ERROR) return false;

  CreateReflectionCubeMap();
  LoadCarEffects();
  // BuildShaderPrograms stands left of the && so that it runs even when complete is already false.
  return BuildShaderPrograms() && complete;
}
