// The menu screens' state machine without a window: fade and switch, the
// set-up of the arriving screen, the arrival sound, the easing values, the
// title's Enter, the paint-bake poll, the mouse mapping and the widget gating.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "core/CarModels.h"
#include "core/Worker.h"
#include "frontend/CareerRules.h"
#include "frontend/ScreenBlocks.h"
#include "frontend/ScreenFlow.h"
#include "render/PaintSources.h"
#include "simulation/Awards.h"

namespace {

constexpr int k_KeyEnter = 0x0D;

// The functions under test share global state, so Reset rebuilds it before each test and again
// between the cases of a table. Equal current and next screens mean that no switch is requested,
// and fade 1 means fully faded in.
class ScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(ScreenId::MainMenu); }
  void TearDown() override { g_KeyDown[k_KeyEnter].store(0); }

  static void Reset(ScreenId screen) {
    g_Screen = screen;
    g_NextScreen = screen;
    g_ScreenFade = 1.0f;
    g_ArrivalSoundPending = 0;
    g_LoadState.store(LoadState::Idle);
    g_KeyLatch = 0;
    g_KeyDown[k_KeyEnter].store(0);
    g_SoundOn = 0;
    g_Career = CareerRecord{};
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    g_CarRebuildFade = 0.0f;
    g_CarRebuildFreeze = 0;
  }

  // Frames of `ticks` each until the switch; the number of the frame that
  // switched (1-based), or 0 when none did within `frames`.
  static int FramesUntilSwitch(float ticks, int frames) {
    for (int frame = 1; frame <= frames; ++frame)
      if (AdvanceScreenFade(ticks)) return frame;
    return 0;
  }

  // A fade of -1 forces the switch even with 0 ticks, so tests about arrival need not run a
  // fade-out. A failed assertion here only leaves this helper; the calling test carries on.
  static void SwitchAtOnce(ScreenId from, ScreenId to) {
    g_Screen = from;
    g_NextScreen = to;
    g_ScreenFade = -1.0f;
    ASSERT_TRUE(AdvanceScreenFade(0.0f));
  }
};

TEST_F(ScreenFlowTest, FadeTimingAndTheForcedSwitch) {
  struct Case {
    const char* name;
    float fade;
    bool request;
    float ticks;
    int frames;
    int switchFrame;  // 0: no switch within the frames
    float fadeAfter;
  };
  // The fade moves by 0.015 per tick. After 66 ticks 0.99 is gone and 0.01 is left; the 67th
  // crosses zero, switches and leaves exactly 0. With frames of 5 ticks each takes 0.075, so 13
  // frames reach 0.975 and the 14th switches. The fade-in uses the same rate and stops at 1.
  const Case cases[] = {
      {"a fade-out from 1 is still running after 66 ticks", 1.0f, true, 1.0f, 66, 0, 0.01f},
      {"a fade-out from 1 switches on the 67th tick", 1.0f, true, 1.0f, 67, 67, 0.0f},
      {"frames of 5 ticks switch on the 14th", 1.0f, true, 5.0f, 20, 14, 0.0f},
      {"the fade-in reaches 1 after 67 ticks and stays there", 0.0f, false, 1.0f, 80, 0, 1.0f},
      {"the fade-in is still under way after 66 ticks", 0.0f, false, 1.0f, 66, 0, 0.99f},
      {"-1 switches in the next frame even without time", -1.0f, true, 0.0f, 1, 1, 0.0f},
      {"-1 switches in the next frame", -1.0f, true, 1.0f, 1, 1, 0.0f},
      {"a stalled frame (0 ticks) moves nothing", 0.5f, true, 0.0f, 10, 0, 0.5f},
  };
  for (const Case& c : cases) {
    Reset(ScreenId::MainMenu);
    g_ScreenFade = c.fade;
    // A request is nothing more than a next screen that differs from the current one. Without it
    // the same call fades in.
    if (c.request) g_NextScreen = ScreenId::Options;
    EXPECT_EQ(FramesUntilSwitch(c.ticks, c.frames), c.switchFrame) << c.name;
    EXPECT_NEAR(g_ScreenFade, c.fadeAfter, 1e-4) << c.name;
    bool switched = c.switchFrame != 0;
    EXPECT_EQ(g_Screen.load(), switched ? ScreenId::Options : ScreenId::MainMenu) << c.name;
  }
}

