// Small widgets of the menu screens, drawn in the interface space: the pop-in
// banner behind the titles, the busy spinner, the option arrows and row
// cursors, the car-rating bars and the bonus-points bar. Main thread, inside
// the interface projection; the bars' shown values persist across screens and
// are the main thread's.
#pragma once

#include <cstdint>

extern float g_StatBarShown[3];  // the rating bars' shown values, 0.5..1
extern float g_BonusBarShown;    // the bonus bar's shown fraction, 0..1

// The two-layer banner centred at (x, y): the cells (column, row) of the
// banner atlas pick each layer's picture, phase runs the pop-in (the screens
// pass 2 x min(fade, 0.5)). Leaves blending off and the colour white.
void DrawPopupBanner(float x, float y, int32_t column1, int32_t row1, int32_t column2,
                     int32_t row2, float phase);

// The three-layer busy icon centred at (x, y): two parts turn at different
// speeds with the phase, one breathes. Leaves blending as it was; callers
// turn it on.
void DrawLoadingSpinner(float x, float y, float phase, float alpha);

// One option arrow centred at (x, y): its input and change
// (frontend/OptionArrows.h) and its picture, grown while hovered. Leaves
// blending and the depth test off.
void OptionArrowButton(float x, float y, int32_t widgetId, bool right);

// The row cursors of the settings screens and of the paint shop's areas
// (frontend/RowCursors.h), with the bar over the selected row.
void OptionsRowCursor();
void PaintAreaRowCursor();
// A rating bar (0 acceleration, 1 top speed, 2 handling) at the current
// origin, easing toward value; ratings below 0.5 show as 0.5. Blending off after.
void DrawStatBar(float value, int32_t bar);
// The live car's effective ratings recomputed and their three bars, the
// first at (x, topY), each 25 lower and turned 3 degrees.
void DrawRatingBars(float x, float topY);
// The bonus bar at the current origin, easing toward fraction within 0..1.
// Blending off after.
void DrawBonusBar(float fraction);

// ---- Without GL -----------------------------------------------------------------

// Scale and alpha of the banner's two layers at a phase: the first zooms in
// from 2.5 times its size while it fades in over the first half, then the
// second fades in over it with one swell; outside 0..1 both stand still.
struct BannerLayer {
  float scale, alpha;
};
struct BannerLayers {
  BannerLayer first, second;
};
BannerLayers BannerLayersAt(float phase);

// A bar's shown value one frame on: toward target by 0.035 of the gap per
// tick, but only while moving (the screen settled and its list not turning).
float EaseBarValue(float shown, float target, bool moving, float ticks);
// The bars move while the screen is settled and the rotary list is still.
bool BarsMoving();
