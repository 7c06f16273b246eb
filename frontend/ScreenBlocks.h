// Which drawing block belongs to which menu screen. Main thread.
#pragma once

#include "core/ScreenId.h"

using ScreenBlock = void (*)();

// The block of a screen; null for the race and the title, which have frames
// of their own, and for values that name no screen.
ScreenBlock ScreenBlockFor(ScreenId screen);
