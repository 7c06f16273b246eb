// The push button of every menu screen: Back, Start, Buy, Yes, No, Continue
// and the others. One call per frame draws one button and, when its hotkey is
// held or it is clicked, performs the action that belongs to the current
// screen and that hotkey (frontend/ButtonActions.h); the callers pass no
// action. Screens call their buttons before their lists, so a button's action
// takes the latch first and the same key press does nothing else.
//
// Threads: main thread only, inside the interface projection of the front-end
// frame.
#pragma once

#include <cstdint>

// The hotkey of a button; it also picks the key icon (cell = value).
enum class ButtonHotkey : int32_t { Escape, Key1, Key2, Key3, Enter };
constexpr int k_ButtonHotkeyCount = 5;

// The virtual-key code of a hotkey.
int HotkeyKey(ButtonHotkey hotkey);

// Draws the button with its plate at (x, y) and its label moved right by
// labelDx, and runs its input. `id` (0..20) names its hover flag and flash in
// g_WidgetHover and g_WidgetAnim. Leaves text alpha 0, text colour 0 and
// blending off.
void MenuButton(float x, float y, float labelDx, const char* label, ButtonHotkey hotkey,
                int32_t id);

// The Yes (Enter) and No (Esc) buttons of the confirmation screens.
void YesNoButtons();

// The button's input without drawing, for a frame of `ticks`: hover (menu2
// as the mouse comes on; clears g_NoWidgetHovered), press by hotkey or click,
// the action under the shared gating and the latch, and the flash, which
// stays lit while hovered and fades over 0.5 s after.
void UpdateMenuButton(float x, float y, ButtonHotkey hotkey, int32_t id, float ticks);
