/*
 * Draws the menu widgets and eases the values that bars show. Each bar keeps its shown value in a
 * global, moves it toward the target through EaseBarValue, then draws a shadow, a filled part and
 * a rest part that meet at that value. Arrows and row cursors run their update before drawing, so
 * the picture reflects the same frame's input. The banner's look comes from BannerLayersAt, which
 * touches no GL state.
 */
#include "frontend/Widgets.h"

#include <algorithm>
#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/CarCatalogue.h"
#include "frontend/OptionArrows.h"
#include "frontend/RowCursors.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"

float g_StatBarShown[3] = {0.5f, 0.5f, 0.5f};
float g_BonusBarShown = 0.0f;

namespace {

constexpr int k_ArrowTexture = 4;    // the arrow in one quarter
constexpr int k_SpinnerTexture = 4;  // the quarters the option arrows leave free
constexpr int k_RowBarTexture = 35;

// Rows are 40 apart going down, so row 2 puts the bar 80 below layout.barY.
void DrawRowBar(const RowCursorLayout& layout) {
  glPushMatrix();
  glTranslatef(layout.barX, layout.barY - 40.0f * static_cast<float>(g_MenuRow), 0);
  glRotatef(3, 0, 0, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_RowBarTexture);
  DrawCentredQuad(240, 15, 0, 0, 1, 1);
  glDisable(GL_BLEND);
  glPopMatrix();
}

constexpr int k_BannerTexture = 23;  // 2 columns x 4 rows of banner pictures
constexpr int k_BarTexture = 34;
constexpr float k_BannerHalfWidth = 160.0f, k_BannerHalfHeight = 53.3f;
constexpr float k_BarEasePerTick = 0.035f;
constexpr float k_StillRotation = 0.1f;
constexpr float k_Pi = 3.14159265f;

void DrawBannerLayer(float x, float y, int32_t column, int32_t row, BannerLayer layer) {
  if (layer.alpha <= 0.0f) return;
  // A cell is half the texture wide and a quarter high: column 1, row 2 covers u 0.5..1 and v
  // 0.5..0.75.
  float u0 = 0.5f * static_cast<float>(column), v0 = 0.25f * static_cast<float>(row);
  glPushMatrix();
  glTranslatef(x, y, 0);
  glScalef(layer.scale, layer.scale, 1);
  glColor4f(1, 1, 1, layer.alpha);
  DrawCentredQuad(k_BannerHalfWidth, k_BannerHalfHeight, u0, v0, u0 + 0.5f, v0 + 0.25f);
  glPopMatrix();
}

void BeginBarBlend() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  BindUiTexture(k_BarTexture);
}

// Alpha comes from g_UiAlpha, so the bars fade together with the screen. Call between
// BeginBarBlend and EndBarBlend, which bind the texture and handle the blending.
void DrawBarPart(float r, float g, float b, float x0, float y0, float x1, float y1) {
  glColor4f(r, g, b, g_UiAlpha);
  DrawQuad(x0, y0, x1, y1);
}

void EndBarBlend() {
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
}

float FrameTicks() { return g_FrameTicks.load(std::memory_order_relaxed); }

}  // namespace

BannerLayers BannerLayersAt(float phase) {
  // At phase 0.25, s is about 0.71, so the first layer has scale 1.44 and alpha 0.71; the second
  // is still invisible and gets skipped.
  if (phase >= 0.0f && phase < 0.5f) {
    float s = std::sin(k_Pi * phase);
    return {{2.5f - 1.5f * s, s}, {1.0f, 0.0f}};
  }
  // At 0.75 the second layer peaks at scale 1.15 with alpha 0.71, and at 1 it is back to scale 1,
  // fully opaque. That matches the resting result below, so the end of the animation does not
  // jump.
  if (phase >= 0.5f && phase <= 1.0f)
    return {{1.0f, 1.0f},
            {1.0f + 0.15f * std::sin(2.0f * k_Pi * (phase - 0.5f)), std::sin(k_Pi * (phase - 0.5f))}};
  return {{1.0f, 1.0f}, {1.0f, 1.0f}};
}

float EaseBarValue(float shown, float target, bool moving, float ticks) {
  // From 0.5 toward 0.9, one tick gives 0.5 + 0.4 * 0.035 = 0.514. The step is linear in ticks and
  // exceeds the gap above about 28 ticks; the bar functions clamp the result to their range.
  return moving ? shown + (target - shown) * k_BarEasePerTick * ticks : shown;
}

bool BarsMoving() { return ScreenSettled() && std::fabs(g_ListRotation) < k_StillRotation; }

