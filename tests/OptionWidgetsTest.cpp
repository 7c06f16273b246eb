// The option arrows, the row cursors and the paint shop's palette without a
// window: the resolution search over a display that offers some modes, each
// row's change, the gating of a press, the cursors' ends and the palette's
// swatches and paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/OptionArrows.h"
#include "frontend/PaintShop.h"
#include "frontend/RowCursors.h"
#include "frontend/ScreenFlow.h"
#include "tests/support/MenuFixture.h"

namespace {

using S = ScreenId;
using Sounds = std::vector<SoundId>;

// These codes are also the indices into g_KeyDown.
constexpr int k_Left = 0x25, k_Right = 0x27, k_Up = 0x26, k_Down = 0x28;

// The set outlives each test and SetUp does not clear it, so a test that depends on the resolution
// search fills or empties it first.
std::set<std::pair<int, int>> g_OfferedModes;
bool Offered(int width, int height) { return g_OfferedModes.count({width, height}) > 0; }

// The widgets work on global settings, so this fixture records them before a test and puts them
// back afterwards. It also replaces the display query with Offered, which makes the available
// modes independent of the real screen.
class OptionWidgetsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The values are matched to the members of Saved by position, so this list and the struct must
    // keep the same order.
    saved_ = Saved{g_ResolutionIndex, g_ScreenWidth,   g_ScreenHeight, g_PendingResolution,
                   g_PendingAntiAlias, g_ReflectionQuality, g_ShadowDetail, g_MotionBlurOn,
                   g_ParticlesOn,      g_AnisotropicOn,   g_EaxOn};
    g_DisplayModeAvailable = Offered;
    g_RestartSettingsChanged = 0;
    g_ResolutionChanged = 0;
  }
  void TearDown() override {
    // A failed ASSERT can leave a test while a key is still down, and the next test would then see
    // it as held.
    for (int key : {k_Left, k_Right, k_Up, k_Down}) g_KeyDown[key].store(0);
    g_ResolutionIndex = saved_.resolutionIndex;
    g_ScreenWidth = saved_.width;
    g_ScreenHeight = saved_.height;
    g_PendingResolution = saved_.pendingResolution;
    g_PendingAntiAlias = saved_.pendingAntiAlias;
    g_ReflectionQuality = saved_.reflections;
    g_ShadowDetail = saved_.shadows;
    g_MotionBlurOn = saved_.motionBlur;
    g_ParticlesOn = saved_.particles;
    g_AnisotropicOn = saved_.anisotropic;
    g_EaxOn = saved_.eax;
    // Without a query function the search finds no mode and returns -1.
    g_DisplayModeAvailable = nullptr;
    g_RestartSettingsChanged = 0;
    g_ResolutionChanged = 0;
    g_MouseMoved = 0;
    // The base class is torn down last, in the reverse order of SetUp.
    MenuTest::TearDown();
  }
  // The settings the arrows change, put back for the tests after.
  struct Saved {
    int32_t resolutionIndex, width, height, pendingResolution, pendingAntiAlias, reflections, shadows,
        motionBlur, particles, anisotropic;
    uint8_t eax;
  } saved_{};
};

void OfferAll() {
  g_OfferedModes.clear();
  for (const Resolution& mode : k_Resolutions) g_OfferedModes.insert({mode.width, mode.height});
}

// One frame of the left or right arrow of `row` with its key held.
void PressArrow(int32_t row, bool right) {
  g_KeyDown[right ? k_Right : k_Left].store(1);
  UpdateOptionArrow(-100, -100, OptionArrowId(row, right), right, 1.0f);
  g_KeyDown[right ? k_Right : k_Left].store(0);
  g_KeyLatch = 0;
}

