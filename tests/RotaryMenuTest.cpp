// The rotary menu without a window: turning, bumping, auto-repeat, hit areas,
// the choice's gating, a cursor beyond its list, the highlight, the easing,
// what each choice sets up, and the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/ListStepping.h"
#include "frontend/MenuLabels.h"
#include "frontend/RotaryMenu.h"
#include "frontend/OptionArrows.h"
#include "frontend/PaintShop.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"
#include "tests/support/ListFixture.h"

namespace {

constexpr int k_KeyEnter = 0x0D;
constexpr int k_KeyUp = 0x26;
constexpr int k_KeyDown = 0x28;

using Sounds = std::vector<SoundId>;

// The menu works on globals, and many tests run several cases in one body, so the fixture's own
// set-up is not enough between cases. AtRest before a press and ReleaseAll after it give each case
// a fresh list and a free latch.
class RotaryMenuTest : public ListTest {
 protected:
  // A list of `count` items at rest with the cursor at `cursor`, as if drawn last frame.
  static void AtRest(ScreenId screen, int32_t count, int32_t cursor) {
    // Count and cursor are written after SettleList, so the case's values stand whatever the
    // helper leaves in them.
    SettleList(screen);
    g_ListCount = count;
    g_ListCursor = cursor;
  }
  // The main loop frees the latch once every input is up.
  static void ReleaseAll() {
    for (int key : {k_KeyEnter, k_KeyUp, k_KeyDown}) Release(key);
    Unclick();
    // No main loop runs here, so a latch taken by one press would stay taken and keep the next
    // case's key from acting.
    g_KeyLatch = 0;
  }
};

TEST_F(RotaryMenuTest, UpAtTheFirstItemBumpsOnlyAtRest) {
  AtRest(ScreenId::MainMenu, 4, 0);
  Hold(k_KeyUp);
  // The second argument is the time in ticks. With 0 the easing does not move anything, so the
  // swing and rotation set by the press can be compared exactly.
  UpdateRotaryMenu(4, 0);
  EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu2}));
  EXPECT_EQ(g_ListSwing, -90.0f);
  EXPECT_EQ(g_ListCursor, 0);

  AtRest(ScreenId::MainMenu, 4, 0);
  // A list still turning swallows the press: the latch is taken, but there is no bump sound and no
  // swing, and the rotation stays at 50 because no time passes.
  g_ListRotation = 50.0f;
  Hold(k_KeyUp);
  UpdateRotaryMenu(4, 0);
  EXPECT_TRUE(TakePlayed().empty());
  EXPECT_EQ(g_KeyLatch, 1);
  EXPECT_EQ(g_ListSwing, 0.0f);
  EXPECT_EQ(g_ListCursor, 0);
  EXPECT_EQ(g_ListRotation, 50.0f);
}

TEST_F(RotaryMenuTest, StepsAndBumpsAtEitherEnd) {
  struct Case {
    const char* name;
    int32_t count, cursor;
    int key;
    int32_t cursorAfter;
    float rotation, swing;
    SoundId sound;
  };
  // Down turns by +90 and up by -90, and the arrow swing has the same sign. A bump swings without
  // turning. Cursor 7 in a list of 4 is not pulled back into range: down counts as being at the
  // end and bumps, while up steps by one to 6.
  const Case cases[] = {
      {"down at the last item", 4, 3, k_KeyDown, 3, 0, 90, SoundId::Menu2},
      {"down in the middle", 4, 1, k_KeyDown, 2, 90, 90, SoundId::Menu3},
      {"up in the middle", 4, 2, k_KeyUp, 1, -90, -90, SoundId::Menu3},
      {"down beyond the list", 4, 7, k_KeyDown, 7, 0, 90, SoundId::Menu2},
      {"up beyond the list", 4, 7, k_KeyUp, 6, -90, -90, SoundId::Menu3},
  };
  for (const Case& c : cases) {
    AtRest(ScreenId::Design, c.count, c.cursor);
    // Taking the sounds also empties the record, so the check below sees only what this case's
    // press played.
    TakePlayed();
    Hold(c.key);
    UpdateRotaryMenu(c.count, 0);
    ReleaseAll();
    EXPECT_EQ(g_ListCursor, c.cursorAfter) << c.name;
    EXPECT_EQ(g_ListRotation, c.rotation) << c.name;
    EXPECT_EQ(g_ListSwing, c.swing) << c.name;
    EXPECT_EQ(TakePlayed(), (Sounds{c.sound})) << c.name;
  }
}

