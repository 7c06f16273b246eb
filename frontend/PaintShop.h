// The paint shop's rules: which body areas take the colour, the palette's
// swatches and their colours, and the click that paints the live car. No
// drawing here (frontend/ShopScreens.cpp draws the palette).
//
// Threads: main thread only. The click writes g_CarConfig only while the
// loader is idle and no rebuild holds the input, then hands the car to the
// loader for its rebuild.
#pragma once

#include <cstdint>

#include "core/CarConfig.h"

// One flag per PaintArea: the palette's colour goes to the areas set. All are
// set as the shop opens.
extern uint8_t g_PaintAreaSelected[k_PaintAreaCount];

// Every palette colour is this bright on the car.
constexpr float k_PaintBrightness = 0.97f;

// The palette: 23 columns by 5 rows of swatches, the bottom row darkest.
constexpr int32_t k_PaletteColumns = 23;
constexpr int32_t k_PaletteRows = 5;
// Its placement in the interface space (origin bottom left): swatch (i, j)
// sits at (x + step i, y + step j).
constexpr float k_PaletteX = 23, k_PaletteY = 100, k_PaletteStep = 14;

struct Swatch {
  int32_t column, row;
};
struct Rgb {
  float r, g, b;
};

// The swatch under a mouse position (y from the top); false outside the block.
bool PaletteSwatchAt(int32_t mouseX, int32_t mouseY, Swatch& swatch);
// The colour shown on a swatch: its column's hue or grey, darkened by row.
Rgb SwatchColour(Swatch swatch);
// One frame of the palette: the hover clears g_NoWidgetHovered on a settled
// screen; a held left button paints the flagged areas with the swatch's
// colour and requests the rebuild, and sounds menu3 even when no area is
// flagged. No latch: a held button paints again after the rebuild.
void UpdatePalette();