// The search steps from the given index in the arrow's direction, wraps at both ends of the ten
// modes and takes the first one offered. It may come back to its start, as with only mode 3
// offered, and gives -1 when nothing is offered. A start outside the table is first wrapped into
// it: -3 becomes 7, and right of that is 8.
TEST_F(OptionWidgetsTest, ResolutionSearchWrapsOverTheOfferedModes) {
  struct Case {
    const char* name;
    std::vector<int32_t> offered;  // indices; empty offers none
    int32_t from;
    bool right;
    int32_t expected;
  };
  const std::vector<int32_t> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {"two, right from 1", {0, 1}, 1, true, 0},
      {"two, left from 0", {0, 1}, 0, false, 1},
      {"all, left from 0", all, 0, false, 9},
      {"all, right from 9", all, 9, true, 0},
      {"all, right from 4", all, 4, true, 5},
      {"only itself", {3}, 3, true, 3},
      {"none", {}, 4, true, -1},
      {"below the table", all, -3, true, 8},   // -3 is 7
      {"above the table", all, 23, false, 2},  // 23 is 3
  };
  for (const Case& c : cases) {
    // The cases share one set, so the modes of the case before must go first.
    g_OfferedModes.clear();
    for (int32_t index : c.offered)
      g_OfferedModes.insert({k_Resolutions[index].width, k_Resolutions[index].height});
    EXPECT_EQ(SearchResolution(c.from, c.right, Offered), c.expected) << c.name;
  }
  EXPECT_EQ(SearchResolution(0, true, nullptr), -1);
}

TEST_F(OptionWidgetsTest, ResolutionArrowsWriteThePendingModeNeverTheRunningOne) {
  OfferAll();
  SettleOn(S::Graphics);
  g_MenuRow = 0;
  // The running and pending indices differ on purpose. Right from pending 4 gives 5, while a step
  // from the running 2 would have given 3.
  g_ResolutionIndex = 2;
  g_PendingResolution = 4;
  PressArrow(0, true);
  EXPECT_EQ(g_PendingResolution, 5);
  EXPECT_EQ(g_ScreenWidth, 1600);
  EXPECT_EQ(g_ScreenHeight, 1000);
  EXPECT_EQ(g_ResolutionChanged, 1);
  // Two steps left from 5 end at 3, the 1280 x 960 mode, and the screen size follows the pending
  // mode each time. The running index stays at 2.
  PressArrow(0, false);
  PressArrow(0, false);
  EXPECT_EQ(g_PendingResolution, 3);
  EXPECT_EQ(g_ScreenWidth, 1280);
  EXPECT_EQ(g_ScreenHeight, 960);
  EXPECT_EQ(g_ResolutionIndex, 2);
  EXPECT_EQ(g_RestartSettingsChanged, 0);

  // With no mode offered the search returns -1. That must not be stored as an index, so the
  // pending mode, the size and the changed flag all stay as they are.
  g_OfferedModes.clear();
  g_ResolutionChanged = 0;
  PressArrow(0, true);
  EXPECT_EQ(g_PendingResolution, 3);
  EXPECT_EQ(g_ScreenWidth, 1280);
  EXPECT_EQ(g_ResolutionChanged, 0);
  EXPECT_EQ(g_ResolutionIndex, 2);
}

