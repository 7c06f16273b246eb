// What the platform layer's own files share. Not for the rest of the game.
#pragma once

#include <cstdint>

// The virtual-key code of an SDL keycode, 0 when the game has none for it.
// Thread-safe.
int PlatformVirtualKeyForSdlKey(int32_t sdlKey);

// The pixel format of every game and test window: RGBA 8/8/8/8 (the paint
// compositor and the screen snapshot read alpha), depth 24, double buffer,
// compatibility profile. Set before a window is created.
void PlatformSetPixelFormat();