TEST_F(RotaryMenuTest, HeldDownRepeatsAfterAPauseAndStopsWithABump) {
  AtRest(ScreenId::VinylOnTop, 36, 0);
  Hold(k_KeyDown);
  std::vector<int> steps;
  int bumpFrame = -1;
  // The loop ends at the first bump. With a first repeat near frame 35 and one about every 9
  // frames after it, the 35th step falls near 35 + 33 * 9 = 332, so 600 frames leave room for the
  // list to come to rest.
  for (int frame = 0; frame < 600 && bumpFrame < 0; ++frame) {
    int32_t before = g_ListCursor;
    UpdateRotaryMenu(36, 1);
    if (g_ListCursor != before) steps.push_back(frame);
    for (SoundId sound : TakePlayed())
      if (sound == SoundId::Menu2) bumpFrame = frame;
  }
  // From item 0 to item 35 takes 35 steps. The check is fatal because the lines below index into
  // steps.
  ASSERT_EQ(steps.size(), 35u);
  EXPECT_EQ(g_ListCursor, 35);
  EXPECT_EQ(steps[0], 0);
  EXPECT_NEAR(steps[1], 35, 1);
  // At 90 degrees the easing takes 3.5 * 1.85, about 6.5 degrees per tick, so the 9 ticks between
  // repeats cover only about 58 of the 90 degrees a step adds.
  for (size_t i = 2; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 9, 1) << i;
  // The repeats outrun the easing, so the bump waits until the list comes to rest.
  EXPECT_GT(bumpFrame, steps.back());
  EXPECT_LT(std::fabs(g_ListRotation), 1.0f);
}

TEST_F(RotaryMenuTest, AnAreaEdgeIsOutside) {
  struct Case {
    int x, y;
    bool inside;
  };
  // The bounds behave as strict comparisons. At y 300, x 60 and x 280 miss while 61 hits; at x
  // 200, y 240 misses while 344 hits. The cursor already stands on item 3, so a hit chooses
  // Options at once, and a miss leaves the hover flag set.
  const Case cases[] = {{60, 300, false}, {61, 300, true}, {280, 300, false}, {200, 240, false},
                        {200, 344, true}};
  for (const Case& c : cases) {
    AtRest(ScreenId::MainMenu, 4, 3);
    Click(c.x, c.y);
    UpdateRotaryMenu(4, 0);
    ReleaseAll();
    EXPECT_EQ(g_NextScreen.load() == ScreenId::Options, c.inside) << c.x << "," << c.y;
    EXPECT_EQ(g_NoWidgetHovered == 0, c.inside) << c.x << "," << c.y;
  }
}

TEST_F(RotaryMenuTest, EnterWaitsForTheLoaderAndTheRebuildWithTheLatchFree) {
  struct Case {
    const char* name;
    LoadState load;
    uint8_t freeze;
  };
  const Case cases[] = {{"loader busy", LoadState::Pending, 0}, {"rebuild", LoadState::Idle, 1}};
  for (const Case& c : cases) {
    AtRest(ScreenId::MainMenu, 4, 3);
    g_LoadState.store(c.load);
    g_CarRebuildFreeze = c.freeze;
    Hold(k_KeyEnter);
    UpdateRotaryMenu(4, 1);
    EXPECT_EQ(g_NextScreen.load(), ScreenId::MainMenu) << c.name;
    // A blocked Enter must not take the latch. If it did, the key that is still held would be
    // ignored once the loader is idle and the rebuild is over, and the player would have to press
    // again.
    EXPECT_EQ(g_KeyLatch, 0) << c.name;
    EXPECT_TRUE(TakePlayed().empty()) << c.name;

    g_LoadState.store(LoadState::Idle);
    g_CarRebuildFreeze = 0;
    // Enter was not released in between, so this second update acts on the same press as soon as
    // both gates are open.
    UpdateRotaryMenu(4, 1);
    EXPECT_EQ(g_NextScreen.load(), ScreenId::Options) << c.name;
    EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu1, SoundId::Menu6})) << c.name;
    ReleaseAll();
  }
}

