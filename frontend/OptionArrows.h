// The left and right arrows beside the rows of the graphics, audio and paint
// screens: their hit test, their click, the change each row makes and the
// search for the next display mode. UpdateOptionArrow and the rules below it
// draw nothing; OptionArrowButton (frontend/Widgets.h) draws on top.
//
// Threads: main thread only.
#pragma once

#include <cstdint>

#include "core/ScreenId.h"

// The display mode the graphics screen offers (0..9 into k_Resolutions). The
// arrows write it and the screen size g_ScreenWidth/g_ScreenHeight, never the
// running g_ResolutionIndex; the size reaches the settings file once a
// restart-bound change is made.
extern int32_t g_PendingResolution;
// The resolution or the shadow detail changed since the graphics screen opened.
extern uint8_t g_ResolutionChanged;

// Whether the display offers a mode; the game sets it to the window's own
// test at start-up. Null offers none, so the resolution row stays.
using DisplayModePredicate = bool (*)(int width, int height);
extern DisplayModePredicate g_DisplayModeAvailable;

// The arrow ids: row r has its left arrow at 5 + 2r and its right at 6 + 2r.
constexpr int32_t k_FirstArrowId = 5;
constexpr int32_t OptionArrowId(int32_t row, bool right) { return k_FirstArrowId + 2 * row + right; }

// The first mode after `from` (brought into 0..9) in the arrow's direction,
// wrapping, that `available` offers; tries all ten, `from` itself last.
// -1 when none is offered.
int32_t SearchResolution(int32_t from, bool right, DisplayModePredicate available);

// The change of `row` on `screen` for one step of an arrow. False, changing
// nothing, for a screen and row without one.
bool ApplyOptionArrow(ScreenId screen, int32_t row, bool right);

// One frame of the arrow centred at (x, y): hover (menu2 as the mouse comes
// on), the click sound of an active key or click while the latch is free,
// and the row's change when the screen is not switching and the row is the
// selected one; then the hover scale. Returns the scale to draw with.
float UpdateOptionArrow(float x, float y, int32_t widgetId, bool right, float ticks);
