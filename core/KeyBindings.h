// The rule that binds a captured key to one of the race controls. Pure; any
// thread.
#pragma once

#include <cstdint>

#include "core/Settings.h"

// Gives control `row` the key. A control that already holds the key takes
// row's old key in exchange, so no key drives two controls and none is left
// without one. A row outside the controls changes nothing.
void BindControlKey(int32_t bindings[k_ControlCount], int32_t row, int32_t key);
