// Small widgets of the menu screens, drawn in the interface space. Main
// thread, inside the interface projection.
#pragma once

#include <cstdint>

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
