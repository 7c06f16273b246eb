// The race selection widgets without a window: the championship and track
// lists' limits and repeat, the series grid's cars, its car preview, the
// second click that starts a race, and the grid's opening choice.
#include <gtest/gtest.h>

#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/ListStepping.h"
#include "frontend/RaceSelect.h"
#include "frontend/ScreenFlow.h"
#include "tests/support/ListFixture.h"

namespace {

// These are the Windows virtual-key codes of the arrow keys.
constexpr int k_KeyLeft = 0x25;
constexpr int k_KeyUp = 0x26;
constexpr int k_KeyRight = 0x27;
constexpr int k_KeyDown = 0x28;

using Sounds = std::vector<SoundId>;

// Tiles lie 110 apart across and 130 apart down. ClickTile(1, 2), for example, clicks at x = 90 +
// 220 = 310 and y = 180 + 130 = 310.
class RaceSelectTest : public ListTest {
 protected:
  // Mouse coordinates inside the grid tile of (row, column).
  static void ClickTile(int row, int column) { Click(90 + 110 * column, 180 + 130 * row); }
  static void FramesOfGrid(int frames) {
    for (int i = 0; i < frames; ++i) UpdateRaceSeriesGrid(1);
  }
};

TEST_F(RaceSelectTest, TheChampionshipListStaysWithinTheUnlocked) {
  SettleList(ScreenId::Championship);
  // The limit is the unlocked count and not the list's length of 5. With 0 unlocked a step right
  // is refused: the cursor stays, the swing stands at 90 and Menu2 sounds instead of Menu3.
  g_Career.champUnlocked = 0;
  Hold(k_KeyRight);
  UpdateChampionshipSelect(5, 0);
  EXPECT_EQ(g_ListCursor, 0);
  EXPECT_EQ(g_ListSwing, 90.0f);
  EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu2}));
  EXPECT_EQ(g_Career.championship, 0);

  SettleList(ScreenId::Championship);
  g_Career.champUnlocked = 2;
  Hold(k_KeyRight);
  UpdateChampionshipSelect(5, 0);
  EXPECT_EQ(g_ListCursor, 1);
  // The championship is stored as the cursor itself, from 0, whereas the track list stores its
  // race as the cursor plus 1.
  EXPECT_EQ(g_Career.championship, 1);
  EXPECT_EQ(g_ListCount, 5);
  EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu3}));
}

TEST_F(RaceSelectTest, TheTrackListRepeatsAndBouncesAtTheFirstRace) {
  SettleList(ScreenId::SelectTrack);
  g_ListCursor = 4;
  Hold(k_KeyLeft);
  std::vector<int> steps;
  int bumpFrame = -1;
  // The loop ends at the first refusal sound. The 400-frame cap turns a missing refusal into a
  // failed check instead of an endless loop.
  for (int frame = 0; frame < 400 && bumpFrame < 0; ++frame) {
    int32_t before = g_ListCursor;
    UpdateTrackSelect(5, 1);
    if (g_ListCursor != before) steps.push_back(frame);
    for (SoundId sound : TakePlayed())
      if (sound == SoundId::Menu2) bumpFrame = frame;
  }
  // Going from 4 to 0 takes four steps. This has to be an ASSERT because the lines below index the
  // vector.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0], 0);
  // The first step comes at once, the second after about 35 updates and the others about 9 apart,
  // so roughly at frames 0, 35, 44 and 53.
  EXPECT_NEAR(steps[1], 35, 1);
  EXPECT_NEAR(steps[2] - steps[1], 9, 1);
  EXPECT_NEAR(steps[3] - steps[2], 9, 1);
  EXPECT_GT(bumpFrame, steps[3]);
  EXPECT_EQ(g_ListCursor, 0);
  EXPECT_EQ(g_Career.champRace, 1);
}

// The edge rows fix the borders: x = 380 misses the championship's next arrow that 400 hits, and x
// = 120 misses the track list's previous arrow that 100 hits.
TEST_F(RaceSelectTest, TheListsTakeTheirArrowAreas) {
  struct Case {
    const char* name;
    bool track;
    int x, y;
    int32_t cursorAfter;
  };
  const Case cases[] = {
      {"championship next", false, 400, 130, 2},
      {"championship previous", false, 70, 250, 0},
      {"championship next's edge", false, 380, 130, 1},
      {"track next", true, 270, 150, 2},
      {"track previous", true, 100, 150, 0},
      {"track previous's edge", true, 120, 150, 1},
  };
  for (const Case& c : cases) {
    SettleList(c.track ? ScreenId::SelectTrack : ScreenId::Championship);
    // With 4 unlocked and the cursor at 1, there is room to step either way, so an unmoved cursor
    // means that the click missed.
    g_Career.champUnlocked = 4;
    g_ListCursor = 1;
    Click(c.x, c.y);
    if (c.track)
      UpdateTrackSelect(5, 0);
    else
      UpdateChampionshipSelect(5, 0);
    EXPECT_EQ(g_ListCursor, c.cursorAfter) << c.name;
  }
}