// The shops call Buy before their list: the press buys, and the list neither
// confirms nor chooses with it.
TEST_F(RotaryMenuTest, OnAShopBuyTakesEnterBeforeTheList) {
  g_CarConfig.rims = 2;  // the shop's preview of the rim under the cursor
  const CarConfig owned = g_CarConfig;
  AtRest(ScreenId::Rims, 10, 2);
  Hold(k_KeyEnter);
  Frame(ButtonHotkey::Enter);
  const Sounds buyAlone = TakePlayed();
  const ScreenId afterBuy = g_NextScreen.load();
  // Buy alone has to change the screen and make a sound. Otherwise the comparison with the second
  // run would also hold if neither run had reacted to Enter.
  ASSERT_NE(afterBuy, ScreenId::Rims);
  ASSERT_FALSE(buyAlone.empty());

  // The second run starts from the same car as the first, so a purchase made there cannot change
  // what Buy does here.
  g_CarConfig = owned;
  AtRest(ScreenId::Rims, 10, 2);
  Hold(k_KeyEnter);
  Frame(ButtonHotkey::Enter);
  UpdateRotaryMenu(10, 1);
  EXPECT_EQ(TakePlayed(), buyAlone);
  EXPECT_EQ(g_NextScreen.load(), afterBuy);
}

TEST_F(RotaryMenuTest, ATakenLatchKeepsEnterFromTheList) {
  AtRest(ScreenId::Rims, 10, 2);
  Hold(k_KeyEnter);
  g_KeyLatch = 1;  // a button before the list took this press
  UpdateRotaryMenu(10, 1);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::Rims);
  // The sounds are the telling check. Choosing an item on Rims requests no other screen even when
  // it works, so g_NextScreen alone could not show that the list ignored the press.
  EXPECT_TRUE(TakePlayed().empty());
}

TEST_F(RotaryMenuTest, TheHighlightFollowsTheSignedAngle) {
  AtRest(ScreenId::MainMenu, 4, 2);
  Hold(k_KeyUp);
  UpdateRotaryMenu(4, 0);
  EXPECT_EQ(g_ListCursor, 1);
  // Stepping up leaves the rotation at -90, which is below the limit of 25, so the new item is
  // highlighted in the same frame. The comparison is on the signed angle, not on its size.
  EXPECT_TRUE(RotaryLabelLookOf(1, g_ListCursor, g_ListRotation).highlighted);

  AtRest(ScreenId::MainMenu, 4, 1);
  Hold(k_KeyDown);
  UpdateRotaryMenu(4, 0);
  // The key must be up before the loop below, because a held Down would repeat after its pause and
  // move the cursor past item 2.
  ReleaseAll();
  EXPECT_EQ(g_ListCursor, 2);
  EXPECT_FALSE(RotaryLabelLookOf(2, g_ListCursor, g_ListRotation).highlighted);
  int frames = 0;
  // Stepping down starts at +90, so item 2 stays plain until the easing brings the angle under 25.
  // The frame limit only ends the loop if the rotation never gets there.
  while (g_ListRotation >= 25.0f && frames < 200) {
    EXPECT_FALSE(RotaryLabelLookOf(2, g_ListCursor, g_ListRotation).highlighted);
    UpdateRotaryMenu(4, 1);
    ++frames;
  }
  EXPECT_GT(frames, 1);
  EXPECT_TRUE(RotaryLabelLookOf(2, g_ListCursor, g_ListRotation).highlighted);
  EXPECT_FALSE(RotaryLabelLookOf(1, g_ListCursor, g_ListRotation).highlighted);
}