TEST_F(OptionWidgetsTest, EachRowChangesItsSetting) {
  struct Case {
    const char* name;
    S screen;
    int32_t row;
    bool right;
    std::function<void()> before;
    std::function<bool()> after;
    uint8_t restart, resolutionChanged;
  };
  // Antialiasing cycles through 0, 4 and 8, and a value outside that cycle, 6, stays but still
  // raises the restart flag. Reflections wrap over 0..2 and shadows over 0..3, while the on/off
  // rows flip with either arrow. Antialiasing and EAX ask for a restart; shadow detail raises the
  // resolution flag instead.
  const Case cases[] = {
      {"aa 8 left", S::Graphics, 1, false, [] { g_PendingAntiAlias = 8; }, [] { return g_PendingAntiAlias == 4; }, 1, 0},
      {"aa 4 left", S::Graphics, 1, false, [] { g_PendingAntiAlias = 4; }, [] { return g_PendingAntiAlias == 0; }, 1, 0},
      {"aa 0 left", S::Graphics, 1, false, [] { g_PendingAntiAlias = 0; }, [] { return g_PendingAntiAlias == 8; }, 1, 0},
      {"aa 8 right", S::Graphics, 1, true, [] { g_PendingAntiAlias = 8; }, [] { return g_PendingAntiAlias == 0; }, 1, 0},
      {"aa 6 stays", S::Graphics, 1, true, [] { g_PendingAntiAlias = 6; }, [] { return g_PendingAntiAlias == 6; }, 1, 0},
      {"reflections 0 left", S::Graphics, 2, false, [] { g_ReflectionQuality = 0; }, [] { return g_ReflectionQuality == 2; }, 0, 0},
      {"reflections 2 right", S::Graphics, 2, true, [] { g_ReflectionQuality = 2; }, [] { return g_ReflectionQuality == 0; }, 0, 0},
      {"shadow 3 left", S::Graphics, 3, false, [] { g_ShadowDetail = 3; }, [] { return g_ShadowDetail == 2; }, 0, 1},
      {"shadow 3 right", S::Graphics, 3, true, [] { g_ShadowDetail = 3; }, [] { return g_ShadowDetail == 0; }, 0, 1},
      {"motion blur", S::Graphics, 4, true, [] { g_MotionBlurOn = 0; }, [] { return g_MotionBlurOn == 1; }, 0, 0},
      {"particles", S::Graphics, 5, false, [] { g_ParticlesOn = 1; }, [] { return g_ParticlesOn == 0; }, 0, 0},
      {"filtering", S::Graphics, 6, true, [] { g_AnisotropicOn = 1; }, [] { return g_AnisotropicOn == 0; }, 0, 0},
      {"eax", S::Audio, 2, true, [] { g_EaxOn = 0; }, [] { return g_EaxOn == 1; }, 1, 0},
      {"paint area", S::Paint, 4, false, [] { g_PaintAreaSelected[4] = 1; }, [] { return g_PaintAreaSelected[4] == 0; }, 0, 0},
  };
  for (const Case& c : cases) {
    // The screen is settled before the row and the setting are written, so the case's own values
    // are the ones in place when the arrow is pressed.
    SettleOn(c.screen);
    g_RestartSettingsChanged = 0;
    g_ResolutionChanged = 0;
    g_MenuRow = c.row;
    c.before();
    // Empties the sound log, so that the check below sees just the sounds of this press.
    TakePlayed();
    PressArrow(c.row, c.right);
    EXPECT_TRUE(c.after()) << c.name;
    EXPECT_EQ(g_RestartSettingsChanged, c.restart) << c.name;
    EXPECT_EQ(g_ResolutionChanged, c.resolutionChanged) << c.name;
    EXPECT_EQ(TakePlayed(), Sounds{SoundId::Menu1}) << c.name;
  }
}

// Both arrows act as a toggle: right turns the music off and left turns it on again. The test
// looks at the last sound call, so a click logged earlier does not matter.
TEST_F(OptionWidgetsTest, MusicRowStopsAndPlaysTheMusic) {
  SettleOn(S::Audio);
  g_MenuRow = 1;
  g_MusicOn = 1;
  sounds_.calls.clear();
  PressArrow(1, true);
  EXPECT_EQ(g_MusicOn, 0);
  // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
  ASSERT_FALSE(sounds_.calls.empty());
  EXPECT_EQ(sounds_.calls.back().op, "stop");
  EXPECT_EQ(sounds_.calls.back().id, SoundId::Music);
  PressArrow(1, false);
  EXPECT_EQ(g_MusicOn, 1);
  EXPECT_EQ(sounds_.calls.back().op, "play");
  EXPECT_EQ(sounds_.calls.back().id, SoundId::Music);
}

// An arrow that may not act still clicks on every frame its key is held, so three frames give
// three sounds. It must also leave the latch at 0, or it would use up the press before the
// selected row's arrow sees it.
TEST_F(OptionWidgetsTest, ArrowsOfOtherRowsOrAFadingScreenOnlyClick) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"row not selected", [] { g_MenuRow = 2; }},
      {"fading out", [] { g_NextScreen = S::Options; }},
  };
  for (const Case& c : cases) {
    SettleOn(S::Graphics);
    g_MenuRow = 3;
    g_ShadowDetail = 1;
    // Runs after the defaults above, so a case can replace the selected row or start a fade by
    // naming another next screen.
    c.setUp();
    TakePlayed();
    for (int frame = 0; frame < 3; ++frame) {
      g_KeyDown[k_Left].store(1);
      UpdateOptionArrow(-100, -100, OptionArrowId(3, false), false, 1.0f);
    }
    g_KeyDown[k_Left].store(0);
    EXPECT_EQ(g_ShadowDetail, 1) << c.name;
    EXPECT_EQ(g_KeyLatch, 0) << c.name;
    EXPECT_EQ(TakePlayed(), Sounds(3, SoundId::Menu1)) << c.name;
  }
}

