// The turning rule every list widget shares: the rotary menu and the
// championship and track lists. A press on the previous or next key, or the
// left button held in an arrow area, turns the list one item (with the cursor
// sound) or, at an end once the list is at rest, bounces the arrow (with the
// bump sound); a held input repeats 0.35 s after the press and then every
// 0.09 s; the turn and the arrow bounce ease back to rest every frame.
// The list state itself (cursor, rotation) lives in frontend/ScreenFlow.h.
//
// Threads: main thread only.
#pragma once

#include <cstdint>

extern float g_ListSwing;          // degrees, -90..90: the arrows' bounce, eased back to 0
extern int32_t g_ListCount;        // items of the list drawn last frame
extern float g_ListArrowAlpha[2];  // the previous (0) and next (1) arrow, dimmed at the list's ends

// A rectangle of the interface space, y from the top; its edges are outside.
struct HitArea {
  int32_t left, right, top, bottom;
  bool Contains(int32_t x, int32_t y) const {
    return x > left && x < right && y > top && y < bottom;
  }
};
bool MouseIn(const HitArea& area);  // g_MouseX, g_MouseY

// How a turning value eases back to 0 per tick: by |factor x value| kept
// within minStep..maxStep, times scale.
struct ListEasing {
  float factor, minStep, maxStep, scale;
};
inline constexpr ListEasing k_RotaryTurnEasing = {0.2f, 0.025f, 3.5f, 1.85f};
inline constexpr ListEasing k_RaceListTurnEasing = {0.1f, 0.05f, 4.5f, 1.0f};
inline constexpr ListEasing k_ArrowSwingEasing = {0.25f, 0.002f, 22.5f, 1.0f};

struct ListStepRule {
  int previousKey, nextKey;  // virtual-key codes
  HitArea previousArea, nextArea;
  int32_t advanceLimit;  // the cursor steps forward only while below this
  float* repeatTimer;    // seconds the turning input has been held
};

// One frame of a list's input: the arrow areas clear g_NoWidgetHovered under
// the mouse, and on a settled screen a press turns or bounces as above.
void StepList(const ListStepRule& rule, float ticks);

// `value` moved toward 0 by the easing's step, 0 once it would change sign.
float EaseTowardZero(float value, const ListEasing& easing, float ticks);
// Eases g_ListRotation by `turn` and g_ListSwing by the arrows' easing.
void EaseList(const ListEasing& turn, float ticks);
