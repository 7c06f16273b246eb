#include "frontend/Backdrop.h"

#include "core/Gl.h"
#include "core/Settings.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "render/RenderTargets.h"

namespace {

constexpr int k_BandTexture = 13;
constexpr float k_BandTilt = 3.0f;          // degrees
constexpr float k_BandScroll = 1.1f;        // texture widths per second
constexpr float k_BandRepeats = 50.0f;      // texture widths either side of the centre
constexpr float k_GlowOverlayAlpha = 0.75f;

bool ShowsFrozenRace() {
  ScreenId screen = g_Screen.load();
  return (screen == ScreenId::Pause || screen == ScreenId::Finish) && g_MotionBlurOn == 1;
}

// While a car is rebuilt the snapshot keeps the last image from before the
// rebuild, and the overlay fades it out once the rebuild is done.
void SnapshotAndRebuildOverlay(const Resolution& mode) {
  if (g_ScreenSnapshotTex == 0) return;
  glBindTexture(GL_TEXTURE_2D, g_ScreenSnapshotTex);
  if (!g_CarRebuildFreeze) glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, mode.width, mode.height);
  if (g_CarRebuildFade <= 0.0f) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, g_CarRebuildFade);
  DrawQuad(0, 0, k_InterfaceWidth, k_InterfaceHeight);
  glDisable(GL_BLEND);
}

void DrawBand(float y, float bottom, float top, bool mirrored) {
  float s0 = -k_BandRepeats - k_BandScroll * g_UiClock;
  float s1 = k_BandRepeats - k_BandScroll * g_UiClock;
  glPushMatrix();
  glTranslatef(0, y, 0);
  glRotatef(k_BandTilt, 0, 0, 1);
  DrawQuad(-1000, bottom, 1000, top, s0, mirrored ? 1.0f : 0.0f, s1, mirrored ? 0.0f : 1.0f);
  glPopMatrix();
}

// The active unit's texture added to what the unit before it gave, colour and
// alpha alike (plain GL_ADD would multiply the alphas); called again with
// GL_MODULATE twice, it puts back the initial environment.
void SetGlowAddition(GLint mode, GLint combine) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, combine);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, combine);
}

// The glow added to the scene on a second texture unit in the same quad: the
// picture of an additive blend over the scene (both saturate at white), with
// one full-screen pass instead of two.
void DrawSceneWithGlowAdded(uint32_t sceneTexture, const Resolution& mode) {
  const float sceneWide = static_cast<float>(mode.width), sceneHigh = static_cast<float>(mode.height);
  const float glowWide = static_cast<float>(g_GlowTexWidth), glowHigh = static_cast<float>(g_GlowTexHeight);
  glActiveTexture(GL_TEXTURE1);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_GlowTex);
  SetGlowAddition(GL_COMBINE, GL_ADD);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, sceneTexture);
  // The scene covers the screen texel for pixel, every sample at a texel's
  // centre, where the nearest texel is what the linear filter gives, for a
  // quarter of its reads.
  SetRectangleTextureFilter(GL_NEAREST);
  glBegin(GL_QUADS);
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& c : corners) {
    glMultiTexCoord2f(GL_TEXTURE0, c[0] * sceneWide, c[1] * sceneHigh);
    glMultiTexCoord2f(GL_TEXTURE1, c[0] * glowWide, c[1] * glowHigh);
    glVertex2f(c[0] * k_InterfaceWidth, c[1] * k_InterfaceHeight);
  }
  glEnd();
  SetRectangleTextureFilter(GL_LINEAR);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE1);
  SetGlowAddition(GL_MODULATE, GL_MODULATE);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void DrawSceneAndGlow(uint32_t sceneTexture) {
  const Resolution& mode = g_ScreenMode;
  glColor4f(1, 1, 1, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (sceneTexture != 0 && g_GlowTex != 0) {
    DrawSceneWithGlowAdded(sceneTexture, mode);
    return;
  }
  DrawRectangleTextureOverScreen(sceneTexture, static_cast<float>(mode.width), static_cast<float>(mode.height));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  DrawRectangleTextureOverScreen(g_GlowTex, static_cast<float>(g_GlowTexWidth),
                                 static_cast<float>(g_GlowTexHeight));
  glDisable(GL_BLEND);
}

void DrawGlowOverlay(float alpha) {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, alpha);
  DrawRectangleTextureOverScreen(g_GlowTex, static_cast<float>(g_GlowTexWidth),
                                 static_cast<float>(g_GlowTexHeight));
  glColor4f(1, 1, 1, 1);
}

void DrawBandPair(float alpha) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, alpha);
  BindUiTexture(k_BandTexture);
  DrawBand(45, -140, 20, false);
  DrawBand(540, -20, 140, true);
  glColor4f(1, 1, 1, 1);
}

void ComposeMenuBackdrop() {
  const Resolution& mode = g_ScreenMode;
  DrawSceneAndGlow(ShowsFrozenRace() ? g_MotionBlurTex : g_FinalSceneTex);
  SnapshotAndRebuildOverlay(mode);
  DrawGlowOverlay(k_GlowOverlayAlpha * g_UiDimming);
  DrawBandPair(1.0f);
}