// As the screen calls them: every arrow of every row, each frame, with Left
// held for a while; one step per press.
TEST_F(OptionWidgetsTest, LeftHeldStepsTheSelectedRowOncePerPress) {
  SettleOn(S::Graphics);
  g_MenuRow = 3;
  g_ShadowDetail = 2;
  for (int press = 0; press < 2; ++press) {
    g_KeyDown[k_Left].store(1);
    for (int frame = 0; frame < 20; ++frame)
      for (int32_t row = 0; row < 7; ++row)
        for (bool right : {false, true})
          UpdateOptionArrow(-100, -100, OptionArrowId(row, right), right, 1.0f);
    g_KeyDown[k_Left].store(0);
    // Here the latch is released by way of its own check, with the key already up, whereas
    // PressArrow clears it outright.
    if (KeyLatchMayRelease()) g_KeyLatch = 0;
  }
  EXPECT_EQ(g_ShadowDetail, 0);
}

TEST_F(OptionWidgetsTest, AClickActsOnceAndTheHoverGrowsTheArrow) {
  SettleOn(S::Paint);
  g_MenuRow = 0;
  g_PaintAreaSelected[0] = 1;
  g_MouseX = 286;
  // The mouse's y counts down from the top of the 600-high screen and the arrow's y counts up from
  // the bottom, so 469 becomes 131.
  g_MouseY = 600 - 469;  // over the right arrow of row 0
  g_MouseLeftDown = 1;
  TakePlayed();
  float scale = UpdateOptionArrow(286, 469, 6, true, 1.0f);
  // The click flips the area from 1 to 0 and is used up: the button flag is cleared, so the frames
  // that follow cannot act on it again. The hover sound comes before the click sound.
  EXPECT_EQ(g_PaintAreaSelected[0], 0);
  EXPECT_EQ(g_MouseLeftDown, 0);
  EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu2, SoundId::Menu1}));
  EXPECT_FLOAT_EQ(scale, 1.015f);
  // The last argument stays 1.0 while the returned scale grows, so the scale is kept between
  // calls. At 0.015 a frame it reaches the cap of 1.2 well within 30 frames.
  for (int frame = 0; frame < 30; ++frame) scale = UpdateOptionArrow(286, 469, 6, true, 1.0f);
  EXPECT_FLOAT_EQ(scale, 1.2f);
  g_MouseX = 270;  // out of the 32 x 32 box: x must lie strictly inside 270..302
  // Once the mouse is off the arrow the scale falls by 0.007 a frame, more slowly than it grew.
  EXPECT_FLOAT_EQ(UpdateOptionArrow(286, 469, 6, true, 1.0f), 1.193f);
  EXPECT_EQ(g_WidgetHover[6], 0);
}

