/*
 * Sells the item under the list cursor. Purchase first puts the item on the live car, then asks
 * PurchasePrice for the cost. It either takes the cash, commits the car and leaves the shop, or
 * plays the refusal sound.
 */
#include "frontend/Purchase.h"

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"

bool PurchasePrice(const ButtonAction& action, float& price) {
  if (action.price == PriceKind::Fixed) {
    price = static_cast<float>(action.fixedPrice);
    return true;
  }
  if (action.price != PriceKind::Row || g_ListCursor < 0 || g_ListCursor >= k_PriceColumnCount)
    return false;
  price = static_cast<float>(g_PriceTable[static_cast<int>(action.priceRow)][g_ListCursor]);
  return true;
}

void Purchase(const ButtonAction& action) {
  PutListItemOnCar(action);
  float price = 0.0f;
  // A missing price is refused like one that is too high. Exact cash is enough: 500 buys an item
  // at 500 and leaves 0.
  if (PurchasePrice(action, price) && price <= g_Career.cash) {
    g_Career.cash -= price;
    g_NextScreen = action.next;
    g_NextListCursor = action.cursor;
    if (action.next == ScreenId::Design) g_GarageCameraDrag = 0;
    CommitCarConfig();  // the bought tuning level goes to the owned car with the rest
    PlayMenuSound(SoundId::Menu4);
    PlayMenuSound(SoundId::Menu6);
    return;
  }
  if (action.screen == ScreenId::CarMarket && g_SoundOn && GameSounds().IsPlaying(SoundId::Menu5))
    return;
  PlayMenuSound(SoundId::Menu5);
}
