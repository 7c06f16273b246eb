#include "frontend/ShopScreens.h"

#include "core/CareerFile.h"
#include "frontend/MenuButton.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenFlow.h"

namespace {

// Back and Buy of the part, vinyl and paint shops and of tuning; they run
// before the shop's list, so Enter buys and the list never sees it.
void ShopButtons() {
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 18, "Buy", ButtonHotkey::Enter, 1);
}

struct PartShopList {
  ScreenId screen;
  int32_t count, firstNumber;
};

// Shops whose first item is "none" number their parts from 0.
constexpr PartShopList k_PartShopLists[] = {
    {ScreenId::BodyKit, 3, 1},     {ScreenId::Rims, 10, 1},       {ScreenId::Optics, 4, 1},
    {ScreenId::Spoiler, 6, 0},     {ScreenId::RigidFrame, 4, 0},  {ScreenId::Hood, 4, 1},
    {ScreenId::VinylOnTop, 36, 0}, {ScreenId::VinylOnSide, 36, 0},
};

}  // namespace

// The shops' banners, previews and prices come with their own code; until
// then each shows its buttons and its list over the backdrop.
void DrawDesignScreen() {
  RotaryMenu(9, 1);
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawTuningScreen() {
  ShopButtons();
  RotaryMenu(6, 0);
}

void DrawCarMarketScreen() {
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Accept", ButtonHotkey::Enter, 1);
  RotaryMenu(g_Career.marketLastCar + 1, 1);
}

void DrawPartShopScreen() {
  ShopButtons();
  ScreenId screen = g_Screen.load();
  for (const PartShopList& list : k_PartShopLists)
    if (list.screen == screen) RotaryMenu(list.count, list.firstNumber);
}

void DrawPaintScreen() { ShopButtons(); }
