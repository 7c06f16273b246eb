/*
 * Rebinds a control by swapping keys within the caller's array.
 */
#include "core/KeyBindings.h"

void BindControlKey(int32_t bindings[k_ControlCount], int32_t row, int32_t key) {
  if (row < 0 || row >= k_ControlCount) return;
  for (int32_t other = 0; other < k_ControlCount; ++other)
    if (other != row && bindings[other] == key) bindings[other] = bindings[row];
  // Stored last, because the loop hands out row's old key.
  bindings[row] = key;
}