TEST_F(RotaryMenuTest, LabelsFadeAndDropWithTheirAngle) {
  // One place below the cursor is 90 degrees at rest. The drop grows with the angle to the power
  // 0.8, here about 43.9, and the alpha is nearly gone at 0.01. Two places above, the drop turns
  // negative and the alpha stops at 0.
  RotaryLabelLook look = RotaryLabelLookOf(3, 2, 0);
  EXPECT_FLOAT_EQ(look.angle, 90.0f);
  EXPECT_NEAR(look.drop, 1.2f * std::pow(90.0f, 0.8f), 1e-3);
  EXPECT_NEAR(look.alpha, 0.01f, 1e-5);
  look = RotaryLabelLookOf(0, 2, 0);
  EXPECT_LT(look.drop, 0.0f);
  EXPECT_EQ(look.alpha, 0.0f);
  EXPECT_EQ(RotaryLabelLookOf(2, 2, 0).alpha, 1.0f);
}

TEST_F(RotaryMenuTest, EasingStepsTowardRestAndSnapsOnASignChange) {
  struct Case {
    const char* name;
    float value;
    ListEasing easing;
    float ticks, expected;
  };
  // The rate depends on the distance left: with one tick the rotary list goes from 90 to 83.525
  // but from 10 only to 6.3. A step that would cross zero ends on zero exactly, as from 5 with 10
  // ticks or from -0.04 with one, so the list cannot swing back and forth around rest.
  const Case cases[] = {
      {"rotary, large", 90, k_RotaryTurnEasing, 1, 90 - 3.5f * 1.85f},
      {"rotary, mid", 10, k_RotaryTurnEasing, 1, 10 - 2.0f * 1.85f},
      {"rotary, small negative", -0.04f, k_RotaryTurnEasing, 1, 0},
      {"rotary, overshoot", 5, k_RotaryTurnEasing, 10, 0},
      {"race lists, large", -90, k_RaceListTurnEasing, 1, -90 + 4.5f},
      {"race lists, tiny", 0.3f, k_RaceListTurnEasing, 1, 0.25f},
      {"arrow swing", 90, k_ArrowSwingEasing, 1, 67.5f},
      {"at rest", 0, k_ArrowSwingEasing, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseTowardZero(c.value, c.easing, c.ticks), c.expected, 1e-4) << c.name;
}

TEST_F(RotaryMenuTest, ArrowsDimAtTheirEndsAndBrightenAway) {
  AtRest(ScreenId::MainMenu, 4, 0);
  g_ListArrowAlpha[0] = g_ListArrowAlpha[1] = 1.0f;
  // false eases arrow 0 and true arrow 1, and 3 is the last index of the list. An arrow pointing
  // past its end dims toward 0.2 rather than vanishing, and it settles only near that value, hence
  // the tolerance; brightening ends at exactly 1.
  for (int i = 0; i < 200; ++i) {
    EaseArrowAlpha(false, 3, 1);
    EaseArrowAlpha(true, 3, 1);
  }
  EXPECT_NEAR(g_ListArrowAlpha[0], 0.2f, 0.016f);
  EXPECT_EQ(g_ListArrowAlpha[1], 1.0f);
  g_ListCursor = 3;
  for (int i = 0; i < 200; ++i) {
    EaseArrowAlpha(false, 3, 1);
    EaseArrowAlpha(true, 3, 1);
  }
  EXPECT_EQ(g_ListArrowAlpha[0], 1.0f);
  EXPECT_NEAR(g_ListArrowAlpha[1], 0.2f, 0.016f);
}

class ListSelectionTest : public RotaryMenuTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the owned and fitted parts below are what the tests start
    // from. Screens opened on a fitted part take their cursor from these values, as Rims does with
    // 7 and Spoiler with 5.
    RotaryMenuTest::SetUp();
    g_Career.ownedCarModel = 5;
    g_Career.ownedCar.rims = 7;
    g_Career.championship = 3;
    g_CarConfig.carModel = 5;
    g_CarConfig.tuningLevel = 4;
    g_CarConfig.bodyKit = 2;
    g_CarConfig.rims = 7;
    g_CarConfig.optics = 1;
    g_CarConfig.frame = 3;
    g_CarConfig.spoiler = 5;
    g_CarConfig.hood = 2;
    g_CarConfig.topVinyl = 30;
    g_CarConfig.sideVinyl = 12;
  }
  static void Choose(ScreenId screen, int32_t cursor) {
    AtRest(screen, 9, cursor);
    // -7 is no cursor a choice would request, so finding it afterwards shows that the choice left
    // the next cursor alone.
    g_NextListCursor = -7;
    Hold(k_KeyEnter);
    UpdateRotaryMenu(9, 0);
    ReleaseAll();
  }
};

