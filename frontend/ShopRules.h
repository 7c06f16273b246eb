// The rules the shop screens share, without drawing: each part and vinyl
// shop's list, the preview that puts the list's item on the live car, and
// the price shown under the cursor. The field and the price come from the
// shop's Buy row (frontend/ButtonActions.h), so the preview, the label and
// the purchase read one place.
//
// Threads: main thread only; previews write g_CarConfig only while the loader
// is idle and no rebuild holds the input.
#pragma once

#include <cstdint>

#include "core/ScreenId.h"

// The list of a part or vinyl shop: its length and the number of its first
// item (shops whose first item is "none" number from 0).
struct ShopList {
  ScreenId screen;
  int32_t count, firstNumber;
};
// Null for a screen that is not a part or vinyl shop.
const ShopList* ShopListFor(ScreenId screen);

// The car market's and the part and vinyl shops' preview may change the car:
// the list has stopped turning (|rotation| < 1), the screen is fully in
// (0.999) with no switch pending, no rebuild holds the input and the loader
// is idle.
bool ShopPreviewDue();
// One frame of a shop's preview: when due, the list's item goes on the live
// car (the tail of the frame then has it rebuilt). The tuning screen's level
// follows the list as soon as it stops, as it changes nothing to rebuild.
void PreviewShopItem(ScreenId screen);

// The price of the item under the cursor (or the shop's fixed price); false
// when the cursor lies outside the price row, so nothing is printed.
bool ShopPriceAtCursor(ScreenId screen, float& price);