TEST_F(ScreenFlowTest, RequestDuringAFadeInOrAFadeOut) {
  // During the fade-in the fade falls from where it was, so the switch comes
  // sooner; a new request during a fade-out replaces the target.
  g_Screen = g_NextScreen = ScreenId::Options;
  g_ScreenFade = 0.4f;
  g_NextScreen = ScreenId::Audio;
  // From 0.4, 26 ticks take 0.39 and leave 0.01, so the 27th switches instead of the 67th. The
  // request for Graphics made in between neither restarts the fade nor lets Audio appear.
  EXPECT_EQ(FramesUntilSwitch(1.0f, 26), 0);
  EXPECT_NEAR(g_ScreenFade, 0.01f, 1e-4);
  g_NextScreen = ScreenId::Graphics;
  EXPECT_EQ(FramesUntilSwitch(1.0f, 1), 1);
  EXPECT_EQ(g_Screen.load(), ScreenId::Graphics);
  EXPECT_EQ(g_ScreenFade, 0.0f);
}

TEST_F(ScreenFlowTest, TheSwitchResetsTheListAndTheHovers) {
  g_NextListCursor = 3;
  g_ListCursor = 1;
  g_ListRotation = 0.7f;
  g_ScreenArrivalClock = 5.0f;
  g_WidgetHover[4] = g_WidgetHover[20] = 1;
  g_GarageCameraDrag = 1;
  SwitchAtOnce(ScreenId::Garage, ScreenId::Design);
  // The arriving list takes its cursor from g_NextListCursor, not from the list just left, so a
  // chooser must set it before the switch.
  EXPECT_EQ(g_ListCursor, 3);
  EXPECT_EQ(g_ListRotation, 0.0f);
  EXPECT_EQ(g_ScreenArrivalClock, 0.0f);
  // The count of cleared hovers must equal the number of widget ids, so no hover from the old
  // screen can light a widget on the new one.
  EXPECT_EQ(std::count(std::begin(g_WidgetHover), std::end(g_WidgetHover), 0), k_WidgetIdCount);
  EXPECT_EQ(g_GarageCameraDrag, 0);
}

TEST_F(ScreenFlowTest, AwardPointsSettleOnlyFromTheAwardPageToTheGarage) {
  struct Case {
    ScreenId from, to;
    bool settles;
  };
  // Both ends of the switch matter. Only the first case pays 400 + 200 = 600 into the cash and
  // clears the points; the others leave both as they were.
  const Case cases[] = {
      {ScreenId::ResultsAwards, ScreenId::Garage, true},
      {ScreenId::ResultsAwards, ScreenId::MainMenu, false},
      {ScreenId::ResultsAwards, ScreenId::RaceSeries, false},
      {ScreenId::Results, ScreenId::Garage, false},
      {ScreenId::Pause, ScreenId::Garage, false},
  };
  for (const Case& c : cases) {
    Reset(c.from);
    g_RaceAwardPoints[0] = 400.0f;
    g_RaceAwardPoints[3] = 200.0f;
    SwitchAtOnce(c.from, c.to);
    int from = static_cast<int>(c.from), to = static_cast<int>(c.to);
    EXPECT_EQ(g_Career.cash, c.settles ? 600.0f : 0.0f) << from << " to " << to;
    EXPECT_EQ(g_RaceAwardPoints[0], c.settles ? 0.0f : 400.0f) << from << " to " << to;
  }
}

TEST_F(ScreenFlowTest, SettlementRaisesLevelsAndRestartsTheCounters) {
  g_Career.cash = 1000.0f;
  g_Career.bonusLevel = 1;
  g_Career.awardPoints[1] = 12000.0f;
  g_Career.awardPoints[2] = 25000.0f;
  // The race brings 25000 in all, so cash goes from 1000 to 26000. Each 10000 raises the level,
  // from 1 to 3 here, and 5000 stays as points. Each raise also takes 10000 from every award
  // counter, stopping at 0.
  float race[k_AwardCount] = {20000.0f, 0.0f, 0.0f, 0.0f, 5000.0f};
  SettleRaceAwardPoints(g_Career, race);
  EXPECT_EQ(g_Career.bonusLevel, 3);
  EXPECT_EQ(g_Career.bonusPoints, 5000.0f);
  EXPECT_EQ(g_Career.cash, 26000.0f);
  EXPECT_EQ(g_Career.awardPoints[0], 0.0f);     // 20000 lost 10000 twice
  EXPECT_EQ(g_Career.awardPoints[1], 0.0f);     // 12000, then 2000, then 0
  EXPECT_EQ(g_Career.awardPoints[2], 5000.0f);  // 25000 lost 10000 twice
  EXPECT_EQ(g_Career.awardPoints[4], 0.0f);
  EXPECT_EQ(std::count(std::begin(race), std::end(race), 0.0f), k_AwardCount);
}