TEST_F(ListSelectionTest, EachChoiceRequestsItsScreenWithItsCursor) {
  struct Case {
    ScreenId screen;
    int32_t cursor;
    ScreenId next;
    int32_t nextCursor;
  };
  // Career item 2 and Rims item 4 lead nowhere: the next screen stays the current one and the
  // cursor stays -7, yet the confirming sounds still play. CarMarket opens on the owned model 5,
  // and Championship on the saved championship 3.
  const Case cases[] = {
      {ScreenId::MainMenu, 3, ScreenId::Options, 0},
      {ScreenId::Career, 0, ScreenId::Garage, 0},
      {ScreenId::Career, 1, ScreenId::NewShow, -7},
      {ScreenId::Garage, 0, ScreenId::Championship, 3},
      {ScreenId::Garage, 1, ScreenId::Tuning, 4},
      {ScreenId::Garage, 2, ScreenId::Design, 0},
      {ScreenId::Garage, 3, ScreenId::CarMarket, 5},
      {ScreenId::Design, 0, ScreenId::BodyKit, 2},
      {ScreenId::Design, 1, ScreenId::Rims, 7},
      {ScreenId::Design, 2, ScreenId::Optics, 1},
      {ScreenId::Design, 3, ScreenId::RigidFrame, 3},
      {ScreenId::Design, 4, ScreenId::Spoiler, 5},
      {ScreenId::Design, 5, ScreenId::Hood, 2},
      {ScreenId::Design, 6, ScreenId::Paint, -7},
      {ScreenId::Design, 7, ScreenId::VinylOnTop, 30},
      {ScreenId::Design, 8, ScreenId::VinylOnSide, 12},
      {ScreenId::Options, 0, ScreenId::Graphics, -7},
      {ScreenId::Options, 1, ScreenId::Audio, -7},
      {ScreenId::Options, 2, ScreenId::Controls, -7},
      {ScreenId::Career, 2, ScreenId::Career, -7},
      {ScreenId::Rims, 4, ScreenId::Rims, -7},
  };
  const CarConfig fitted = g_CarConfig;
  for (const Case& c : cases) {
    g_CarConfig = fitted;  // the market's choice makes a stock car live
    Choose(c.screen, c.cursor);
    std::string name = std::to_string(int(c.screen)) + "/" + std::to_string(c.cursor);
    EXPECT_EQ(g_NextScreen.load(), c.next) << name;
    EXPECT_EQ(g_NextListCursor, c.nextCursor) << name;
    EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu1, SoundId::Menu6})) << name;
  }
}

