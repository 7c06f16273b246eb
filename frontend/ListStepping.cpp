/*
 * Moves a list's cursor at once and lets the picture catch up: a turn adds 90 degrees to
 * g_ListRotation, and EaseList runs that back to 0 over the following frames. StepList reads keys
 * and mouse, and the shared key latch limits a held input to one turn until the repeat timer
 * releases it.
 */
#include "frontend/ListStepping.h"

#include <algorithm>
#include <cmath>

#include "core/Input.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"

float g_ListSwing = 0.0f;
int32_t g_ListCount = 0;
float g_ListArrowAlpha[2] = {1.0f, 1.0f};

namespace {

constexpr float k_ItemTurn = 90.0f;        // degrees between neighbouring items
constexpr float k_AtRest = 1.0f;           // degrees of turn below which an end bounces
constexpr float k_RepeatAfter = 0.35f;     // seconds to the first repeat
constexpr float k_RepeatRestart = 0.26f;   // so every later repeat comes 0.09 s after the last
constexpr float k_SecondsPerTick = 0.01f;

void Swing(float degrees) { g_ListSwing = std::clamp(g_ListSwing + degrees, -k_ItemTurn, k_ItemTurn); }

// One turn toward `direction` (-1 or +1), or the bounce at the end.
void Turn(int direction, bool canMove) {
  if (canMove) {
    g_ListCursor += direction;
    g_ListRotation += direction * k_ItemTurn;
    Swing(direction * k_ItemTurn);
    PlayMenuSound(SoundId::Menu3);
  } else if (std::fabs(g_ListRotation) < k_AtRest) {
    PlayMenuSound(SoundId::Menu2);
    Swing(direction * k_ItemTurn);
  }
}

}  // namespace

bool MouseIn(const HitArea& area) { return area.Contains(g_MouseX, g_MouseY); }

void StepList(const ListStepRule& rule, float ticks) {
  bool inPrevious = MouseIn(rule.previousArea);
  bool inNext = MouseIn(rule.nextArea);
  if (inPrevious || inNext) g_NoWidgetHovered = 0;

  bool previous = IsKeyDown(rule.previousKey) || (g_MouseLeftDown && inPrevious);
  bool next = IsKeyDown(rule.nextKey) || (g_MouseLeftDown && inNext);
  bool settled = ScreenSettled();
  // TakeKeyLatch stands last in the condition so that the latch is only asked for when a settled
  // screen has an input to act on.
  if (settled && previous && TakeKeyLatch()) Turn(-1, g_ListCursor > 0);
  if (settled && next && TakeKeyLatch()) Turn(+1, g_ListCursor < rule.advanceLimit);

  if (!settled || !(previous || next)) {
    *rule.repeatTimer = 0.0f;
    return;
  }
  *rule.repeatTimer += k_SecondsPerTick * ticks;
  if (*rule.repeatTimer > k_RepeatAfter) {
    *rule.repeatTimer = k_RepeatRestart;
    g_KeyLatch = 0;
  }
}

// The minimum step lets the value reach 0 instead of creeping toward it. With the rotary easing
// and one tick, 90 wants 18, is held to 3.5, times 1.85, and becomes 83.525; 0.04 would cross zero
// and becomes 0.
float EaseTowardZero(float value, const ListEasing& easing, float ticks) {
  float step = std::clamp(std::fabs(easing.factor * value), easing.minStep, easing.maxStep) *
               easing.scale * ticks;
  float eased = value > 0.0f ? value - step : value + step;
  return (eased > 0.0f) != (value > 0.0f) ? 0.0f : eased;
}

void EaseList(const ListEasing& turn, float ticks) {
  g_ListRotation = EaseTowardZero(g_ListRotation, turn, ticks);
  g_ListSwing = EaseTowardZero(g_ListSwing, k_ArrowSwingEasing, ticks);
}