void DrawPopupBanner(float x, float y, int32_t column1, int32_t row1, int32_t column2,
                     int32_t row2, float phase) {
  BannerLayers layers = BannerLayersAt(phase);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  BindUiTexture(k_BannerTexture);
  // The second layer must follow the first, since it is blended over it.
  DrawBannerLayer(x, y, column1, row1, layers.first);
  DrawBannerLayer(x, y, column2, row2, layers.second);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
}

void DrawLoadingSpinner(float x, float y, float phase, float alpha) {
  glPushMatrix();
  glTranslatef(x, y, 0);
  glColor4f(1, 1, 1, alpha);
  BindUiTexture(k_SpinnerTexture);

  // The inner push keeps the ring's turn away from the two parts drawn after it.
  glPushMatrix();
  glRotatef(-150.0f * phase, 0, 0, 1);
  // Half size swings between 32 and 36.
  float ring = 34.0f + 2.0f * std::sin(3.0f * phase);
  DrawCentredQuad(ring, ring, 0.0f, 0.5f, 0.5f, 1.0f);
  glPopMatrix();

  DrawCentredQuad(30, 30, 0.5f, 0.5f, 1.0f, 1.0f);

  // A third of the ring's speed, in the same direction. It comes after the still part, which must
  // not turn.
  glRotatef(-50.0f * phase, 0, 0, 1);
  DrawCentredQuad(30, 30, 0.0f, 0.0f, 0.5f, 0.5f);
  glPopMatrix();
}

void OptionArrowButton(float x, float y, int32_t widgetId, bool right) {
  const float scale = UpdateOptionArrow(x, y, widgetId, right, g_FrameTicks.load());
  glPushMatrix();
  glTranslatef(x, y, 0);
  glRotatef(3, 0, 0, 1);
  glScalef(scale, scale, 1);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, g_UiAlpha);
  BindUiTexture(k_ArrowTexture);
  // The left arrow is the same quarter with its horizontal texture coordinates swapped, which
  // mirrors it.
  if (right)
    DrawCentredQuad(45, 45, 0.5f, 0.0f, 1.0f, 0.5f);
  else
    DrawCentredQuad(45, 45, 1.0f, 0.0f, 0.5f, 0.5f);
  glDisable(GL_BLEND);
  glPopMatrix();
}

void OptionsRowCursor() {
  UpdateRowCursor(k_OptionsRowLayout);
  DrawRowBar(k_OptionsRowLayout);
}

void PaintAreaRowCursor() {
  UpdateRowCursor(k_PaintRowLayout);
  DrawRowBar(k_PaintRowLayout);
}

void DrawStatBar(float value, int32_t bar) {
  // A reference, so the eased value is stored for the next frame. An index outside 0..2 uses the
  // nearest bar.
  float& shown = g_StatBarShown[std::clamp(bar, 0, 2)];
  shown = std::clamp(EaseBarValue(shown, value, BarsMoving(), FrameTicks()), 0.5f, 1.0f);
  // Maps 0.5..1 to 20..120 of the 120-wide bar, so the lowest rating still shows a stub; 0.75
  // fills 70.
  float filled = (shown - 0.4f) * 200.0f;
  BeginBarBlend();
  DrawBarPart(0, 0, 0, -2, -3.5f, 118, 4.5f);
  DrawBarPart(1, 0.75f, 0, 0, -2, filled, 6);
  DrawBarPart(1, 1, 1, filled, -2, 120, 6);
  EndBarBlend();
}

void DrawRatingBars(float x, float topY) {
  // Must come before the ratings are read below. Their order in the array is the bar index
  // DrawStatBar expects.
  UpdateEffectiveRatings();
  const float ratings[] = {g_StatAcceleration, g_StatTopSpeed, g_StatHandling};
  for (int32_t bar = 0; bar < 3; ++bar) {
    glPushMatrix();
    glTranslatef(x, topY - 25.0f * static_cast<float>(bar), 0);
    glRotatef(3, 0, 0, 1);
    DrawStatBar(ratings[bar], bar);
    glPopMatrix();
  }
}

void DrawBonusBar(float fraction) {
  // The clamp is on the shown value, so a fraction outside 0..1 ends as an empty or full bar.
  g_BonusBarShown = std::clamp(EaseBarValue(g_BonusBarShown, fraction, BarsMoving(), FrameTicks()), 0.0f, 1.0f);
  float filled = 140.0f * g_BonusBarShown;
  BeginBarBlend();
  DrawBarPart(0, 0, 0, -2, 0, 138, 26);
  DrawBarPart(0.22f, 0.89f, 1, 0, 1.5f, filled, 27.5f);
  DrawBarPart(0.75f, 0.75f, 0.75f, filled, 1.5f, 140, 27.5f);
  EndBarBlend();
}
