#include "render/RaceFrame.h"

#include <algorithm>

#include "core/DrawStats.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "render/RaceCulling.h"
#include "render/RaceScene.h"
#include "render/ReflectionCube.h"
#include "render/RenderTargets.h"
#include "render/ShadowMap.h"
#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Collisions.h"
#include "simulation/Handover.h"

float g_FarPlane = 15000.0f;
float g_RaceFarPlane = 420.0f;
float g_HdrExposure = 0.31f;
float g_HdrGamma = 0.75f;
float g_CountdownPulse = 0.0f;

namespace {

constexpr float k_DefaultGamma = 0.75f;
constexpr float k_MenuGammaDrop = 0.65f;
constexpr float k_RaceGammaDrop = 0.55f;
constexpr float k_FlashFadePerTick = 0.01f;

// Per pass mode: whether the source is screen sized, the blur step, and
// whether every read falls on a texel's centre. A blur reads its glow-size
// source texel for pixel, its taps whole texels apart, where the nearest texel
// is exactly what the linear filter gives, for a quarter of the reads.
struct PostPassSource {
  bool screenSized;
  float stepX, stepY;
  bool readsCentres;
};
constexpr PostPassSource k_PostPassSources[] = {{true, 0.0f, 0.0f, false},
                                                {false, 0.0f, 0.0f, false},
                                                {false, 1.0f, 0.0f, true},
                                                {false, 0.0f, 1.0f, true}};
static_assert(sizeof(k_PostPassSources) / sizeof(k_PostPassSources[0]) == k_PostPassModeCount);

// The quad (0, 0)..(width, height) with texture coordinates 0..s x 0..t,
// corners counter-clockwise from the origin.
void DrawTexturedQuad(float width, float height, float s, float t) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(s, 0);
  glVertex2f(width, 0);
  glTexCoord2f(s, t);
  glVertex2f(width, height);
  glTexCoord2f(0, t);
  glVertex2f(0, height);
  glEnd();
}

void PushOrthoProjection(double width, double height) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
}

void PopProjection() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void AttachSceneTarget(GLuint texture) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  ++g_DrawStats.targetSwitches;
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
}

// Binds the pass's program and sets its uniforms; the source is on unit 0.
void UsePostProgram(ShaderProgramId id, const PostPassSource& source, float sourceWidth, float sourceHeight) {
  const ShaderProgram* program = ShaderProgramRecord(id);
  if (!program) return;
  glUseProgramObjectARB(program->program);
  glUniform1iARB(program->decal, 0);
  switch (id) {
    case ShaderProgramId::Blur:
      glUniform2fARB(program->texOffset, source.stepX, source.stepY);
      glUniform1fARB(program->intensity, 1.0f);
      break;
    case ShaderProgramId::Hdr:
      glUniform1iARB(program->decal2, 1);
      g_HdrGamma = HdrPassGamma(g_Screen.load(std::memory_order_acquire),
                                g_NextScreen.load(std::memory_order_acquire), g_UiTransition, g_CountdownPulse,
                                g_ImpactFlash, g_RenderTick);
      glUniform1fARB(program->exposure, g_HdrExposure);
      glUniform1fARB(program->gamma, g_HdrGamma);
      break;
    case ShaderProgramId::RadialBlur:
      glUniform1fARB(program->speed, g_RenderSpeedFovFactor);
      glUniform2fARB(program->texSize, sourceWidth, sourceHeight);
      break;
    default: break;
  }
}

// One post pass into `targetTexture`, leaving the scene framebuffer bound for
// the next (nothing without a framebuffer, source or target).
void DrawPostPass(ShaderProgramId program, GLuint sourceTexture, GLuint targetTexture, int32_t mode) {
  if (g_SceneFbo == 0 || sourceTexture == 0 || targetTexture == 0) return;
  const Resolution& screen = g_ScreenMode;
  const PostPassSource& source = k_PostPassSources[std::clamp(mode, 0, k_PostPassModeCount - 1)];
  const float sourceWidth = static_cast<float>(source.screenSized ? screen.width : g_GlowTexWidth);
  const float sourceHeight = static_cast<float>(source.screenSized ? screen.height : g_GlowTexHeight);
  AttachSceneTarget(targetTexture);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
  glViewport(0, 0, g_GlowTexWidth, g_GlowTexHeight);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  PushOrthoProjection(g_GlowTexWidth, g_GlowTexHeight);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_DEPTH_TEST);
  UsePostProgram(program, source, sourceWidth, sourceHeight);
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, sourceTexture);
  if (source.readsCentres) SetRectangleTextureFilter(GL_NEAREST);
  DrawTexturedQuad(static_cast<float>(g_GlowTexWidth), static_cast<float>(g_GlowTexHeight), sourceWidth,
                   sourceHeight);
  // The glow is upscaled by its other readers.
  if (source.readsCentres) SetRectangleTextureFilter(GL_LINEAR);
  glUseProgramObjectARB(0);
  PopProjection();
}

