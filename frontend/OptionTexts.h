// What the graphics, audio and controls screens print: the row labels, the
// value of each row with where it stands, and the names of bindable keys.
// Pure tables and lookups, no drawing.
//
// Threads: any; the tables are constant.
#pragma once

#include <cstdint>

constexpr int32_t k_GraphicsRowCount = 7;
constexpr int32_t k_AudioRowCount = 3;

extern const char* const k_GraphicsRowLabels[k_GraphicsRowCount];
extern const char* const k_AudioRowLabels[k_AudioRowCount];
extern const char* const k_ControlRowLabels[5];

struct OptionValueText {
  const char* text;
  float x;  // where it is printed in the interface space
};

// The text of `value` in graphics row `row` (0 resolution, 1 anti-aliasing,
// 2 reflection, 3 shadow, 4 motion blur, 5 particles, 6 texture filtering).
// False, leaving `out` alone, for a row or value without an entry.
bool GraphicsValueText(int32_t row, int32_t value, OptionValueText& out);
// The on/off text of an audio row's value.
OptionValueText AudioValueText(int32_t value);
// The printed name of a key code on the controls screen; null for a code
// without a name, which prints nothing.
const char* KeyNameOf(int32_t code);