TEST_F(ScreenFlowTest, ArrivingScreensSetUpTheirSelection) {
  struct Case {
    const char* name;
    ScreenId to;
    int32_t series;
    int32_t progress[k_SeriesCount];
    int32_t row, col;
  };
  // The row is the series held to 0 through 2, and the column is that series' progress less one,
  // held to 0 through 3. Series 7 becomes row 2, whose progress of 4 gives column 3; progress 9
  // also ends at column 3 and progress 0 at column 0.
  const Case cases[] = {
      {"the grid opens on the highest open race", ScreenId::RaceSeries, 1, {1, 3, 1}, 1, 2},
      {"a series past the last is the last", ScreenId::RaceSeries, 7, {1, 1, 4}, 2, 3},
      {"a negative series is the first", ScreenId::RaceSeries, -3, {2, 1, 1}, 0, 1},
      {"progress 0 opens the first race", ScreenId::RaceSeries, 0, {0, 1, 1}, 0, 0},
      {"progress past 4 opens the last race", ScreenId::RaceSeries, 0, {9, 1, 1}, 0, 3},
      {"the championship list opens on the first row", ScreenId::Championship, 2, {4, 4, 4}, 0, 5},
  };
  for (const Case& c : cases) {
    Reset(ScreenId::MainMenu);
    // The starting row 6 is expected in no case, so a stale row shows up. Column 5 is expected
    // only for the championship list, which resets the row but leaves the column alone.
    g_MenuRow = 6;
    g_MenuCol = 5;
    g_Career.series = c.series;
    std::copy(std::begin(c.progress), std::end(c.progress), g_Career.seriesProgress);
    SwitchAtOnce(ScreenId::MainMenu, c.to);
    EXPECT_EQ(g_MenuRow, c.row) << c.name;
    EXPECT_EQ(g_MenuCol, c.col) << c.name;
  }
}

TEST_F(ScreenFlowTest, ArrivalSoundInTheSwitchFrameButNotForTheRace) {
  struct Case {
    ScreenId to;
    bool sounds;
  };
  for (Case c : {Case{ScreenId::MainMenu, true}, Case{ScreenId::Loading, true},
                 Case{ScreenId::Race, false}}) {
    Reset(ScreenId::Results);
    g_NextScreen = c.to;
    // One tick takes 0.015 from 0.01, so the switch comes from an ordinary fade running out rather
    // than from the forced one.
    g_ScreenFade = 0.01f;
    EXPECT_TRUE(AdvanceScreenFade(1.0f));
    EXPECT_EQ(TakeArrivalSound(), c.sounds) << static_cast<int>(c.to);
    // Taking the sound also clears it, so a second call in the same frame finds nothing.
    EXPECT_FALSE(TakeArrivalSound()) << "only once";
  }
  // A new request before the sound played drops it until the next switch.
  Reset(ScreenId::Results);
  SwitchAtOnce(ScreenId::Results, ScreenId::MainMenu);
  g_NextScreen = ScreenId::Options;
  g_ScreenFade = 1.0f;
  // The fade has to advance once with the new request in place, since that is the step that drops
  // the pending sound. One tick from 1 is far from a switch, so no new sound is raised.
  EXPECT_FALSE(AdvanceScreenFade(1.0f));
  EXPECT_FALSE(TakeArrivalSound());
}

TEST_F(ScreenFlowTest, EasingAtTheStartHalfwayAndTheEnd) {
  struct Case {
    float fade, alpha, transition, dimming;
  };
  // The two halves of the fade do different work. Up to 0.5 the alpha rises to 1 and the
  // transition falls to 0 while the dimming stays full; after that only the dimming lifts. It is
  // curved: at 0.75 it is 0.293, which is 1 less the root of one half, where a straight line would
  // give 0.5.
  for (Case c : {Case{0.0f, 0.0f, 1.0f, 1.0f}, Case{0.5f, 1.0f, 0.0f, 1.0f},
                 Case{1.0f, 1.0f, 0.0f, 0.0f}, Case{0.75f, 1.0f, 0.0f, 0.293f}}) {
    UiEasing e = EasingForFade(c.fade);
    EXPECT_NEAR(e.alpha, c.alpha, 1e-3) << c.fade;
    EXPECT_NEAR(e.transition, c.transition, 1e-3) << c.fade;
    EXPECT_NEAR(e.dimming, c.dimming, 1e-3) << c.fade;
  }
}

