/*
 * Draws the start-up frame from one clock, g_IntroClock, which TitleFrame advances and hands to
 * the fade curves and draw functions. Below k_SplashEnd the splash is drawn, above it the title,
 * while the prompt depends on the loader instead of the clock. The draw functions rely on the
 * projection and blending set in TitleFrame, and those that print put the shared text tilt and
 * alpha back afterwards.
 */
#include "frontend/TitleScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Gl.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"
#include "render/PaintCompositor.h"

namespace {

constexpr int k_SplashTexture = 1;
constexpr int k_BandTexture = 5;
constexpr int k_BackdropTexture = 6;
constexpr int k_LogoTexture = 7;
constexpr float k_SplashEnd = 7.0f;  // seconds of intro; the title follows
constexpr float k_TextTilt = 3.0f;   // degrees
constexpr int32_t k_Font1Grey = 0, k_Font1Black = 1, k_Font2LightBlue = 1;  // text colour schemes

constexpr const char* k_WelcomeLines[] = {
    "Welcome!",
    "We invite you to become a member of our Velocade.",
    "Competitions will be held with the participation",
    "of the classic sport cars in the military industry area.",
    "Win the race and award points for tricks!",
};
constexpr float k_WelcomeTop = 222.5f, k_WelcomeLineStep = 19.0f;

void DrawSplash(float intro) {
  float a = SplashAlpha(intro);
  glColor4f(a, a, a, a);
  BindUiTexture(k_SplashTexture);
  DrawQuad(0, 0, k_InterfaceWidth, k_InterfaceHeight);
}

// An orange gradient whose halves breathe against each other.
void DrawGradient(float intro, float b) {
  // With b = 1 and s = 0.2 the bottom edge is (1.2, 0.95, 0.2) and the top (0.8, 0.55, -0.2); GL
  // clamps both to 0..1.
  float s = 0.2f * std::sin(intro);
  // Blending stays off on return, so DrawTitle has to enable it again before the backdrop.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glColor3f((1 + s) * b, (0.75f + s) * b, s * b);
  glVertex2f(0, 0);
  glVertex2f(k_InterfaceWidth, 0);
  glColor3f((1 - s) * b, (0.75f - s) * b, -s * b);
  glVertex2f(k_InterfaceWidth, k_InterfaceHeight);
  glVertex2f(0, k_InterfaceHeight);
  glEnd();
  glEnable(GL_TEXTURE_2D);
}

void DrawLogoAndBand(float intro) {
  glPushMatrix();
  glTranslatef(400, 380, 0);
  BindUiTexture(k_LogoTexture);
  DrawCentredQuad(150, 75, 0, 0, 1, 1);
  glPopMatrix();

  glPushMatrix();
  glTranslatef(400, 70, 0);
  glRotatef(2.0f * std::sin(0.5f * intro), 0, 0, 1);
  BindUiTexture(k_BandTexture);
  // Both texture edges shift equally, so the picture keeps its size and slides right; this needs a
  // texture that repeats outside 0..1.
  float scroll = 0.0075f * intro;
  DrawCentredQuad(768, 96, -scroll, 0, 1 - scroll, 1);
  glPopMatrix();
}

void DrawWelcome(float b) {
  g_TextColor = k_Font1Black;
  g_TextAlpha = b;
  g_TextPreRotation = k_TextTilt;
  float y = k_WelcomeTop;
  for (const char* line : k_WelcomeLines) {
    PrintFont1(38, y, "%s", line);
    y -= k_WelcomeLineStep;
  }
  g_TextPreRotation = 0;
  g_TextAlpha = 1;
}

void DrawTitle(float intro, float ticks) {
  float b = TitleFadeIn(intro);
  DrawGradient(intro, b);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The fade is in the colour alone: alpha stays 1, so the pictures darken without letting more of
  // the gradient through.
  glColor4f(b, b, b, 1);
  BindUiTexture(k_BackdropTexture);
  DrawQuad(0, 0, k_InterfaceWidth, k_InterfaceHeight);
  DrawLogoAndBand(intro);

  g_SpinnerAlpha = EaseSpinnerAlpha(g_SpinnerAlpha, !LoaderIdle(), ticks);
  DrawLoadingSpinner(740, 43, g_UiClock, g_SpinnerAlpha);
  DrawWelcome(b);
}

// Values of the text alpha above 1 act as 1, so the prompt shows most of
// the time and blinks off briefly.
void DrawPrompt(float ticks) {
  // The alpha swings between 0 and 6 and is below 1 for about 27% of a cycle, which lasts about
  // 126 ticks.
  g_TitleBlinkClock += 0.01f * ticks;
  glColor4f(1, 1, 1, 1);
  g_TextAlpha = 3.0f * std::sin(5.0f * g_TitleBlinkClock) + 3.0f;
  g_TextPreRotation = k_TextTilt;
  g_TextColor = k_Font1Black;
  // The black copy, 2 left and 1.5 down, goes first so that it lies under the grey one as a
  // shadow.
  PrintFont1(346, 38.5f, "    Press");
  g_TextColor = k_Font1Grey;
  PrintFont1(348, 40, "    Press");
  g_TextColor = k_Font2LightBlue;
  PrintFont2(330, -20, "ENTER");
  g_TextPreRotation = 0;
  g_TextColor = k_Font1Grey;
  g_TextAlpha = 1;
}

}  // namespace

float SplashAlpha(float introClock) {
  // Halfway through each ramp the alpha is 0.5: 1 / 2 at time 1, and 3.5 - 6 / 2 at time 6. The
  // clamp keeps it at 0 after 7.
  float a = 1.0f;
  if (introClock < 2.0f) a = introClock / 2.0f;
  if (introClock > 5.0f) a = 3.5f - introClock / 2.0f;
  return std::clamp(a, 0.0f, 1.0f);
}

float TitleFadeIn(float introClock) {
  // At 8 this gives 8 / 2 - 3.5 = 0.5; before 7 the line is negative and the clamp holds it at 0.
  float b = introClock < 9.0f ? introClock / 2.0f - 3.5f : 1.0f;
  return std::clamp(b, 0.0f, 1.0f);
}

void TitleFrame(float ticks) {
  PollPaintBake(BakeCarPaint);
  // A separate load and store, not one atomic add: a write by another thread in between would be
  // lost.
  float intro = g_IntroClock.load(std::memory_order_relaxed) + 0.01f * ticks;
  g_IntroClock.store(intro, std::memory_order_relaxed);

  BeginInterfaceProjection();
  glColor4f(1, 1, 1, 1);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  if (intro < k_SplashEnd) DrawSplash(intro);
  if (intro > k_SplashEnd) DrawTitle(intro, ticks);
  // Not tied to k_SplashEnd, so a load that finishes early shows the prompt over the splash.
  if (LoaderIdle()) DrawPrompt(ticks);
  TakeTitleEnter();
  EndInterfaceProjection();
  glFinish();
}
