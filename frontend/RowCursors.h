// The row selection of the settings screens and the paint shop: the mouse
// over a row's band or Up/Down picks g_MenuRow, and a bar marks the row.
// UpdateRowCursor draws nothing; OptionsRowCursor and PaintAreaRowCursor
// (frontend/Widgets.h) update and draw.
//
// Threads: main thread only.
#pragma once

#include <cstdint>

#include "core/ScreenId.h"

// Where one cursor's rows lie: the mouse band's x bounds and the top of row
// 0 (y from the top, 40 apart, 38 high), and the bar's centre on row 0.
struct RowCursorLayout {
  int32_t bandLeft, bandRight, bandTop;
  float barX, barY;
};
extern const RowCursorLayout k_OptionsRowLayout;
extern const RowCursorLayout k_PaintRowLayout;

// The last row of the settings screen or the paint shop; -1 on a screen
// without rows.
int32_t LastMenuRow(ScreenId screen);

// One frame of the cursor: the band under a moved mouse takes g_MenuRow and
// clears g_MouseMoved; on a settled screen with the latch free and no key
// binding awaited, Up or Down steps a row (stopping at the ends) with menu3.
void UpdateRowCursor(const RowCursorLayout& layout);
