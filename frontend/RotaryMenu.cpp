/*
 * Runs the rotary menu's input and the rules for its look, without drawing. A frame steps the
 * cursor, then lets Enter or a centre click act on it, then stores the new count and eases the
 * turn. Labels and arrows take their angle, fade and dimming from the shared list state.
 */
#include "frontend/RotaryMenu.h"

#include <algorithm>
#include <cmath>

#include "core/Input.h"
#include "frontend/ListSelections.h"
#include "frontend/ListStepping.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"

float g_ListRepeatTimer = 0.0f;
float g_RotaryCogClock = 0.0f;

namespace {

constexpr int k_KeyUp = 0x26;
constexpr int k_KeyDown = 0x28;
constexpr int k_KeyEnter = 0x0D;
constexpr HitArea k_CentreArea = {60, 280, 240, 345};
constexpr HitArea k_UpArea = {90, 180, 105, 195};
constexpr HitArea k_DownArea = {155, 245, 390, 480};
constexpr float k_HighlightBelow = 25.0f;  // degrees
constexpr float k_DimmedArrow = 0.2f;
constexpr float k_ArrowAlphaPerTick = 0.015f;

void TakeSelection() {
  bool chosen = IsKeyDown(k_KeyEnter) || (g_MouseLeftDown && MouseIn(k_CentreArea));
  // The latch is tested last, so a choice that can't act yet doesn't use it up.
  if (!chosen || !ScreenTakesActions() || !TakeKeyLatch()) return;
  ResetWidgetHover();
  PlayConfirmSound();
  PerformListSelection(g_Screen.load(), g_ListCursor);
}

}  // namespace

void UpdateRotaryMenu(int32_t count, float ticks) {
  if (MouseIn(k_CentreArea)) g_NoWidgetHovered = 0;
  StepList({k_KeyUp, k_KeyDown, k_UpArea, k_DownArea, g_ListCount - 1, &g_ListRepeatTimer},
           ticks);
  TakeSelection();
  g_ListCount = count;
  EaseList(k_RotaryTurnEasing, ticks);
  g_RotaryCogClock += 0.01f * ticks;
}

RotaryLabelLook RotaryLabelLookOf(int32_t index, int32_t cursor, float rotation) {
  float angle = static_cast<float>(index - cursor) * 90.0f + rotation;
  // At 90 degrees the drop is about 44 and the alpha 0.01, so a resting neighbour is almost
  // invisible; negative angles mirror the drop upward.
  float drop = (angle >= 0.0f ? 1.2f : -1.2f) * std::pow(std::fabs(angle), 0.8f);
  float alpha = std::clamp(1.0f - 0.011f * std::fabs(angle), 0.0f, 1.0f);
  return {angle, drop, alpha, index == cursor && angle < k_HighlightBelow};
}

void EaseArrowAlpha(bool next, int32_t lastItem, float ticks) {
  float& alpha = g_ListArrowAlpha[next ? 1 : 0];
  bool atEnd = next ? g_ListCursor >= lastItem : g_ListCursor <= 0;
  float step = k_ArrowAlphaPerTick * ticks;
  if (atEnd && alpha > k_DimmedArrow) alpha -= step;
  // The rise is capped at 1, so a long frame can't overshoot full brightness.
  if (!atEnd && alpha < 1.0f) alpha = std::min(alpha + step, 1.0f);
}
