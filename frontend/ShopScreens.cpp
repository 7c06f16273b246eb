#include "frontend/ShopScreens.h"

#include "core/CareerFile.h"
#include "core/Gl.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/MenuButton.h"
#include "frontend/PaintShop.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenDecor.h"
#include "frontend/ScreenFlow.h"
#include "frontend/ShopRules.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"

namespace {

constexpr int k_SwatchTexture = 39;
constexpr float k_SwatchFrameGrey = 0.75f;

// The banner behind the shop's title, popping in with the fade.
void DrawShopBanner() { DrawScreenBanner(620, 500, 0, 1, 0, 2); }

// The busy icon, fading in while the car is rebuilt.
void DrawBusyIcon() { DrawScreenSpinner(400, 335, g_LoadState.load(std::memory_order_acquire) == LoadState::Pending); }

// Labels are tilted like the lists and printed shadowed in orange.
void BeginLabels() { BeginScreenText(g_UiAlpha); }

void PrintLabel(float x, float y, const char* text) { PrintShadowed(x, y, k_Font1Orange, "%s", text); }

void PrintMoney(float x, float y, float dollars) {
  PrintShadowed(x, y, k_Font1Orange, "%2i dollars", static_cast<int>(dollars));
}

// The cost of the item under the cursor and the career's cash, where the
// part, vinyl and paint shops print them; no cost outside the price row.
void PrintCostAndCash(ScreenId screen) {
  BeginLabels();
  PrintLabel(510, 445, "Cost:");
  float price = 0.0f;
  if (ShopPriceAtCursor(screen, price)) PrintMoney(510, 425, price);
  PrintLabel(650, 495, "Cash:");
  PrintMoney(650, 475, g_Career.cash);
  EndScreenText();
}

void ShopButtons() {
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 18, "Buy", ButtonHotkey::Enter, 1);
}

// Tuning and the market: cash, cost and the live car's effective ratings
// with their bars, set higher than on the other rating screens.
void DrawRatingsPanel(ScreenId screen) {
  BeginLabels();
  PrintLabel(505, 495, "Cash:");
  PrintMoney(505, 470, g_Career.cash);
  PrintLabel(505, 445, "Cost:");
  float price = 0.0f;
  if (ShopPriceAtCursor(screen, price)) PrintMoney(505, 420, price);
  PrintLabel(670, 495, "Acceleration");
  PrintLabel(670, 470, "Top Speed");
  PrintLabel(670, 445, "Handling");
  EndScreenText();

  DrawRatingBars(652, 520);
}

constexpr const char* k_AreaNames[k_PaintAreaCount][2] = {
    {"Body", nullptr},   {"Hood", nullptr},        {"Front", "bumper"}, {"Rear", "bumper"},
    {"Side skirts", nullptr}, {"Roof", nullptr}, {"Trunk", "roof"},
};

void DrawPaintAreas() {
  for (int32_t row = 0; row < k_PaintAreaCount; ++row) {
    // The arrows step down the tilted column, 40 apart and a third of a unit in.
    const float x = 135.0f + static_cast<float>(row) / 3.0f;
    const float y = 460.0f - 40.1675f * static_cast<float>(row);
    g_TextAlpha = g_UiAlpha;
    OptionArrowButton(x, y, 5 + 2 * row, false);
    OptionArrowButton(x + 151.0f, y + 9.0f, 6 + 2 * row, true);
  }
  BeginLabels();
  PrintLabel(47, 487, "Select Area");
  for (int32_t row = 0; row < k_PaintAreaCount; ++row) {
    const float rowY = 447.0f - 40.0f * static_cast<float>(row);
    if (k_AreaNames[row][1]) {
      PrintLabel(47, rowY + 9.0f, k_AreaNames[row][0]);
      PrintLabel(47, rowY - 9.0f, k_AreaNames[row][1]);
    } else {
      PrintLabel(47, rowY, k_AreaNames[row][0]);
    }
    PrintLabel(210, rowY, g_PaintAreaSelected[row] ? "Yes" : "No");
  }
  EndScreenText();
}

void DrawPalette() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  BindUiTexture(k_SwatchTexture);
  for (int32_t column = 0; column < k_PaletteColumns; ++column) {
    for (int32_t row = 0; row < k_PaletteRows; ++row) {
      glPushMatrix();
      glTranslatef(k_PaletteX + k_PaletteStep * static_cast<float>(column),
                   k_PaletteY + k_PaletteStep * static_cast<float>(row), 0);
      glColor4f(k_SwatchFrameGrey, k_SwatchFrameGrey, k_SwatchFrameGrey, g_UiAlpha);
      DrawQuad(-3, -3, 14, 14);
      const Rgb colour = SwatchColour({column, row});
      glColor4f(colour.r, colour.g, colour.b, g_UiAlpha);
      DrawQuad(-1, -1, 12, 12);
      glPopMatrix();
    }
  }
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

}  // namespace

void DrawDesignScreen() {
  RotaryMenu(9, 1);
  DrawBusyIcon();
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawTuningScreen() {
  ShopButtons();
  DrawShopBanner();
  RotaryMenu(6, 0);
  PreviewShopItem(ScreenId::Tuning);
  DrawRatingsPanel(ScreenId::Tuning);
}

void DrawCarMarketScreen() {
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Accept", ButtonHotkey::Enter, 1);
  DrawShopBanner();
  RotaryMenu(g_Career.marketLastCar + 1, 1);
  PreviewShopItem(ScreenId::CarMarket);
  DrawBusyIcon();
  DrawRatingsPanel(ScreenId::CarMarket);
}

void DrawPartShopScreen() {
  const ScreenId screen = g_Screen.load();
  const ShopList* list = ShopListFor(screen);
  if (!list) return;
  ShopButtons();
  DrawShopBanner();
  RotaryMenu(list->count, list->firstNumber);
  PreviewShopItem(screen);
  DrawBusyIcon();
  PrintCostAndCash(screen);
}

void DrawPaintScreen() {
  ShopButtons();
  DrawShopBanner();
  PaintAreaRowCursor();
  PrintCostAndCash(ScreenId::Paint);
  PrintScreenTitle("PAINT", ScreenTitleAlpha());
  DrawPaintAreas();
  UpdatePalette();
  DrawPalette();
}