TEST_F(OptionWidgetsTest, RowCursorsStopAtTheEndsAndIgnoreKeysWhileBinding) {
  struct Case {
    S screen;
    int32_t last;
  };
  // Graphics, Audio and Controls share one layout but end at rows 6, 2 and 4, so the last row
  // depends on the screen as well as on the layout.
  for (const Case& c : {Case{S::Graphics, 6}, Case{S::Audio, 2}, Case{S::Controls, 4}, Case{S::Paint, 6}}) {
    const RowCursorLayout& layout = c.screen == S::Paint ? k_PaintRowLayout : k_OptionsRowLayout;
    SettleOn(c.screen);
    g_MenuRow = 0;
    // Ten presses are more than any of these screens has rows, so the cursor has to stop at the
    // end and not wrap.
    for (int press = 0; press < 10; ++press) {
      g_KeyDown[k_Down].store(1);
      UpdateRowCursor(layout);
      UpdateRowCursor(layout);  // a held key steps once
      g_KeyDown[k_Down].store(0);
      g_KeyLatch = 0;
    }
    EXPECT_EQ(g_MenuRow, c.last) << int(c.screen);
    g_KeyDown[k_Up].store(1);
    UpdateRowCursor(layout);
    g_KeyDown[k_Up].store(0);
    g_KeyLatch = 0;
    // One press up must move at once. If the extra presses down had been counted past the end, the
    // cursor would still stand on the last row.
    EXPECT_EQ(g_MenuRow, c.last - 1) << int(c.screen);
    for (int press = 0; press < 10; ++press) {
      g_KeyDown[k_Up].store(1);
      UpdateRowCursor(layout);
      g_KeyDown[k_Up].store(0);
      g_KeyLatch = 0;
    }
    EXPECT_EQ(g_MenuRow, 0) << int(c.screen);
  }

  SettleOn(S::Controls);
  g_MenuRow = 2;
  // While a control waits for its new key, the arrow keys may be that key. The cursor must neither
  // move nor take the latch.
  g_WaitingForKey = 1;
  g_KeyDown[k_Down].store(1);
  UpdateRowCursor(k_OptionsRowLayout);
  g_KeyDown[k_Down].store(0);
  EXPECT_EQ(g_MenuRow, 2);
  EXPECT_EQ(g_KeyLatch, 0);
}

TEST_F(OptionWidgetsTest, RowBandsAreStrictAndTakeOnlyAMovedMouse) {
  struct Case {
    int32_t x, y;
    int32_t row;  // -1: the row stays
  };
  // Rows repeat every 40 pixels from y 135: row 1 starts at 175 and row 6 at 135 + 6 * 40 = 375.
  // The first band includes 135 and 171, and 172 to 174 fall in the gap before the next. In x, 410
  // and 610 already miss while 411 hits.
  const Case cases[] = {
      {500, 135, 0}, {500, 171, 0}, {500, 172, -1}, {500, 174, -1}, {500, 175, 1},
      {500, 134, -1}, {411, 150, 0}, {410, 150, -1}, {610, 150, -1}, {500, 375, 6},
      {500, 415, -1},  // below the last row
  };
  for (const Case& c : cases) {
    SettleOn(S::Graphics);
    g_MenuRow = 3;
    g_MouseX = c.x;
    g_MouseY = c.y;
    g_MouseMoved = 1;
    UpdateRowCursor(k_OptionsRowLayout);
    EXPECT_EQ(g_MenuRow, c.row < 0 ? 3 : c.row) << c.x << "," << c.y;
    // A hit uses up the mouse movement; a miss leaves the flag set.
    EXPECT_EQ(g_MouseMoved, c.row < 0 ? 1 : 0) << c.x << "," << c.y;
  }
  g_MouseX = 500;
  g_MouseY = 150;
  // A mouse resting over row 0 must not pull the cursor back from the row chosen with the keys.
  g_MouseMoved = 0;
  g_MenuRow = 3;
  UpdateRowCursor(k_OptionsRowLayout);
  EXPECT_EQ(g_MenuRow, 3);
}

