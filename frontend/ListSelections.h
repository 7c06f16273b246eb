// What choosing an item of a navigation list does: the screen it requests,
// the cursor that screen opens with, and the race mode, career fields and
// live car the choice sets up. No drawing, no input.
//
// Threads: main thread only, while the loader is idle (a choice may change
// the live car the worker builds from).
#pragma once

#include <cstdint>

#include "core/ScreenId.h"

// Performs the choice of item `cursor` on `screen`'s list. Items and screens
// without a choice change nothing; false then.
bool PerformListSelection(ScreenId screen, int32_t cursor);
