/*
 * Turns a click on the colour palette into a repaint of the live car. Each frame UpdatePalette
 * finds the swatch under the mouse, works out its colour, writes it to the flagged areas of
 * g_CarConfig and marks the load as pending. The freeze it sets along with that keeps a held
 * button from painting again until the freeze is cleared.
 */
#include "frontend/PaintShop.h"

#include <iterator>

#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"

uint8_t g_PaintAreaSelected[k_PaintAreaCount] = {};

namespace {

// Columns 0..17 walk the colour wheel in 20-degree steps, 18..22 are greys.
constexpr Rgb k_PaletteColumnColours[] = {
    {1, 0, 0},         {1, 0.333f, 0},    {1, 0.666f, 0},    {1, 1, 0},
    {0.667f, 1, 0},    {0.334f, 1, 0},    {0, 1, 0.333f},    {0, 1, 0.666f},
    {0, 1, 0.999f},    {0, 0.667f, 1},    {0, 0.334f, 1},    {0, 0.001f, 1},
    {0.333f, 0, 1},    {0.666f, 0, 1},    {0.999f, 0, 1},    {1, 0, 0.667f},
    {1, 0, 0.334f},    {1, 0, 0.001f},    {0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f},
    {0.6f, 0.6f, 0.6f}, {0.8f, 0.8f, 0.8f}, {1, 1, 1},
};
static_assert(std::size(k_PaletteColumnColours) == k_PaletteColumns);

// The block a click may land in, y from the top, all bounds strict.
constexpr int32_t k_HitLeft = 21, k_HitRight = 343, k_HitTop = 430, k_HitBottom = 500;

}  // namespace

bool PaletteSwatchAt(int32_t mouseX, int32_t mouseY, Swatch& swatch) {
  // The strict bounds keep both indices in range: x 22..342 gives columns 0..22, and y 431..499
  // gives rows 4..0. The mouse's y runs downwards, so the row is counted from the bottom edge.
  if (!(k_HitLeft < mouseX && mouseX < k_HitRight && k_HitTop < mouseY && mouseY < k_HitBottom))
    return false;
  swatch.column = static_cast<int32_t>((mouseX - k_HitLeft) / k_PaletteStep);
  swatch.row = static_cast<int32_t>((k_HitBottom - mouseY) / k_PaletteStep);
  return true;
}

Rgb SwatchColour(Swatch swatch) {
  const Rgb& hue = k_PaletteColumnColours[swatch.column];
  // Row 0 shows a fifth of the hue and row 4 all of it. Column and row must already be in range.
  const float shade = 0.2f + 0.2f * static_cast<float>(swatch.row);
  return {hue.r * shade, hue.g * shade, hue.b * shade};
}

void UpdatePalette() {
  Swatch swatch{};
  if (!ScreenSettled() || !PaletteSwatchAt(g_MouseX, g_MouseY, swatch)) return;
  g_NoWidgetHovered = 0;
  if (!g_MouseLeftDown || !LoaderIdle() || g_CarRebuildFreeze) return;
  const Rgb colour = SwatchColour(swatch);
  bool painted = false;
  for (int area = 0; area < k_PaintAreaCount; ++area) {
    if (!g_PaintAreaSelected[area]) continue;
    g_CarConfig.paint[area][0] = k_PaintBrightness * colour.r;
    g_CarConfig.paint[area][1] = k_PaintBrightness * colour.g;
    g_CarConfig.paint[area][2] = k_PaintBrightness * colour.b;
    painted = true;
  }
  if (painted) {
    // Stored after the paint and with release, so a thread that acquires Pending also sees the new
    // colours.
    g_LoadState.store(LoadState::Pending, std::memory_order_release);
    g_CarRebuildFade = 1.0f;
    g_CarRebuildFreeze = 1;
  }
  PlayMenuSound(SoundId::Menu3);
}
