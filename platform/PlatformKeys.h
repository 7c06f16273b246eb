// The key table of the platform layer, apart from the event pump. Thread-safe.
#pragma once

#include <cstdint>

// The virtual-key code of an SDL keycode, 0 when the game has none for it.
int PlatformVirtualKeyForSdlKey(int32_t sdlKey);