// The passes follow each other in the scene framebuffer; the caller returns
// to the screen.
void DrawGlowBlurPasses() {
  DrawPostPass(ShaderProgramId::Blur, g_GlowTex, g_GlowTex2, k_PostBlurAcross);
  DrawPostPass(ShaderProgramId::Blur, g_GlowTex2, g_GlowTex, k_PostBlurDown);
  DrawPostPass(ShaderProgramId::Blur, g_GlowTex, g_GlowTex2, k_PostBlurAcross);
  DrawPostPass(ShaderProgramId::Blur, g_GlowTex2, g_GlowTex, k_PostBlurDown);
}

// The state every post pass hands back: the screen bound at full size, depth
// testing on, the identity modelview.
void ReturnToScreen() {
  const Resolution& screen = g_ScreenMode;
  glEnable(GL_DEPTH_TEST);
  glLoadIdentity();
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  ++g_DrawStats.targetSwitches;
  glViewport(0, 0, screen.width, screen.height);
}

// The scene with the streaked copy of it blended over, into g_MotionBlurTex.
void SpeedBlur(const Resolution& screen) {
  PostProcessPass(ShaderProgramId::RadialBlur, g_FinalSceneTex, g_GlowTex, k_PostFromScreen);
  PostProcessPass(ShaderProgramId::RadialBlur, g_GlowTex, g_GlowTex2, k_PostFromGlow);
  if (g_SceneFbo == 0 || g_MotionBlurTex == 0) return;
  glLoadIdentity();
  PushOrthoProjection(800.0, 600.0);
  AttachSceneTarget(g_MotionBlurTex);
  glDisable(GL_DEPTH_TEST);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_FinalSceneTex);
  DrawTexturedQuad(800.0f, 600.0f, static_cast<float>(screen.width), static_cast<float>(screen.height));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_GlowTex2);
  DrawTexturedQuad(800.0f, 600.0f, static_cast<float>(g_GlowTexWidth), static_cast<float>(g_GlowTexHeight));
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  PopProjection();
  // g_SceneFbo stays bound until the bright pass binds its own target.
}

}  // namespace

float HdrPassGamma(ScreenId screen, ScreenId nextScreen, float uiTransition, float countdownPulse,
                   std::atomic<float>& impactFlash, float renderTick) {
  if (screen != ScreenId::Race) return k_DefaultGamma - k_MenuGammaDrop * uiTransition;
  if (nextScreen != ScreenId::Race) return k_DefaultGamma;
  float flash = impactFlash.load(std::memory_order_relaxed);
  float gamma = k_DefaultGamma - k_RaceGammaDrop * std::min(1.0f, countdownPulse + flash);
  float fade = k_FlashFadePerTick * renderTick;
  while (flash > 0.0f &&
         !impactFlash.compare_exchange_weak(flash, std::max(0.0f, flash - fade), std::memory_order_relaxed)) {
  }
  return gamma;
}

void PostProcessPass(ShaderProgramId program, GLuint sourceTexture, GLuint targetTexture, int32_t mode) {
  DrawPostPass(program, sourceTexture, targetTexture, mode);
  ReturnToScreen();
}

void BlurGlow() {
  DrawGlowBlurPasses();
  ReturnToScreen();
}

void BrightPassAndGlow(GLuint sceneTexture) {
  DrawPostPass(ShaderProgramId::Hdr, sceneTexture, g_GlowTex, k_PostFromScreen);
  DrawGlowBlurPasses();
  ReturnToScreen();
}

void TakeRaceFrameHandover() {
  TakeCullingHandover();
  TakeRaceHandover();
}

void DrawRaceFrame() {
  TakeRaceFrameHandover();
  FlipFrameTaken();
  MarkFrameStep("handover");

  UpdateCarReflectionCubeMap(true);
  MarkFrameStep("reflections");
  if (ShadowsOn()) RenderShadowMap();
  MarkFrameStep("shadow_map");

  SetUpRaceView();
  RenderRaceScene();
  PostProcessRaceScene();
  MarkFrameStep("post");
}

void SetUpRaceView() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  g_FarPlane = g_RaceFarPlane;
  const Resolution& screen = g_ScreenMode;
  SetViewportAndProjection(screen.width, screen.height);
  glColor4f(1, 1, 1, 1);
  UpdateChaseCamera(0, true);
  ResetLightPosition();
  StoreInverseViewMatrix();
  UseWorldSpaceLight();
}

void PostProcessRaceScene() {
  const Resolution& screen = g_ScreenMode;
  bool speedBlur = g_MotionBlurOn == 1;
  if (speedBlur) SpeedBlur(screen);
  BrightPassAndGlow(speedBlur ? g_MotionBlurTex : g_FinalSceneTex);
}
