// The rotary menu: the list widget of most menu screens, one item read at a
// time on a tilted panel with turning cogs, its neighbours turning in and out
// 90 degrees apart. Up and Down (or the arrow areas) turn it; Enter (or a
// click on its centre) performs the screen's choice (frontend/ListSelections.h).
// The call also prints the screen's title. Screens with a button taking Enter
// call it before the list, so the button's latch keeps the list from acting.
//
// Threads: main thread only; the drawing calls inside the interface projection.
#pragma once

#include <cstdint>

extern float g_ListRepeatTimer;   // seconds the list's turning input has been held
extern float g_RotaryCogClock;    // the cogs' phase, seconds

// One frame of the screen's list of `count` items, numbered from
// `firstNumber`: the input, then the drawing. Leaves blending off, the colour
// white, text rotation 0, text colour 0 and text alpha 1.
void RotaryMenu(int32_t count, int32_t firstNumber);

// The previous (false) or next (true) arrow of the current list centred at
// the current origin, bouncing with g_ListSwing and dimmed at its list's end.
void DrawRotaryArrow(bool next);

// ---- Without GL -----------------------------------------------------------------

// The input half of RotaryMenu for a frame of `ticks`: the turning rule, the
// choice on a settled screen while the loader is idle and no car rebuild
// holds the input, then g_ListCount = count and the easing.
void UpdateRotaryMenu(int32_t count, float ticks);

// How item `index` shows while the list has `cursor` and `rotation`.
struct RotaryLabelLook {
  float angle;       // degrees from the reading position, signed
  float drop;        // how far it sits below the reading line
  float alpha;       // 0..1, fading with the angle
  bool highlighted;  // the cursor item while its signed angle is below 25
};
RotaryLabelLook RotaryLabelLookOf(int32_t index, int32_t cursor, float rotation);

// The arrow's alpha moves 0.015 per tick toward 0.2 while the cursor sits at
// its end of the list (the first item for the previous arrow, lastItem for
// the next one) and toward 1 otherwise.
void EaseArrowAlpha(bool next, int32_t lastItem, float ticks);