TEST_F(ScreenFlowTest, MouseMapsWithTheFixedFactorsOfTheMode) {
  struct Case {
    int32_t mode;
    CursorPoint cursor;
    int32_t x, y;
  };
  // Results are cut toward zero, so -5 in mode 1 becomes -3 and not -4. In mode 8 the far corner
  // maps to 798, 598, one short of the 799, 599 reached in other modes, so the factors must not be
  // replaced by computed ratios. Modes -1 and 10 pass the cursor through unchanged.
  const Case cases[] = {
      {0, {799, 599}, 799, 599},   {1, {1023, 767}, 799, 599}, {2, {1279, 767}, 799, 599},
      {8, {1919, 1079}, 798, 598}, {9, {960, 600}, 399, 300},   {5, {1599, 999}, 799, 599},
      {1, {-5, -5}, -3, -3},       {10, {640, 480}, 640, 480},  {-1, {100, 50}, 100, 50},
  };
  for (const Case& c : cases) {
    InterfacePoint p = MapCursorToInterface(c.cursor, ResolutionOf(c.mode));
    EXPECT_EQ(p.x, c.x) << "mode " << c.mode << " x " << c.cursor.x;
    EXPECT_EQ(p.y, c.y) << "mode " << c.mode << " y " << c.cursor.y;
  }
}

TEST_F(ScreenFlowTest, TitleTakesEnterOnlyOnceTheLoaderIsIdle) {
  struct Case {
    const char* name;
    LoadState state;
    bool enter;
    uint8_t latch;
    bool takes;
  };
  const Case cases[] = {
      {"idle, Enter, latch free", LoadState::Idle, true, 0, true},
      {"initial load pending", LoadState::Pending, true, 0, false},
      {"latch still held", LoadState::Idle, true, 1, false},
      {"no Enter", LoadState::Idle, false, 0, false},
  };
  for (const Case& c : cases) {
    Reset(ScreenId::Title);
    // A fade of 0.7 is neither end value, so the test can tell an untouched fade from one
    // restarted at 0.
    g_ScreenFade = 0.7f;
    g_LoadState.store(c.state);
    g_KeyDown[k_KeyEnter].store(c.enter ? 1 : 0);
    g_KeyLatch = c.latch;
    EXPECT_EQ(TakeTitleEnter(), c.takes) << c.name;
    ScreenId expected = c.takes ? ScreenId::MainMenu : ScreenId::Title;
    // The title skips the fade-out: current and next screen change together and the menu fades in
    // from 0. The latch is taken as well, or the same Enter would go on to choose a menu item.
    EXPECT_EQ(g_Screen.load(), expected) << c.name;
    EXPECT_EQ(g_NextScreen.load(), expected) << c.name;
    EXPECT_EQ(g_ScreenFade, c.takes ? 0.0f : 0.7f) << c.name;
    EXPECT_EQ(g_KeyLatch, c.takes ? 1 : c.latch) << c.name;
    EXPECT_EQ(TakeArrivalSound(), c.takes) << c.name;
  }
}

std::vector<int32_t> g_BakedSlots;
const float (*g_BakedPaint)[3] = nullptr;
void RecordBake(int32_t slot, const float paint[7][3]) {
  g_BakedSlots.push_back(slot);
  // The pointer itself is kept, so the test can check that the bake is handed the load work's own
  // paint array and not a copy.
  g_BakedPaint = paint;
}

TEST_F(ScreenFlowTest, BakePollServesOnlyTheFourSlotRequests) {
  struct Case {
    int32_t request;
    int32_t bakedSlot;  // -1: none
    int32_t after;
  };
  // Requests 100 through 103 name slots 0 through 3 and are set back to 0 once served. Other
  // values, even the neighbours 99 and 104, cause no bake and stay in place.
  const Case cases[] = {{100, 0, 0}, {101, 1, 0}, {103, 3, 0}, {0, -1, 0},
                        {99, -1, 99}, {104, -1, 104}, {3, -1, 3}};
  for (const Case& c : cases) {
    g_BakedSlots.clear();
    g_BakedPaint = nullptr;
    g_PaintBakeRequest.store(c.request);
    PollPaintBake(RecordBake);
    EXPECT_EQ(g_PaintBakeRequest.load(), c.after) << c.request;
    std::vector<int32_t> expected;
    if (c.bakedSlot >= 0) expected.push_back(c.bakedSlot);
    EXPECT_EQ(g_BakedSlots, expected) << c.request;
    EXPECT_EQ(g_BakedPaint, c.bakedSlot >= 0 ? g_CarLoadWork.paint : nullptr) << c.request;
  }
  // The last case leaves its request of 3 standing, and Reset does not touch this global.
  g_PaintBakeRequest.store(0);
}

