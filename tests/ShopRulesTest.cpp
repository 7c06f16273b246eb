// The shops' preview and prices without a window: a list turned quickly
// previews nothing until it is still and the screen settled, then the car is
// rebuilt once for the last item; a cursor outside its list shows no price.
#include <gtest/gtest.h>

#include "core/CareerFile.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ScreenFlow.h"
#include "frontend/ShopRules.h"
#include "tests/support/MenuFixture.h"

namespace {

using S = ScreenId;

class ShopRulesTest : public MenuTest {};

TEST_F(ShopRulesTest, ATurningBodyKitListPreviewsOnlyTheLastItemOnce) {
  SettleOn(S::BodyKit);
  g_Career.ownedCar.bodyKit = 0;
  RevertCarConfig();
  g_ScreenFade = 0.5f;  // still fading in
  int rebuilds = 0;
  struct Frame {
    int32_t cursor;
    float rotation, fade;
  };
  const Frame frames[] = {
      {1, 80, 0.6f}, {2, 85, 0.8f}, {2, 40, 0.95f}, {2, 0.5f, 0.99f},  // turning, then not yet settled
      {2, 0.5f, 1.0f}, {2, 0.2f, 1.0f}, {2, 0.0f, 1.0f},
  };
  for (const Frame& f : frames) {
    g_ListCursor = f.cursor;
    g_ListRotation = f.rotation;
    g_ScreenFade = f.fade;
    const int32_t before = g_CarConfig.bodyKit;
    PreviewShopItem(S::BodyKit);
    if (g_CarConfig.bodyKit != before) ++rebuilds;
    RequestCarReloadIfChanged();
    if (g_LoadState.load() == LoadState::Pending) {
      g_LoadState.store(LoadState::Idle);  // the worker's rebuild done
      g_CarRebuildFreeze = 0;
      g_CarRebuildFade = 0;
    }
    if (f.fade < 0.999f) {
      EXPECT_EQ(g_CarConfig.bodyKit, 0) << f.rotation << " " << f.fade;
    }
  }
  EXPECT_EQ(g_CarConfig.bodyKit, 2);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(ShopRulesTest, PreviewWaitsForTheLoaderAndTheRebuild) {
  for (int busy = 0; busy < 2; ++busy) {
    SettleOn(S::RigidFrame);
    RevertCarConfig();
    g_ListCursor = 3;
    g_ListRotation = 0;
    if (busy == 0) g_LoadState.store(LoadState::Pending);
    if (busy == 1) g_CarRebuildFreeze = 1;
    const int32_t before = g_CarConfig.frame;
    PreviewShopItem(S::RigidFrame);
    EXPECT_EQ(g_CarConfig.frame, before) << busy;
  }
}

TEST_F(ShopRulesTest, MarketPreviewsTheStockCarAndTuningFollowsAStillList) {
  SettleOn(S::CarMarket);
  g_ListCursor = 5;
  g_ListRotation = 0;
  PreviewShopItem(S::CarMarket);
  EXPECT_EQ(g_CarConfig.carModel, 5);
  EXPECT_EQ(g_CarConfig.tuningLevel, 0);

  SettleOn(S::Tuning);
  g_ScreenFade = 0.3f;  // tuning rebuilds nothing, so the fade does not matter
  g_CarRebuildFreeze = 1;
  g_ListCursor = 4;
  PreviewShopItem(S::Tuning);
  EXPECT_EQ(g_CarConfig.tuningLevel, 4);
}

TEST_F(ShopRulesTest, PricesComeFromTheShopsRowAtTheCursor) {
  struct Case {
    S screen;
    int32_t cursor;
    bool shown;
    float price;
  };
  const Case cases[] = {
      {S::Tuning, 3, true, 12000},   {S::CarMarket, 17, true, 70000}, {S::VinylOnTop, 20, true, 500},
      {S::Paint, 0, true, 1000},     {S::RigidFrame, -1, false, 0},   {S::RigidFrame, 21, false, 0},
      {S::Garage, 0, false, 0},
  };
  for (const Case& c : cases) {
    g_ListCursor = c.cursor;
    float price = 0;
    EXPECT_EQ(ShopPriceAtCursor(c.screen, price), c.shown) << int(c.screen);
    if (c.shown) {
      EXPECT_EQ(price, c.price) << int(c.screen);
    }
  }
  ASSERT_NE(ShopListFor(S::Rims), nullptr);
  EXPECT_EQ(ShopListFor(S::Rims)->count, 10);
  EXPECT_EQ(ShopListFor(S::Tuning), nullptr);
}

}  // namespace
