#include "frontend/ShopScreens.h"

#include "frontend/MenuButton.h"

namespace {

// Back and Buy of the part, vinyl and paint shops and of tuning; they run
// before the shop's list, so Enter buys and the list never sees it.
void ShopButtons() {
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 18, "Buy", ButtonHotkey::Enter, 1);
}

}  // namespace

// The shops' lists and prices come with their own code; until then each
// shows its buttons over the backdrop.
void DrawDesignScreen() { MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0); }
void DrawTuningScreen() { ShopButtons(); }

void DrawCarMarketScreen() {
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Accept", ButtonHotkey::Enter, 1);
}

void DrawPartShopScreen() { ShopButtons(); }
void DrawPaintScreen() { ShopButtons(); }
