/*
 * Draws the decorations that menu screens share, as textured quads and text animated by the clocks
 * and fade values of frontend/ScreenFlow. Text works through globals: BeginScreenText sets alpha
 * and tilt, PrintShadowed sets the colour, and EndScreenText puts all three back, so shadowed
 * prints belong between the two calls. The quad functions switch blending on for themselves and
 * off again before they return, but leave GL_TEXTURE_2D enabled.
 */
#include "frontend/ScreenDecor.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <iterator>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/Backdrop.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"
#include "render/RenderTargets.h"

namespace {

constexpr float k_TextTilt = 3.0f;  // degrees
constexpr float k_DialogGlow = 0.9f;
constexpr int k_LogoTexture = 7;
constexpr int k_RingTexture = 16;
constexpr int k_AwardIconTexture = 41;  // 4 x 2 atlas, the top row in its upper half
constexpr float k_RingTurnPerSecond = -7.5f;
constexpr float k_TwoPi = 6.28318531f;
constexpr float k_QuarterPi = 0.78539816f;

constexpr int32_t k_AwardGridColumns = 4;
constexpr const char* k_AwardNames[] = {"Destroyer",    "Aggressive Driver", "Lost The Track",  "Cut The Track",
                                        "Super Outrun", "Leader",            "Accurate Driver", "Crash Incident"};
constexpr int32_t k_AwardGridCount = static_cast<int32_t>(std::size(k_AwardNames));
// DrawAwardGrid takes the row as i / 4 and the atlas has two rows, so a ninth name would index
// past the icons.
static_assert(k_AwardGridCount == 2 * k_AwardGridColumns);

void BeginAlphaBlend() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Rotating before translating tilts the whole grid about the origin, in line with the tilted text,
// instead of turning each icon in place; scaling last lets an icon swell about its own centre. Row
// 0 reads v from 0.5 to 1 and row 1 from 0 to 0.5, while column 2 reads u from 0.5 to 0.75.
void DrawAwardIcon(int32_t column, int32_t row) {
  float scale = AwardIconPulse(g_ScreenArrivalClock, column, row);
  float u0 = 0.25f * static_cast<float>(column), v0 = 0.5f - 0.5f * static_cast<float>(row);
  glPushMatrix();
  glRotatef(k_TextTilt, 0, 0, 1);
  glTranslatef(135.0f + 165.0f * static_cast<float>(column), 350.0f - 100.0f * static_cast<float>(row), 0);
  glScalef(scale, scale, 1);
  DrawCentredQuad(34, 34, u0, v0, u0 + 0.25f, v0 + 0.5f);
  glPopMatrix();
}

}  // namespace

float TextPulse() { return 3.0f * std::sin(5.0f * g_UiClock) + 4.0f; }

void BeginScreenText(float alpha) {
  g_TextAlpha = alpha;
  g_TextPreRotation = k_TextTilt;
}

void EndScreenText() {
  g_TextAlpha = 1.0f;
  g_TextPreRotation = 0.0f;
  g_TextColor = 0;
}

void PrintScreenTitle(const char* title, float alpha) {
  BeginScreenText(alpha);
  g_TextColor = k_Font2White;
  PrintFont2(15, 530, "%s", title);
  EndScreenText();
}

// The pulse swings between 1 and 7 about every 1.26 s. Halfway through the transition the product
// therefore lies between 0.5 and 3.5, so a title is never fainter than text drawn at g_UiAlpha.
float ScreenTitleAlpha() { return TextPulse() * (1.0f - g_UiTransition); }

// The text is formatted once into a buffer because it is printed twice and a va_list cannot be
// walked again after use. Passing the result through "%s" keeps a percent sign in it from being
// read as a format. The shadow goes first so that the coloured text lies over it.
void PrintShadowed(float x, float y, int32_t color, const char* format, ...) {
  PrintText text;
  va_list args;
  va_start(args, format);
  FormatPrintTextV(text, format, args);
  va_end(args);
  g_TextColor = k_Font1Black;
  PrintFont1(x - 2.0f, y - 1.5f, "%s", text.text);
  g_TextColor = color;
  PrintFont1(x, y, "%s", text.text);
}

void DrawGlowAndBands(float glowAlpha, float bandAlpha) {
  DrawGlowOverlay(glowAlpha);
  DrawBandPair(bandAlpha);
  glDisable(GL_BLEND);
}

float DialogGlowAlpha() { return k_DialogGlow * (1.0f - g_UiTransition); }

