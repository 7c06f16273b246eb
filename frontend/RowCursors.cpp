/*
 * Picks the selected row of a settings or paint screen from the mouse or the Up and Down keys. The
 * screen decides the number of rows, and one without rows leaves the state untouched. The mouse is
 * read first, so a key in the same frame steps on from the row under it.
 */
#include "frontend/RowCursors.h"

#include "core/Input.h"
#include "frontend/FrontEnd.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"

const RowCursorLayout k_OptionsRowLayout = {410, 610, 134, 396, 438};
const RowCursorLayout k_PaintRowLayout = {110, 310, 114, 96, 458};

namespace {

constexpr int k_KeyUp = 0x26;
constexpr int k_KeyDown = 0x28;
constexpr int32_t k_RowPitch = 40, k_BandHeight = 38;

}  // namespace

int32_t LastMenuRow(ScreenId screen) {
  switch (screen) {
    case ScreenId::Graphics: return 6;
    case ScreenId::Audio: return 2;
    case ScreenId::Controls: return 4;
    case ScreenId::Paint: return 6;
    default: return -1;
  }
}

void UpdateRowCursor(const RowCursorLayout& layout) {
  const int32_t last = LastMenuRow(g_Screen.load());
  if (last < 0) return;
  if (g_MouseMoved && layout.bandLeft < g_MouseX && g_MouseX < layout.bandRight) {
    for (int32_t row = 0; row <= last; ++row) {
      const int32_t top = layout.bandTop + k_RowPitch * row;
      // Both bounds are exclusive: with the options layout, row 2 takes y 215 to 251, and the gap
      // up to row 3 selects nothing.
      if (top < g_MouseY && g_MouseY < top + k_BandHeight) {
        g_MenuRow = row;
        g_MouseMoved = 0;
        break;
      }
    }
  }
  if (!ScreenSettled() || g_WaitingForKey) return;
  const bool up = IsKeyDown(k_KeyUp);
  if (!up && !IsKeyDown(k_KeyDown)) return;
  // Taken after the key test, so an idle frame leaves the latch free. Up wins when both keys are
  // down.
  if (!TakeKeyLatch()) return;
  g_MenuRow += up ? -1 : 1;
  if (g_MenuRow < 0) g_MenuRow = 0;
  if (g_MenuRow > last) g_MenuRow = last;
  PlayMenuSound(SoundId::Menu3);
}
