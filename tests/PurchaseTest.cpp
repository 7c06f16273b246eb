// Buying in the shops without a window: what is charged and committed, the
// refusals, the latch of a held key, the gating, and the purchase that must
// wait for the shop's preview.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ScreenFlow.h"
#include "tests/support/MenuFixture.h"

namespace {

using S = ScreenId;
using H = ButtonHotkey;
using Sounds = std::vector<SoundId>;

// The sounds are compared as whole lists, so their order counts and an extra one fails the test.
const Sounds k_Bought = {SoundId::Menu4, SoundId::Menu6};
const Sounds k_Refused = {SoundId::Menu5};

class PurchaseTest : public MenuTest {
 protected:
  // The shop's list on `item`, its preview already on the live car.
  static void Preview(S shop, int32_t item, const std::function<void(CarConfig&)>& field) {
    // The order matters: the revert has to come before `field`, or it would undo the preview, and
    // the cursor is set once the shop has settled. An empty `field` is skipped, since calling an
    // empty std::function throws.
    SettleOn(shop);
    RevertCarConfig();
    g_ListCursor = item;
    if (field) field(g_CarConfig);
  }
};

TEST_F(PurchaseTest, ChargesTheListsItemAndCommitsTheLiveCar) {
  struct Case {
    const char* name;
    S shop;
    int32_t item;
    std::function<void(CarConfig&)> preview;
    float cash;
    bool bought;
    float cashAfter;
    S parent;
    int32_t parentCursor;
  };
  // Cash equal to the price is enough and one less is refused: paint costs 1000, so 999 fails and
  // 1000 leaves 0. An item already owned is charged again, as tuning 2 takes 8000 of the 10000. A
  // refused row names its own shop and cursor 0 as parent, because nothing moves.
  const Case cases[] = {
      {"paint at 999", S::Paint, 0, [](CarConfig& c) { c.paint[0][0] = 0.5f; }, 999, false, 999, S::Paint, 0},
      {"paint at 1000", S::Paint, 0, [](CarConfig& c) { c.paint[0][0] = 0.5f; }, 1000, true, 0, S::Design, 6},
      {"no spoiler at 0", S::Spoiler, 0, [](CarConfig& c) { c.spoiler = 0; }, 0, true, 0, S::Design, 4},
      {"spoiler 5", S::Spoiler, 5, [](CarConfig& c) { c.spoiler = 5; }, 5000, true, 0, S::Design, 4},
      {"owned tuning again", S::Tuning, 2, [](CarConfig& c) { c.tuningLevel = 2; }, 10000, true, 2000, S::Garage, 1},
      {"rims 9", S::Rims, 9, [](CarConfig& c) { c.rims = 9; }, 4000, true, 500, S::Design, 1},
      {"top vinyl", S::VinylOnTop, 35, [](CarConfig& c) { c.topVinyl = 35; }, 500, true, 0, S::Design, 7},
      {"side vinyl short", S::VinylOnSide, 3, [](CarConfig& c) { c.sideVinyl = 3; }, 499, false, 499, S::VinylOnSide, 0},
      {"car 17", S::CarMarket, 17, [](CarConfig&) { SelectCatalogueCar(17); }, 70000, true, 0, S::Garage, 3},
      {"car 17 short", S::CarMarket, 17, [](CarConfig&) { SelectCatalogueCar(17); }, 69999, false, 69999, S::CarMarket, 0},
  };
  for (const Case& c : cases) {
    // Purchases in earlier rows overwrite the owned car, so its tuning level is set again for each
    // row.
    g_Career.ownedCar.tuningLevel = 2;
    Preview(c.shop, c.item, c.preview);
    g_Career.cash = c.cash;
    g_NextListCursor = 0;
    // Starts at 1 so that a reset can be seen. Only a purchase that returns to Design clears it;
    // one that returns to the garage leaves it at 1.
    g_GarageCameraDrag = 1;
    const CarConfig live = g_CarConfig;
    // Takes away the sounds of the setup, so that the later check sees those of the key press
    // alone.
    TakePlayed();
    Hold(H::Enter);
    Frame(H::Enter);
    EXPECT_EQ(g_Career.cash, c.cashAfter) << c.name;
    EXPECT_EQ(g_NextScreen.load(), c.parent) << c.name;
    EXPECT_EQ(g_NextListCursor, c.parentCursor) << c.name;
    EXPECT_EQ(TakePlayed(), c.bought ? k_Bought : k_Refused) << c.name;
    EXPECT_EQ(BytesOf(g_CarConfig), BytesOf(live)) << c.name;  // the preview stays either way
    // The career keeps the owned model apart from the owned configuration, so it is put in before
    // the bytes are compared. `spare` is copied from the live car to keep it out of the
    // comparison. After a refusal the two must differ, so a refused row needs a preview unlike the
    // owned car.
    CarConfig owned = g_Career.ownedCar;
    owned.carModel = g_Career.ownedCarModel;
    owned.spare = live.spare;
    EXPECT_EQ(BytesOf(owned) == BytesOf(live), c.bought) << c.name;
    EXPECT_EQ(g_GarageCameraDrag, c.bought && c.parent == S::Design ? 0 : 1) << c.name;
  }
}

TEST_F(PurchaseTest, MarketRefusalStartsItsSoundOnlyWhenNotPlaying) {
  for (bool playing : {true, false}) {
    Preview(S::CarMarket, 17, [](CarConfig&) { SelectCatalogueCar(17); });
    g_Career.cash = 0;
    // A refusal in the market while its sound still plays must not start it again, so the expected
    // list is then empty.
    sounds_.playing[int(SoundId::Menu5)] = playing;
    TakePlayed();
    Hold(H::Enter);
    Frame(H::Enter);
    EXPECT_EQ(TakePlayed(), playing ? Sounds{} : k_Refused) << playing;
  }
}

TEST_F(PurchaseTest, EnterHeldForAHundredFramesChargesOnce) {
  Preview(S::Hood, 3, [](CarConfig& c) { c.hood = 3; });
  // Enough for four hoods at 4500, so a repeated charge would show in the cash instead of being
  // refused for lack of money.
  g_Career.cash = 20000;
  Hold(H::Enter);
  for (int frame = 0; frame < 100; ++frame) {
    AdvanceScreenFade(1.0f);
    // The shop is drawn only while it is the current screen. The fade moves on in each round and
    // brings up Design within the hundred frames, with Enter still held.
    if (g_Screen.load() == S::Hood) Frame(H::Enter);
  }
  EXPECT_EQ(g_Career.cash, 20000 - 4500);
  EXPECT_EQ(g_Screen.load(), S::Design);
  EXPECT_EQ(TakePlayed(), k_Bought);
}

TEST_F(PurchaseTest, NothingHappensWhileTheScreenOrTheLoaderIsBusy) {
  struct Case {
    const char* name;
    std::function<void()> busy;
  };
  const Case cases[] = {
      {"fade", [] { g_ScreenFade = 0.94f; }},
      {"switch pending", [] { g_NextScreen = S::Design; }},
      {"loader", [] { g_LoadState.store(LoadState::Pending); }},
      {"rebuild", [] { g_CarRebuildFreeze = 1; }},
  };
  for (const Case& c : cases) {
    Preview(S::Spoiler, 2, [](CarConfig& car) { car.spoiler = 2; });
    // Set after Preview, which settles the screen and could otherwise clear the busy state again.
    c.busy();
    g_Career.cash = 5000;
    Hold(H::Enter);
    Frame(H::Enter);
    EXPECT_EQ(g_Career.cash, 5000) << c.name;
    // The latch stays open and the button does not animate, so the press is ignored as a whole and
    // not merely left uncharged.
    EXPECT_EQ(g_KeyLatch, 0) << c.name;
    EXPECT_EQ(g_WidgetAnim[1], 0.0f) << c.name;
  }
}

// The list moved and Enter came before the preview: what is paid for is the
// cursor's item, which goes on the live car and into the owned one.
TEST_F(PurchaseTest, BuyPutsTheCursorsItemOnTheCarBeforePaying) {
  struct Case {
    const char* name;
    S shop;
    int32_t item;
    float cash, cashAfter;
    std::function<bool(const CarConfig&)> has;
  };
  // In the first row the live car still wears spoiler 5, which costs 5000. With 100 in cash the
  // purchase succeeds only if the price is that of the cursor's item, the free spoiler 0.
  const Case cases[] = {
      {"spoiler none over 5", S::Spoiler, 0, 100, 100, [](const CarConfig& c) { return c.spoiler == 0; }},
      {"tuning 3 over 2", S::Tuning, 3, 12000, 0, [](const CarConfig& c) { return c.tuningLevel == 3; }},
      {"car 17 over 16", S::CarMarket, 17, 70000, 0, [](const CarConfig& c) { return c.carModel == 17; }},
  };
  for (const Case& c : cases) {
    g_Career.ownedCar.spoiler = 5;
    g_Career.ownedCar.tuningLevel = 2;
    // Settles on a neighbour of the wanted item, with 5 standing in before item 0. No field is
    // applied, so the lines below put the older choice on the live car themselves; tuning needs
    // none, since the owned level is already 2.
    Preview(c.shop, c.item - 1 < 0 ? 5 : c.item - 1, nullptr);
    if (c.shop == S::CarMarket) SelectCatalogueCar(16);
    if (c.shop == S::Spoiler) g_CarConfig.spoiler = 5;
    // Moves the cursor without touching the live car, which leaves the two in disagreement when
    // Enter comes.
    g_ListCursor = c.item;
    g_ListRotation = 0.8f * 90.0f;  // still turning
    g_Career.cash = c.cash;
    TakePlayed();
    Hold(H::Enter);
    Frame(H::Enter);
    EXPECT_EQ(g_Career.cash, c.cashAfter) << c.name;
    EXPECT_TRUE(c.has(g_CarConfig)) << c.name;
    CarConfig owned = g_Career.ownedCar;
    owned.carModel = g_Career.ownedCarModel;
    EXPECT_TRUE(c.has(owned)) << c.name;
    EXPECT_EQ(TakePlayed(), k_Bought) << c.name;
    // The rotation is global, so it is cleared here to keep a turning list out of the next round
    // and later tests.
    g_ListRotation = 0.0f;
  }
}

TEST_F(PurchaseTest, BackLeavesTheOwnedCarLive) {
  Preview(S::Rims, 7, [](CarConfig& c) { c.rims = 7; });
  Hold(H::Escape);
  Frame(H::Escape, 660, 28, 0);
  // Rims 7 were only previewed. The live car must match the owned one again byte for byte, with
  // the model filled in and `spare` left out of the comparison.
  CarConfig owned = g_Career.ownedCar;
  owned.carModel = g_Career.ownedCarModel;
  owned.spare = g_CarConfig.spare;
  EXPECT_EQ(BytesOf(g_CarConfig), BytesOf(owned));
  EXPECT_EQ(g_NextScreen.load(), S::Design);
}

}  // namespace