TEST_F(RaceSelectTest, EachSeriesRaceHasItsOwnCar) {
  // A tile's car is 1 + row + 3 * column: row 1, column 2 gives 1 + 1 + 6 = 8.
  const int32_t cars[3][4] = {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}};
  SettleList(ScreenId::RaceSeries);
  g_CarConfig.carModel = 99;  // so no preview changes the live car
  g_SeriesPreviewTimer = 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The cursor is set directly, without key or click, so the update alone must derive the
      // series, race and car from it.
      g_MenuRow = row;
      g_MenuCol = column;
      UpdateRaceSeriesGrid(0);
      EXPECT_EQ(g_Career.series, row);
      EXPECT_EQ(g_Career.seriesRace, column + 1);
      EXPECT_EQ(g_Career.seriesCar, cars[row][column]) << row << "," << column;
    }
  }
}

// A key pressed against an edge still plays the cursor sound, unlike the championship list, which
// has a separate sound for a refused step.
TEST_F(RaceSelectTest, TheGridKeysStopAtItsEdgesWithTheCursorSound) {
  struct Case {
    int key;
    int32_t row, col, rowAfter, colAfter;
  };
  const Case cases[] = {
      {k_KeyUp, 0, 1, 0, 1},   {k_KeyDown, 1, 1, 2, 1}, {k_KeyDown, 2, 1, 2, 1},
      {k_KeyLeft, 1, 0, 1, 0}, {k_KeyRight, 1, 2, 1, 3}, {k_KeyRight, 1, 3, 1, 3},
  };
  for (const Case& c : cases) {
    SettleList(ScreenId::RaceSeries);
    g_MenuRow = c.row;
    g_MenuCol = c.col;
    Hold(c.key);
    UpdateRaceSeriesGrid(0);
    EXPECT_EQ(g_MenuRow, c.rowAfter);
    EXPECT_EQ(g_MenuCol, c.colAfter);
    // A key leaves the preview timer at 0, from where the car takes about 50 updates to show. A
    // click makes it take about 100.
    EXPECT_EQ(g_SeriesPreviewTimer, 0.0f);
    EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu3}));
  }
  SettleList(ScreenId::RaceSeries);
  // While this flag is set the grid ignores the arrows, so a held Down leaves the row at 0.
  g_WaitingForKey = 1;
  Hold(k_KeyDown);
  UpdateRaceSeriesGrid(0);
  EXPECT_EQ(g_MenuRow, 0);
  g_WaitingForKey = 0;
}

// The frames from the choice until the chosen race's car is live; -1 if never.
int FramesUntilCarShows(int32_t car) {
  // The update that made the choice has already run and is not counted. The cap of 200 is twice
  // the longer wait, the one after a click.
  for (int frame = 1; frame <= 200; ++frame) {
    UpdateRaceSeriesGrid(1);
    if (g_CarConfig.carModel == car) return frame;
  }
  return -1;
}

TEST_F(RaceSelectTest, TheChosenCarComesAfterASecondByMouseAndHalfBySomeKey) {
  SettleList(ScreenId::RaceSeries);
  SelectCatalogueCar(1);
  ClickTile(1, 2);  // series 1, race 3: car 8
  UpdateRaceSeriesGrid(1);
  Unclick();
  EXPECT_EQ(g_Career.seriesCar, 8);
  EXPECT_EQ(TakePlayed(), (Sounds{SoundId::Menu3}));
  EXPECT_NEAR(FramesUntilCarShows(8), 100, 2);

  Hold(k_KeyRight);  // race 4: car 11
  UpdateRaceSeriesGrid(1);
  Release(k_KeyRight);
  EXPECT_NEAR(FramesUntilCarShows(11), 50, 2);

  g_CarConfig.rims = 3;  // the live car already is the chosen model: left alone
  // The changed rims mark the live car. After 120 updates, well past the 50 that are needed from a
  // timer of 0, they must still be there.
  g_SeriesPreviewTimer = 0;
  FramesOfGrid(120);
  EXPECT_EQ(g_CarConfig.rims, 3);
}

// Each row blocks the preview with one condition only. Car 0 is on no tile, so car 1 appearing
// shows that the first tile's preview has run.
TEST_F(RaceSelectTest, ThePreviewWaitsForTheLoaderAndTheSettledScreen) {
  struct Case {
    const char* name;
    LoadState load;
    uint8_t freeze;
    float fade;
  };
  const Case cases[] = {
      {"loader busy", LoadState::Pending, 0, 1.0f},
      {"rebuild", LoadState::Idle, 1, 1.0f},
      {"fading in", LoadState::Idle, 0, 0.99f},
  };
  for (const Case& c : cases) {
    SettleList(ScreenId::RaceSeries);
    SelectCatalogueCar(0);
    g_LoadState.store(c.load);
    g_CarRebuildFreeze = c.freeze;
    g_ScreenFade = c.fade;
    UpdateRaceSeriesGrid(1);
    EXPECT_EQ(g_CarConfig.carModel, 0) << c.name;
    // With the block lifted a single update shows the car, so being blocked delays the preview but
    // does not restart its wait.
    g_LoadState.store(LoadState::Idle);
    g_CarRebuildFreeze = 0;
    g_ScreenFade = 1.0f;
    UpdateRaceSeriesGrid(1);
    EXPECT_EQ(g_CarConfig.carModel, 1) << c.name;
  }
}