TEST_F(ListSelectionTest, ChoicesSetUpTheirScreens) {
  g_MenuRow = 2;
  // The areas are cleared first, so the ones found below can only come from entering the paint
  // shop.
  std::fill(std::begin(g_PaintAreaSelected), std::end(g_PaintAreaSelected), 0);
  Choose(ScreenId::Design, 6);
  for (uint8_t selected : g_PaintAreaSelected) EXPECT_EQ(selected, 1);

  g_ResolutionIndex = 4;
  g_ResolutionChanged = 1;
  g_MenuRow = 2;
  Choose(ScreenId::Options, 0);
  EXPECT_EQ(g_PendingResolution, 4);
  EXPECT_EQ(g_ResolutionChanged, 0);
  EXPECT_EQ(g_MenuRow, 0);
  // Globals outlive the test, so the resolution index is put back for whatever runs next.
  g_ResolutionIndex = 0;

  for (int i = 0; i < k_ControlCount; ++i) g_KeyBindingsEdit[i] = 0;
  g_MenuRow = 2;
  Choose(ScreenId::Options, 2);
  for (int i = 0; i < k_ControlCount; ++i) EXPECT_EQ(g_KeyBindingsEdit[i], g_KeyBindings[i]);
  EXPECT_EQ(g_MenuRow, 0);

  g_MenuRow = 2;
  Choose(ScreenId::Garage, 0);
  EXPECT_EQ(g_MenuRow, 0);

  g_CarConfig.rims = 7;
  Choose(ScreenId::Garage, 3);
  // The market opens with the catalogue's stock version of the owned model. The model stays 5, but
  // the level drops from 4 to 0 and the rims go from 7 to the catalogue's.
  EXPECT_EQ(g_CarConfig.carModel, 5);
  EXPECT_EQ(g_CarConfig.tuningLevel, 0);
  EXPECT_EQ(g_CarConfig.rims, g_CarCatalogue[5].rims);
}

TEST_F(ListSelectionTest, QuickRaceDrawsATrackAndACar) {
  // The fixed seed keeps the 50 draws the same from run to run. Tracks are drawn from 1 to 10,
  // counting from one, but cars from 0 to 17, counting from zero.
  SeedGameRand(17);
  for (int i = 0; i < 50; ++i) {
    Choose(ScreenId::MainMenu, 1);
    EXPECT_EQ(g_NextScreen.load(), ScreenId::QuickRace);
    EXPECT_EQ(g_Career.raceMode, RaceMode::QuickRace);
    EXPECT_GE(g_Career.quickTrack, 1);
    EXPECT_LE(g_Career.quickTrack, 10);
    EXPECT_GE(g_Career.quickCar, 0);
    EXPECT_LE(g_Career.quickCar, 17);
  }
}

TEST_F(ListSelectionTest, RaceSeriesMakesTheFirstSeriesCarLive) {
  g_MenuRow = 2;
  g_MenuCol = 3;
  Choose(ScreenId::MainMenu, 2);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::RaceSeries);
  EXPECT_EQ(g_Career.raceMode, RaceMode::RaceSeries);
  EXPECT_EQ(g_MenuRow, 0);
  EXPECT_EQ(g_MenuCol, 0);
  EXPECT_EQ(g_NextListCursor, 0);
  EXPECT_EQ(g_Career.seriesCar, 1);
  EXPECT_EQ(g_CarConfig.carModel, 1);
  EXPECT_EQ(g_CarConfig.tuningLevel, 0);
}

// A series stock car of the owned model must not carry on into the career.
TEST_F(ListSelectionTest, CarShowBringsBackTheOwnedCarAndTakesTheGarageOnce) {
  g_Career.ownedCarModel = 1;
  g_Career.ownedCar.tuningLevel = 3;
  g_Career.ownedCar.rims = 9;
  // The live car now has the same model as the owned one but stock parts. Comparing models would
  // not tell them apart, so the test relies on level 3 and rims 9 coming back.
  SelectCatalogueCar(1);
  g_Career.goToGarage = 1;
  Choose(ScreenId::MainMenu, 0);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::Garage);
  EXPECT_EQ(g_Career.goToGarage, 0);
  EXPECT_EQ(g_Career.raceMode, RaceMode::Career);
  EXPECT_EQ(g_NextListCursor, 0);
  EXPECT_EQ(g_CarConfig.carModel, 1);
  EXPECT_EQ(g_CarConfig.tuningLevel, 3);
  EXPECT_EQ(g_CarConfig.rims, 9);

  // The garage flag was used up by the first choice, so the same item now leads to the Career
  // screen.
  Choose(ScreenId::MainMenu, 0);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::Career);
  EXPECT_EQ(g_CarConfig.rims, 9);
}