TEST_F(ScreenFlowTest, WidgetGatingAndTheRebuildOverlay) {
  struct Case {
    const char* name;
    float fade;
    ScreenId next;
    LoadState state;
    uint8_t freeze;
    bool settled, acts;
  };
  // A screen is settled from a fade of 0.95 on, provided no other screen is requested. Acting
  // needs more: an idle loader and no rebuild freeze. In the last case the loader is done, but the
  // freeze alone still blocks actions.
  const Case cases[] = {
      {"settled and idle", 0.95f, ScreenId::MainMenu, LoadState::Idle, 0, true, true},
      {"still fading in", 0.94f, ScreenId::MainMenu, LoadState::Idle, 0, false, false},
      {"switch requested", 1.0f, ScreenId::Options, LoadState::Idle, 0, false, false},
      {"car rebuild running", 1.0f, ScreenId::MainMenu, LoadState::Pending, 1, true, false},
      {"rebuild done, overlay fading", 1.0f, ScreenId::MainMenu, LoadState::Idle, 1, true, false},
  };
  for (const Case& c : cases) {
    Reset(ScreenId::MainMenu);
    g_ScreenFade = c.fade;
    g_NextScreen = c.next;
    g_LoadState.store(c.state);
    g_CarRebuildFreeze = c.freeze;
    EXPECT_EQ(ScreenSettled(), c.settled) << c.name;
    EXPECT_EQ(ScreenTakesActions(), c.acts) << c.name;
  }

  // The overlay waits for the loader, then fades over 100 ticks and lets go.
  Reset(ScreenId::MainMenu);
  g_CarRebuildFade = 1.0f;
  g_CarRebuildFreeze = 1;
  g_LoadState.store(LoadState::Pending);
  // While the load is pending the time passed is lost to the overlay. Once idle, 50 ticks bring it
  // from 1 to 0.5 with the freeze still on; 60 more would go below zero, so it stops at 0, and
  // only then is the freeze released.
  DecayCarRebuildFade(50.0f);
  EXPECT_EQ(g_CarRebuildFade, 1.0f);
  g_LoadState.store(LoadState::Idle);
  DecayCarRebuildFade(50.0f);
  EXPECT_NEAR(g_CarRebuildFade, 0.5f, 1e-5);
  EXPECT_EQ(g_CarRebuildFreeze, 1);
  DecayCarRebuildFade(60.0f);
  EXPECT_EQ(g_CarRebuildFade, 0.0f);
  EXPECT_EQ(g_CarRebuildFreeze, 0);
}

TEST_F(ScreenFlowTest, EveryMenuScreenHasADrawingBlock) {
  // The list is kept by hand, so a new menu screen is checked only after it is added here. Race,
  // Title and the value 2 are expected to have no block, so code asking for one must allow for
  // null.
  const ScreenId menus[] = {
      ScreenId::MainMenu, ScreenId::Options,    ScreenId::Graphics,    ScreenId::Audio,
      ScreenId::Controls, ScreenId::Career,     ScreenId::NewShow,     ScreenId::Garage,
      ScreenId::Design,   ScreenId::Tuning,     ScreenId::CarMarket,   ScreenId::BodyKit,
      ScreenId::Rims,     ScreenId::Optics,     ScreenId::Spoiler,     ScreenId::RigidFrame,
      ScreenId::Hood,     ScreenId::Paint,      ScreenId::VinylOnTop,  ScreenId::VinylOnSide,
      ScreenId::Profile,  ScreenId::Championship, ScreenId::SelectTrack, ScreenId::Loading,
      ScreenId::Finish,   ScreenId::Results,    ScreenId::ResultsAwards, ScreenId::Quit,
      ScreenId::QuickRace, ScreenId::RaceSeries, ScreenId::Pause};
  for (ScreenId screen : menus) EXPECT_NE(ScreenBlockFor(screen), nullptr) << static_cast<int>(screen);
  for (ScreenId screen : {ScreenId::Race, ScreenId::Title, static_cast<ScreenId>(2)})
    EXPECT_EQ(ScreenBlockFor(screen), nullptr) << static_cast<int>(screen);
}

}  // namespace
