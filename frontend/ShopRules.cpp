/*
 * Gives the shop screens their list sizes, previews and prices. List sizes come from a constant
 * table, while previews and prices come from the screen's Enter action, which BuyActionFor looks
 * up for both PreviewShopItem and ShopPriceAtCursor. An Enter action without a price therefore
 * yields neither a preview nor a cost.
 */
#include "frontend/ShopRules.h"

#include <cmath>
#include <iterator>

#include "frontend/ButtonActions.h"
#include "frontend/MenuButton.h"
#include "frontend/Purchase.h"
#include "frontend/ScreenFlow.h"

namespace {

constexpr ShopList k_ShopLists[] = {
    {ScreenId::BodyKit, 3, 1},     {ScreenId::Rims, 10, 1},       {ScreenId::Optics, 4, 1},
    {ScreenId::Spoiler, 6, 0},     {ScreenId::RigidFrame, 4, 0},  {ScreenId::Hood, 4, 1},
    {ScreenId::VinylOnTop, 36, 0}, {ScreenId::VinylOnSide, 36, 0},
};

const ButtonAction* BuyActionFor(ScreenId screen) {
  const ButtonAction* action = ButtonActionFor(screen, ButtonHotkey::Enter);
  return action && action->price != PriceKind::None ? action : nullptr;
}

}  // namespace

const ShopList* ShopListFor(ScreenId screen) {
  for (const ShopList& list : k_ShopLists)
    if (list.screen == screen) return &list;
  return nullptr;
}

bool ShopPreviewDue() {
  return std::fabs(g_ListRotation) < 1.0f && CarPreviewDue();
}

void PreviewShopItem(ScreenId screen) {
  const ButtonAction* buy = BuyActionFor(screen);
  if (!buy || !buy->previewed) return;
  // Tuning skips the fade, loader and rebuild tests but still needs the words to agree, so nothing
  // is written while a switch is pending.
  const bool due = screen == ScreenId::Tuning
                       ? std::fabs(g_ListRotation) < 1.0f && g_Screen.load() == g_NextScreen.load()
                       : ShopPreviewDue();
  if (due) PutListItemOnCar(*buy);
}

// Without a Buy action price is left untouched, so callers must check the result before using it.
bool ShopPriceAtCursor(ScreenId screen, float& price) {
  const ButtonAction* buy = BuyActionFor(screen);
  return buy && PurchasePrice(*buy, price);
}