void DrawScreenBanner(float x, float y, int32_t column1, int32_t row1, int32_t column2, int32_t row2) {
  // Capping the fade at 0.5 and doubling it finishes the pop-in at the halfway point: a fade of
  // 0.25 gives 0.5, and 0.8 gives 1.
  DrawPopupBanner(x, y, column1, row1, column2, row2, 2.0f * std::min(g_ScreenFade, 0.5f));
}

void DrawScreenSpinner(float x, float y, bool rising) {
  // The alpha persists in a global between frames, so a second call in the same frame would ease
  // it twice as fast.
  g_SpinnerAlpha = EaseSpinnerAlpha(g_SpinnerAlpha, rising, g_FrameTicks.load(std::memory_order_relaxed));
  BeginAlphaBlend();
  DrawLoadingSpinner(x, y, g_UiClock, g_SpinnerAlpha);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
}

void DrawLogo(float x, float y) {
  BeginAlphaBlend();
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_LogoTexture);
  DrawQuad(x - 150, y - 75, x + 150, y + 75);
  glDisable(GL_BLEND);
}

void DrawCourseRing(float x, float y) {
  BeginAlphaBlend();
  glColor4f(0.22f, 0.89f, 1.0f, 0.95f * g_UiAlpha);
  BindUiTexture(k_RingTexture);
  glPushMatrix();
  glTranslatef(x, y, 0);
  // Turning after the translation spins the ring about its own centre; at 7.5 degrees a second a
  // full turn takes 48 s.
  glRotatef(k_RingTurnPerSecond * g_UiClock, 0, 0, 1);
  DrawCentredQuad(220, 220, 0, 0, 1, 1);
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
}

void DrawCourseMap(float x, float y, float size) {
  BeginAlphaBlend();
  glColor4f(1, 1, 1, g_UiAlpha);
  glBindTexture(GL_TEXTURE_2D, g_MinimapTexture);
  float half = 0.5f * size;
  DrawQuad(x - half, y - half, x + half, y + half);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
}

void DrawCarNameAndStats(int32_t nameModel) {
  BeginScreenText(g_UiAlpha);
  // An index outside the catalogue, such as -1, drops only the name; the labels and bars are still
  // drawn.
  if (nameModel >= 0 && nameModel < k_CarModelCount)
    PrintShadowed(665, 495, k_Font1Orange, "%s", k_CarDisplayNames[nameModel]);
  PrintShadowed(665, 475, k_Font1Orange, "Acceleration");
  PrintShadowed(665, 450, k_Font1Orange, "Top Speed");
  PrintShadowed(665, 425, k_Font1Orange, "Handling");
  EndScreenText();

  DrawRatingBars(647, 500);
}

// Reads values[0] to values[7], so the array needs eight entries. Index 6 lands in column 2 of row
// 1. The icons stay at full alpha while the numbers and names fade with the transition.
void DrawAwardGrid(const float values[], bool withPlus) {
  BeginAlphaBlend();
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_AwardIconTexture);
  for (int32_t i = 0; i < k_AwardGridCount; ++i) DrawAwardIcon(i % k_AwardGridColumns, i / k_AwardGridColumns);
  glDisable(GL_BLEND);

  BeginScreenText(1.0f - g_UiTransition);
  for (int32_t i = 0; i < k_AwardGridCount; ++i) {
    float column = static_cast<float>(i % k_AwardGridColumns), row = static_cast<float>(i / k_AwardGridColumns);
    PrintShadowed(175 + 165 * column, 344 - 100 * row, k_Font1Orange, withPlus ? "+%2i" : "%2i",
                  static_cast<int>(values[i]));
    PrintShadowed(96 + 165 * column, 302 - 100 * row, k_Font1Orange, "%s", k_AwardNames[i]);
  }
  EndScreenText();
}

// A row ripples while the parity of the whole second equals its number. Each column lags by an
// eighth of a second, so column 0 peaks at 0.25 s and column 3 at 0.625 s, with a largest scale of
// 1.02 to the fifth, about 1.10. Negative halves of the sine are cut to 0, and even column 3 is
// back at rest by 0.875 s, so no icon jumps when the other row takes over.
float AwardIconPulse(float t, int32_t column, int32_t row) {
  int32_t second = static_cast<int32_t>(std::floor(t));
  if ((second & 1) != row) return 1.0f;
  float swell = std::max(0.0f, 0.02f * std::sin(k_TwoPi * t - k_QuarterPi * static_cast<float>(column)));
  return std::pow(1.0f + swell, 5.0f);
}
