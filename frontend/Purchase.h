// Buying in the shops. Main thread.
#pragma once

#include "frontend/ButtonActions.h"

// The price of a shop's Buy or Accept: its price row at the list cursor
// (the item Purchase puts on the live car), or its fixed price.
// False when the cursor lies outside the price row.
bool PurchasePrice(const ButtonAction& action, float& price);

// Puts the cursor's item on the live car, then pays for the live car and
// makes it the owned one when the career's cash
// covers the price, even for an item the owned car already has: the shop then
// gives way to its parent screen, and a design shop also ends a camera drag.
// Otherwise the refusal sounds (in the car market only when it is not already
// playing, so a held button does not restart it) and the shop and its
// preview stay.
void Purchase(const ButtonAction& action);
