#include "core/Input.h"

std::atomic<uint8_t> g_KeyDown[256];
uint8_t g_KeyLatch = 0;
uint8_t g_MouseLeftDown = 0;
uint8_t g_MouseRightDown = 0;
uint8_t g_MouseMoved = 0;
CursorPoint g_CursorPos = {0, 0};
int32_t g_MouseX = 0, g_MouseY = 0;
uint8_t g_GarageCameraDrag = 0;
int32_t g_DragMouseX = 0, g_DragMouseY = 0, g_DragPrevMouseX = 0, g_DragPrevMouseY = 0;
uint8_t g_WindowActive = 1;

namespace {

constexpr int k_KeyF10 = 0x79;

// Each key code has a slot, and the two buttons the two after them.
constexpr int k_LeftButtonSlot = 256;
constexpr int k_RightButtonSlot = 257;
constexpr int k_InputSlots = k_RightButtonSlot + 1;

// Keys and buttons that went down since the last frame ended, and those of
// them already let go: their release waits for the frame's end, so a tap or
// click shorter than a slow frame is still seen by one frame.
uint8_t g_PressUnseen[k_InputSlots];
uint8_t g_ReleaseDue[k_InputSlots];

void StoreLevel(int slot, bool down) {
  if (slot < k_LeftButtonSlot)
    g_KeyDown[slot].store(down ? 1 : 0, std::memory_order_relaxed);
  else
    (slot == k_LeftButtonSlot ? g_MouseLeftDown : g_MouseRightDown) = down ? 1 : 0;
}

void ApplyLevel(int slot, bool down) {
  if (!down && g_PressUnseen[slot]) {
    g_ReleaseDue[slot] = 1;
    return;
  }
  if (down) {
    g_PressUnseen[slot] = 1;
    g_ReleaseDue[slot] = 0;
  }
  StoreLevel(slot, down);
}

bool IsBindableKey(int vk) {
  if (vk >= 'A' && vk <= 'Z') return true;
  switch (vk) {
    case 0x10: case 0x11: case 0x20:              // Shift, Ctrl, Space
    case 0x25: case 0x26: case 0x27: case 0x28:   // arrows
    case 0xBA: case 0xBC: case 0xBE: case 0xBF:   // ; , . /
    case 0xDB: case 0xDD: case 0xDE:              // [ ] '
      return true;
    default:
      return false;
  }
}

// Enter, Esc, 1-3, F1-F3, F5, the arrows, Space and the letter hotkeys of the
// menus: while any of them is held, the action it started keeps the latch.
constexpr int k_LatchKeys[] = {0x0D, 0x1B, 0x31, 0x32, 0x33, 0x70, 0x71, 0x72, 0x74,
                               0x25, 0x27, 0x26, 0x28, 0x20, 'Y', 'Q', 'R', 'F',
                               'L',  'K',  'C',  'X',  'Z',  'O', 'P', 'I', 'U'};
static_assert(sizeof(k_LatchKeys) / sizeof(k_LatchKeys[0]) == 27);

}  // namespace

bool IsKeyDown(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return false;
  return g_KeyDown[virtualKey].load(std::memory_order_relaxed) != 0;
}

void ApplyKeyEvent(int virtualKey, bool down, bool altHeld) {
  if (virtualKey <= 0 || virtualKey > 255) return;
  if (down && (altHeld || virtualKey == k_KeyF10)) return;
  ApplyLevel(virtualKey, down);
}

void EndInputFrame() {
  for (int slot = 0; slot < k_InputSlots; ++slot) {
    if (g_ReleaseDue[slot]) StoreLevel(slot, false);
    g_PressUnseen[slot] = 0;
    g_ReleaseDue[slot] = 0;
  }
}

void ApplyMouseButton(bool left, bool down) {
  ApplyLevel(left ? k_LeftButtonSlot : k_RightButtonSlot, down);
  if (down) g_GarageCameraDrag = 1;
  g_DragMouseX = g_DragPrevMouseX = g_MouseX;
  g_DragMouseY = g_DragPrevMouseY = g_MouseY;
}

int FindKeyToBind() {
  for (int vk = 0; vk < 256; ++vk)
    if (IsKeyDown(vk) && IsBindableKey(vk)) return vk;
  return -1;
}

bool KeyLatchMayRelease() {
  if (g_MouseLeftDown) return false;
  for (int vk : k_LatchKeys)
    if (IsKeyDown(vk)) return false;
  return true;
}
