// What the rotary menu prints: the item labels of each screen's list and the
// screen titles. Pure tables and formatting, no drawing.
//
// Threads: any; the tables are constant.
#pragma once

#include <cstdint>

#include "core/ScreenId.h"

struct ListLabel {
  char text[32];
  float x;  // where it is printed in the interface space
};

// The label of item `index` on `screen`'s list, numbered labels showing
// index + firstNumber. False, leaving `label` alone, for an index the screen
// has no label for (before the first item, past the last, a screen without a
// list), so a cursor beyond its list prints nothing there.
bool ListLabelOf(ScreenId screen, int32_t index, int32_t firstNumber, ListLabel& label);

// The title a rotary-menu screen prints at its top left; null for the others.
const char* RotaryTitleOf(ScreenId screen);