TEST_F(RaceSelectTest, ASecondClickStartsOnlyAnOpenRaceWhoseCarShows) {
  struct Case {
    const char* name;
    int32_t column;
    LoadState load;
    bool carLive;
    bool starts;
    Sounds sounds;
  };
  const Case cases[] = {
      {"open, idle", 0, LoadState::Idle, true, true, {SoundId::Menu1, SoundId::Menu6}},
      {"locked", 1, LoadState::Idle, true, false, {SoundId::Menu5}},
      {"loader busy", 0, LoadState::Pending, true, false, {}},
      {"car not shown yet", 0, LoadState::Idle, false, false, {}},
  };
  for (const Case& c : cases) {
    SettleList(ScreenId::RaceSeries);
    // Placing the cursor on the tile beforehand makes the one click below count as the second
    // click on it.
    g_MenuCol = c.column;
    // A progress of 1 opens only the first race of the row, which is why the row for column 1 is
    // locked.
    g_Career.seriesProgress[0] = 1;
    // The live car is either the tile's own, so 4 for column 1, or car 0, which belongs to no
    // tile.
    SelectCatalogueCar(c.carLive ? 1 + 3 * c.column : 0);
    g_SeriesPreviewTimer = -1;  // a fresh choice: no preview this frame
    g_NextListCursor = 3;
    g_LoadState.store(c.load);
    ClickTile(0, c.column);
    UpdateRaceSeriesGrid(1);
    // The click is used up even when the race is refused, so a held button cannot start it on a
    // later frame.
    EXPECT_EQ(g_MouseLeftDown, 0) << c.name;
    EXPECT_EQ(TakePlayed(), c.sounds) << c.name;
    EXPECT_EQ(g_NextScreen.load() == ScreenId::Loading, c.starts) << c.name;
    if (c.starts) {
      EXPECT_EQ(g_LoadState.load(), LoadState::LoadRace);
      EXPECT_EQ(g_NextListCursor, 0);
    } else {
      EXPECT_EQ(g_LoadState.load(), c.load) << c.name;
      EXPECT_EQ(g_Screen.load(), ScreenId::RaceSeries) << c.name;
    }
  }
}

// A quick double click on another tile: the first click chooses, the second
// waits for the car and a later click starts the race with it.
TEST_F(RaceSelectTest, ADoubleClickNeverRacesThePreviousCar) {
  SettleList(ScreenId::RaceSeries);
  // All four races of this row are open, so only the car that is not yet live can hold back the
  // second click.
  g_Career.seriesProgress[1] = 4;
  SelectCatalogueCar(1);
  ClickTile(1, 1);
  UpdateRaceSeriesGrid(1);
  ClickTile(1, 1);
  UpdateRaceSeriesGrid(1);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::RaceSeries);
  EXPECT_EQ(g_CarConfig.carModel, 1);
  Unclick();
  // The helper returns -1 if the car never appears, so any positive count means that car 5 is now
  // live and the next click may start the race.
  EXPECT_GT(FramesUntilCarShows(5), 0);
  ClickTile(1, 1);
  UpdateRaceSeriesGrid(1);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::Loading);
  EXPECT_EQ(g_Career.seriesCar, 5);
}

TEST_F(RaceSelectTest, ArrivingOnTheGridOpensTheHighestOpenRace) {
  g_Career.series = 2;
  g_Career.seriesProgress[2] = 3;
  g_Screen = ScreenId::MainMenu;
  g_NextScreen = ScreenId::RaceSeries;
  // At -1 the old screen has faded out completely, so advancing by 0 is enough to make the switch
  // that sets the grid's cursor.
  g_ScreenFade = -1.0f;
  ASSERT_TRUE(AdvanceScreenFade(0));
  EXPECT_EQ(g_MenuRow, 2);
  // A progress of 3 means races 1 to 3 are open, and the third of them is column 2.
  EXPECT_EQ(g_MenuCol, 2);
}

TEST_F(RaceSelectTest, WinsCountOnlyFirstPlaces) {
  const int32_t places[5] = {1, 2, 1, 4, 1};
  // Each championship owns five places in a row, so championship 2 fills slots 10 to 14. Three of
  // the five are first places; championship 1's slots are not written here and must give 0.
  for (int race = 0; race < 5; ++race) g_Career.champBestPlace[10 + race] = places[race];
  EXPECT_EQ(ChampionshipWins(2), 3);
  EXPECT_EQ(ChampionshipWins(1), 0);
}

}  // namespace