// Swatches are 14 x 14, with 23 columns from x 21 to 343 and 5 rows counted from y 500 down to
// 430. At x 342 the column is (342 - 21) / 14, rounded down to 22; at y 431 the row is (500 - 431)
// / 14, rounded down to 4.
TEST_F(OptionWidgetsTest, PaletteCornersGiveTheCornerSwatches) {
  struct Case {
    int32_t x, y, column, row;
  };
  for (const Case& c : {Case{22, 431, 0, 4}, Case{342, 431, 22, 4}, Case{22, 499, 0, 0}, Case{342, 499, 22, 0}}) {
    Swatch swatch{};
    ASSERT_TRUE(PaletteSwatchAt(c.x, c.y, swatch)) << c.x << "," << c.y;
    EXPECT_EQ(swatch.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(swatch.row, c.row) << c.x << "," << c.y;
  }
  Swatch swatch{};
  // The borders themselves lie outside, each tested with the other coordinate well inside.
  for (auto [x, y] : {std::pair{21, 450}, std::pair{343, 450}, std::pair{100, 430}, std::pair{100, 500}})
    EXPECT_FALSE(PaletteSwatchAt(x, y, swatch)) << x << "," << y;
}

TEST_F(OptionWidgetsTest, PaletteClickPaintsTheFlaggedAreas) {
  SettleOn(S::Paint);
  std::fill(std::begin(g_PaintAreaSelected), std::end(g_PaintAreaSelected), 0);
  // Two areas that are not neighbours, so the loop below also shows that the areas between and
  // around them keep their paint.
  g_PaintAreaSelected[1] = g_PaintAreaSelected[5] = 1;
  const CarConfig before = g_CarConfig;
  // The extra 7 is half a swatch, which puts the click in the middle: (84 - 21) / 14 = 4.5 gives
  // column 4, and (500 - 465) / 14 = 2.5 gives row 2.
  g_MouseX = 21 + 14 * 4 + 7;  // column 4: (0.667, 1, 0)
  g_MouseY = 500 - 14 * 2 - 7;  // row 2: 0.6 of it
  g_MouseLeftDown = 1;
  TakePlayed();
  UpdatePalette();
  for (int area = 0; area < k_PaintAreaCount; ++area) {
    const bool flagged = area == 1 || area == 5;
    // The stored colour is the column's colour times the row's shade times 0.97, so red becomes
    // 0.97 * 0.667 * 0.6, about 0.388.
    EXPECT_FLOAT_EQ(g_CarConfig.paint[area][0], flagged ? 0.97f * 0.667f * 0.6f : before.paint[area][0]);
    EXPECT_FLOAT_EQ(g_CarConfig.paint[area][1], flagged ? 0.97f * 0.6f : before.paint[area][1]);
    EXPECT_FLOAT_EQ(g_CarConfig.paint[area][2], flagged ? 0.0f : before.paint[area][2]);
  }
  // New paint needs the car rebuilt: the loader is given work, and the freeze and the fade are set
  // with it.
  EXPECT_EQ(g_LoadState.load(), LoadState::Pending);
  EXPECT_EQ(g_CarRebuildFreeze, 1);
  EXPECT_EQ(g_CarRebuildFade, 1.0f);
  EXPECT_EQ(TakePlayed(), Sounds{SoundId::Menu3});
}

TEST_F(OptionWidgetsTest, PaletteWithoutAreasOrDuringARebuildChangesNothing) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    Sounds sounds;
  };
  // With no area flagged the click still sounds but paints nothing. During a rebuild, a pending
  // load or a fade it is ignored without a sound.
  const Case cases[] = {
      {"no area", [] { std::fill(std::begin(g_PaintAreaSelected), std::end(g_PaintAreaSelected), 0); },
       Sounds{SoundId::Menu3}},
      {"rebuild", [] { g_CarRebuildFreeze = 1; }, Sounds{}},
      {"loader busy", [] { g_LoadState.store(LoadState::Pending); }, Sounds{}},
      {"fading", [] { g_ScreenFade = 0.9f; }, Sounds{}},
  };
  for (const Case& c : cases) {
    SettleOn(S::Paint);
    // All areas are flagged before the case's setup, so in the last three cases a missing
    // selection cannot be the reason that nothing changes.
    std::fill(std::begin(g_PaintAreaSelected), std::end(g_PaintAreaSelected), 1);
    c.setUp();
    // Taken after the case's setup, because one case sets the load state itself.
    const CarConfig before = g_CarConfig;
    const LoadState load = g_LoadState.load();
    // This point lies inside the palette, at column 0 and row 4, so the click is not refused for
    // missing a swatch.
    g_MouseX = 30;
    g_MouseY = 440;
    g_MouseLeftDown = 1;
    TakePlayed();
    UpdatePalette();
    // Compares the whole configuration byte by byte, so a change outside the paint colours would
    // show up too.
    EXPECT_EQ(BytesOf(g_CarConfig), BytesOf(before)) << c.name;
    EXPECT_EQ(g_LoadState.load(), load) << c.name;
    EXPECT_EQ(TakePlayed(), c.sounds) << c.name;
  }
}

}  // namespace