TEST(MenuLabels, LabelsOnlyForItemsTheScreenHas) {
  struct Case {
    ScreenId screen;
    int32_t index, firstNumber;
    const char* text;  // null: no label
    float x;
  };
  // The printed number is index plus firstNumber: BodyKit index 2 with 1 gives 3, Spoiler index 5
  // with 0 gives 5. In lists counted from 0, Tuning and RigidFrame print NONE at index 0, while
  // the vinyl lists print 0. Indexes just outside a list on either side have no label.
  const Case cases[] = {
      {ScreenId::MainMenu, -2, 1, nullptr, 0},
      {ScreenId::MainMenu, -1, 1, nullptr, 0},
      {ScreenId::MainMenu, 0, 1, "  CAR SHOW", 115},
      {ScreenId::MainMenu, 3, 1, "   OPTIONS", 115},
      {ScreenId::MainMenu, 4, 1, nullptr, 0},
      {ScreenId::MainMenu, 5, 1, nullptr, 0},
      {ScreenId::Garage, 0, 1, "CHAMPIONSHIP", 120},
      {ScreenId::Design, 4, 1, "   SPOILER", 118},
      {ScreenId::Design, 8, 1, "  SIDE VINYL", 116},
      {ScreenId::Tuning, 0, 0, "    NONE", 120},
      {ScreenId::Tuning, 5, 0, "   LEVEL 5", 114},
      {ScreenId::CarMarket, 0, 1, "PEGAS  1.3L", 100},
      {ScreenId::CarMarket, 17, 1, "SPORT  1.8L T", 100},
      {ScreenId::CarMarket, 18, 1, nullptr, 0},
      {ScreenId::CarMarket, 19, 1, nullptr, 0},
      {ScreenId::BodyKit, 2, 1, "BODY KIT  3", 118},
      {ScreenId::Rims, 9, 1, "   RIM 10", 116},
      {ScreenId::RigidFrame, 0, 0, "   NONE", 119},
      {ScreenId::RigidFrame, 1, 0, "   FRAME  1", 116},
      {ScreenId::Spoiler, 5, 0, "SPOILER  5", 113},
      {ScreenId::VinylOnSide, 0, 0, "  VINYL  0", 118},
      {ScreenId::VinylOnTop, 35, 0, "  VINYL 35", 118},
      {ScreenId::VinylOnTop, 36, 0, nullptr, 0},
      {ScreenId::Options, 1, 1, "  SOUND", 132},
      {ScreenId::Paint, 0, 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The label starts with marker values, so the check below can show that a failed lookup does
    // not write to its text.
    ListLabel label{"unchanged", -1};
    bool found = ListLabelOf(c.screen, c.index, c.firstNumber, label);
    std::string name = std::to_string(int(c.screen)) + "/" + std::to_string(c.index);
    ASSERT_EQ(found, c.text != nullptr) << name;
    if (!c.text) {
      EXPECT_STREQ(label.text, "unchanged") << name;
      continue;
    }
    EXPECT_STREQ(label.text, c.text) << name;
    EXPECT_EQ(label.x, c.x) << name;
  }
  EXPECT_STREQ(RotaryTitleOf(ScreenId::VinylOnSide), "VINYL ON SIDE");
  EXPECT_EQ(RotaryTitleOf(ScreenId::Championship), nullptr);
}

}  // namespace
