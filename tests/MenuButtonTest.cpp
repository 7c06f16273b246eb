// The push buttons without a window: what each (screen, hotkey) pair does,
// the hover box and its sound, the flash, the shared gating and the latch,
// and the starts that wait for the mode's car.
#include <gtest/gtest.h>

#include <vector>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "frontend/ButtonActions.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/OptionArrows.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"
#include "tests/support/MenuFixture.h"

namespace {

using S = ScreenId;
using H = ButtonHotkey;
using Sounds = std::vector<SoundId>;

// Drives the menu push buttons through the fixture and reads back what they leave in shared
// globals: the requested screen, list cursor, load request, key latch, flash and played sounds. A
// test settles on a screen, holds a key or places the mouse, then calls Frame for the button. An
// action takes the latch and may request another screen; the latch and the unsettled screen then
// keep buttons from acting again. The globals carry over between the cases of a loop, so the loops
// settle anew and several tests put back what they changed.
constexpr int32_t k_Untouched = 99;  // the cursor a test leaves for the next screen
// In the table below the rows that change the screen end with this pair, and those that stay play
// Menu1 alone or nothing. Played lists are compared whole, so the order counts too.
const Sounds k_Confirm = {SoundId::Menu1, SoundId::Menu6};
const Sounds k_Menu1 = {SoundId::Menu1};
// The pause's Race button plays the race's paused loops on (all but the
// nitro), then confirms.
const Sounds k_RaceLoopsResumed = {SkidSound(0),           SkidSound(1),           SkidSound(2),
                                   SkidSound(3),           EngineSound(0),         EngineSound(1),
                                   EngineSound(2),         OpponentEngineSound(0), OpponentEngineSound(1),
                                   OpponentEngineSound(2), SoundId::CityEngine,    SoundId::Wind,
                                   SoundId::Ambient};
// Takes the first list by value and appends to that copy, so the shared constants can be passed in
// directly.
Sounds Then(Sounds first, const Sounds& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class MenuButtonTest : public MenuTest {};

// Pairs without a row are covered too: Enter on the main menu requests nothing and plays nothing,
// yet the latch is taken and the slot lights up. The shared gating therefore acts whether or not
// the pair has a row.
TEST_F(MenuButtonTest, EveryPairGoesWhereItsRowSays) {
  struct Case {
    S screen;
    H hotkey;
    S next;
    int32_t cursor;  // k_Untouched: the row keeps the cursor
    LoadState load;  // Idle: no request
    bool liveIsOwned;  // the live car is the owned one afterwards (Back of a shop, new career)
    Sounds sounds;
  };
  // Escape also chooses the cursor of the screen it returns to: the nine shops that go back to
  // Design leave it at 0 to 8, one value for each. A race start moves to Loading along with its
  // LoadRace request, while Key1 and Key2 on the pause only set a load request and stay where they
  // are.
  const Case cases[] = {
      {S::MainMenu, H::Escape, S::Quit, k_Untouched, LoadState::Idle, false, k_Confirm},
      {S::MainMenu, H::Enter, S::MainMenu, k_Untouched, LoadState::Idle, false, {}},  // no row
      {S::RaceSeries, H::Escape, S::MainMenu, 2, LoadState::Idle, false, k_Confirm},
      {S::RaceSeries, H::Enter, S::Loading, 0, LoadState::LoadRace, false, k_Confirm},
      {S::QuickRace, H::Escape, S::MainMenu, 1, LoadState::Idle, false, k_Confirm},
      {S::QuickRace, H::Key1, S::QuickRace, k_Untouched, LoadState::Idle, false, k_Menu1},
      {S::QuickRace, H::Enter, S::Loading, 0, LoadState::LoadRace, false, k_Confirm},
      {S::Career, H::Escape, S::MainMenu, 0, LoadState::Idle, false, k_Confirm},
      {S::NewShow, H::Escape, S::Career, 1, LoadState::Idle, false, k_Confirm},
      {S::NewShow, H::Enter, S::Garage, 0, LoadState::Idle, true, k_Confirm},
      {S::Garage, H::Escape, S::MainMenu, 0, LoadState::Idle, false, k_Confirm},
      {S::Garage, H::Key1, S::Profile, 0, LoadState::Idle, false, k_Confirm},
      {S::Profile, H::Escape, S::Garage, 0, LoadState::Idle, false, k_Confirm},
      {S::Championship, H::Escape, S::Garage, 0, LoadState::Idle, false, k_Confirm},
      {S::Championship, H::Enter, S::SelectTrack, 0, LoadState::Idle, false, k_Confirm},
      {S::SelectTrack, H::Escape, S::Championship, 0, LoadState::Idle, false, k_Confirm},
      {S::SelectTrack, H::Enter, S::Loading, 0, LoadState::LoadRace, false, k_Confirm},
      {S::Results, H::Enter, S::ResultsAwards, 0, LoadState::Idle, false, k_Confirm},
      {S::ResultsAwards, H::Enter, S::Garage, 0, LoadState::Idle, false, k_Confirm},
      {S::Pause, H::Escape, S::Race, k_Untouched, LoadState::Idle, false, Then(k_RaceLoopsResumed, k_Confirm)},
      {S::Pause, H::Key1, S::Pause, k_Untouched, LoadState::LoadRace, false, k_Menu1},
      {S::Pause, H::Key2, S::Pause, k_Untouched, LoadState::UnloadRace, false, k_Menu1},
      {S::Design, H::Escape, S::Garage, 2, LoadState::Idle, false, k_Confirm},
      {S::Tuning, H::Escape, S::Garage, 1, LoadState::Idle, true, k_Confirm},
      {S::CarMarket, H::Escape, S::Garage, 3, LoadState::Idle, true, k_Confirm},
      {S::BodyKit, H::Escape, S::Design, 0, LoadState::Idle, true, k_Confirm},
      {S::Rims, H::Escape, S::Design, 1, LoadState::Idle, true, k_Confirm},
      {S::Optics, H::Escape, S::Design, 2, LoadState::Idle, true, k_Confirm},
      {S::RigidFrame, H::Escape, S::Design, 3, LoadState::Idle, true, k_Confirm},
      {S::Spoiler, H::Escape, S::Design, 4, LoadState::Idle, true, k_Confirm},
      {S::Hood, H::Escape, S::Design, 5, LoadState::Idle, true, k_Confirm},
      {S::Paint, H::Escape, S::Design, 6, LoadState::Idle, true, k_Confirm},
      {S::VinylOnTop, H::Escape, S::Design, 7, LoadState::Idle, true, k_Confirm},
      {S::VinylOnSide, H::Escape, S::Design, 8, LoadState::Idle, true, k_Confirm},
      {S::Options, H::Escape, S::MainMenu, 3, LoadState::Idle, false, k_Confirm},
      {S::Graphics, H::Escape, S::Options, 0, LoadState::Idle, false, k_Confirm},
      {S::Graphics, H::Enter, S::Graphics, k_Untouched, LoadState::Idle, false, k_Menu1},
      {S::Audio, H::Escape, S::Options, 1, LoadState::Idle, false, k_Confirm},
      {S::Controls, H::Escape, S::Options, 2, LoadState::Idle, false, k_Confirm},
      {S::Controls, H::Enter, S::Controls, k_Untouched, LoadState::Idle, false, k_Menu1},
      {S::Quit, H::Escape, S::MainMenu, 0, LoadState::Idle, false, k_Confirm},
      {S::Quit, H::Enter, S::Quit, k_Untouched, LoadState::Idle, false, {}},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(int(c.screen)) + "/" + std::to_string(int(c.hotkey));
    SettleOn(c.screen);
    // No row sets 99, so finding it afterwards shows that the button left the cursor alone.
    g_NextListCursor = k_Untouched;
    RevertCarConfig();
    g_Career.seriesCar = g_Career.quickCar = g_CarConfig.carModel;  // both starts may act
    // The modulo keeps the index in range when the owned hood is the last one. The live hood now
    // differs from the owned one, so the two being equal after the frame means the button restored
    // the car.
    g_CarConfig.hood = (g_Career.ownedCar.hood + 1) % k_HoodCount;  // a preview left on the live car
    // Empties the record first, or sounds from settling on the screen would be counted as the
    // button's.
    TakePlayed();
    Hold(c.hotkey);
    Frame(c.hotkey, 520, 28, 4);
    EXPECT_EQ(g_NextScreen.load(), c.next) << name;
    EXPECT_EQ(g_NextListCursor, c.cursor) << name;
    EXPECT_EQ(g_LoadState.load(), c.load) << name;
    EXPECT_EQ(g_CarConfig.hood == g_Career.ownedCar.hood, c.liveIsOwned) << name;
    EXPECT_EQ(TakePlayed(), c.sounds) << name;
    // The key is still held here, so the taken latch is what keeps the next frame from acting
    // again.
    EXPECT_EQ(g_KeyLatch, 1) << name;
    EXPECT_GT(g_WidgetAnim[4], 0.9f) << name;  // lit, then the frame's fade begins
    EXPECT_EQ(g_Screen.load(), c.screen) << name;  // the switch itself is the fade's
  }
}

// Both buttons are run in one frame while only Escape is down. The Enter button must neither start
// a race nor light slot 4, even though it comes second and sees a key held.
TEST_F(MenuButtonTest, EscWithTwoButtonsActsOnceForTheEscButton) {
  SettleOn(S::RaceSeries);
  Hold(H::Escape);
  Frame(H::Escape, 520, 28, 0);
  Frame(H::Enter, 660, 28, 4);
  EXPECT_EQ(g_NextScreen.load(), S::MainMenu);
  EXPECT_EQ(g_LoadState.load(), LoadState::Idle);
  EXPECT_GT(g_WidgetAnim[0], 0.9f);
  EXPECT_EQ(g_WidgetAnim[4], 0.0f);
  EXPECT_EQ(TakePlayed(), k_Confirm);
  // While the fade runs nothing acts again, even with the latch freed.
  g_KeyLatch = 0;
  // The other screen is still requested, so this one counts as unsettled. The latch staying 0
  // shows that the button was stopped by that and did not act silently.
  AdvanceScreenFade(1.0f);
  Frame(H::Escape, 520, 28, 0);
  EXPECT_EQ(g_KeyLatch, 0);
  EXPECT_TRUE(TakePlayed().empty());
}

// Race 3 is locked with a progress of 2. The refusal takes the latch as an action does, so a held
// Enter gives one Menu5 and not one a frame.
TEST_F(MenuButtonTest, StartOnALockedSeriesRaceOnlyRefuses) {
  SettleOn(S::RaceSeries);
  g_Career.seriesRace = 3;
  g_Career.seriesProgress[0] = 2;
  Hold(H::Enter);
  Frame(H::Enter, 660, 28, 4);
  EXPECT_EQ(TakePlayed(), Sounds{SoundId::Menu5});
  EXPECT_EQ(g_NextScreen.load(), S::RaceSeries);
  EXPECT_EQ(g_LoadState.load(), LoadState::Idle);
  EXPECT_EQ(g_KeyLatch, 1);
}

// A start acts only once the live car is the one chosen for the mode. While it waits it leaves the
// latch free, so the Enter still held from before starts the race on the first frame after car 7
// becomes live, with no second press.
TEST_F(MenuButtonTest, StartWaitsUntilTheModesCarIsLive) {
  struct Case {
    const char* name;
    S screen;
    // A pointer to member lets one loop body set either mode's car.
    int32_t CareerRecord::*car;
  };
  const Case cases[] = {{"series", S::RaceSeries, &CareerRecord::seriesCar},
                        {"quick", S::QuickRace, &CareerRecord::quickCar}};
  for (const Case& c : cases) {
    SettleOn(c.screen);
    TakePlayed();
    g_Career.*c.car = 7;  // chosen, not yet previewed
    Hold(H::Enter);
    Frame(H::Enter, 660, 28, 4);
    EXPECT_EQ(g_LoadState.load(), LoadState::Idle) << c.name;
    EXPECT_EQ(g_KeyLatch, 0) << c.name;
    EXPECT_TRUE(TakePlayed().empty()) << c.name;
    SelectCatalogueCar(7);  // the preview catches up while Enter stays held
    Frame(H::Enter, 660, 28, 4);
    EXPECT_EQ(g_LoadState.load(), LoadState::LoadRace) << c.name;
    EXPECT_EQ(g_NextScreen.load(), S::Loading) << c.name;
    // Back to car 0, so that choosing 7 for the next mode differs from the live car again.
    g_Career.*c.car = 0;
    SelectCatalogueCar(0);
  }
}

TEST_F(MenuButtonTest, HoverBoxIsStrictAndSoundsOnlyAsTheMouseComesOn) {
  struct Case {
    int32_t mouseX, mouseY;  // interface space, y from the top
    bool hovered;
  };
  // The button at (520, 28) covers 520 < x < 648 and 565 > y > 545 from the top.
  const Case cases[] = {{521, 546, true},  {647, 564, true},  {520, 550, false},
                        {648, 550, false}, {600, 545, false}, {600, 565, false}};
  for (const Case& c : cases) {
    SettleOn(S::Garage);
    // A hovered button clears this flag and a missed one leaves it as it was, so it has to be set
    // before the frame.
    g_NoWidgetHovered = 1;
    g_MouseX = c.mouseX, g_MouseY = c.mouseY;
    Frame(H::Key1);
    EXPECT_EQ(g_WidgetHover[1], c.hovered) << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(g_NoWidgetHovered, c.hovered ? 0 : 1) << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(TakePlayed(), c.hovered ? Sounds{SoundId::Menu2} : Sounds{})
        << c.mouseX << "," << c.mouseY;
  }
  SettleOn(S::Garage);
  g_MouseX = 600, g_MouseY = 555;
  Frame(H::Key1);
  // The mouse is still on the button in this second frame, so the two frames together give a
  // single Menu2.
  Frame(H::Key1);
  EXPECT_EQ(TakePlayed(), Sounds{SoundId::Menu2});
  g_ScreenFade = 0.9f;  // an unsettled screen hovers nothing
  Frame(H::Key1);
  EXPECT_EQ(g_WidgetHover[1], 0);
  g_ScreenFade = 1.0f;
  // The mouse has not moved, but the unsettled frame dropped the hover, so this frame counts as
  // coming on and sounds again.
  Frame(H::Key1);
  EXPECT_EQ(TakePlayed(), Sounds{SoundId::Menu2});
}

TEST_F(MenuButtonTest, ClickActsAndTheFlashFadesAfterTheMouseLeaves) {
  SettleOn(S::Garage);
  g_MouseX = 600, g_MouseY = 555;
  g_MouseLeftDown = 1;
  Frame(H::Key1);
  EXPECT_EQ(g_NextScreen.load(), S::Profile);
  // Exactly 1 while the mouse rests on the button: the fade has not begun, unlike in the key test
  // above, which can only ask for more than 0.9.
  EXPECT_EQ(g_WidgetAnim[1], 1.0f);
  g_MouseLeftDown = 0;
  g_MouseX = 0;
  // The flash loses 0.02 a frame: 25 frames take it from 1 to 0.5, and the 40 after that would
  // reach -0.3 but stop at 0.
  for (int frame = 0; frame < 25; ++frame) Frame(H::Key1);
  EXPECT_NEAR(g_WidgetAnim[1], 0.5f, 1e-4f);
  for (int frame = 0; frame < 40; ++frame) Frame(H::Key1);
  EXPECT_EQ(g_WidgetAnim[1], 0.0f);
  // A click beside the button does nothing.
  SettleOn(S::Garage);
  // x = 700 lies beyond the button's right edge at 648. The latch left at 0 below shows that the
  // click was not used up.
  g_MouseX = 700, g_MouseY = 555;
  g_MouseLeftDown = 1;
  Frame(H::Key1);
  EXPECT_EQ(g_NextScreen.load(), S::Garage);
  EXPECT_EQ(g_KeyLatch, 0);
}

// Predicts the draws by seeding, drawing by hand, then seeding again with the same number for the
// button. The button must draw the track before the car and nothing in between; one extra or
// swapped draw would shift both results.
TEST_F(MenuButtonTest, QuickRaceDrawsComeFromTheGamesGenerator) {
  struct Case {
    S screen;
    H hotkey;
    int tracks;
  };
  const Case cases[] = {{S::QuickRace, H::Key1, 25}, {S::ResultsAwards, H::Enter, 10}};
  for (const Case& c : cases) {
    SettleOn(c.screen);
    // Enter on the awards screen follows the race mode, so the second case needs this to lead to
    // the quick race.
    g_Career.raceMode = RaceMode::QuickRace;
    SeedGameRand(4321);
    // Tracks count from 1, giving 1 to 25 or 1 to 10, while car models count from 0.
    const int track = GameRand() % c.tracks + 1;
    const int car = GameRand() % k_CarModelCount;
    SeedGameRand(4321);
    Hold(c.hotkey);
    Frame(c.hotkey);
    EXPECT_EQ(g_Career.quickTrack, track) << c.tracks;
    EXPECT_EQ(g_Career.quickCar, car) << c.tracks;
  }
  // Checked after the loop, so it speaks for the last case, the awards screen.
  EXPECT_EQ(g_NextScreen.load(), S::QuickRace);
}

// One button leads to three screens here; the big table above has only its way to the garage,
// which is the career's.
TEST_F(MenuButtonTest, ResultsContinueFollowsTheRaceMode) {
  const std::pair<RaceMode, S> cases[] = {{RaceMode::Career, S::Garage},
                                          {RaceMode::RaceSeries, S::RaceSeries},
                                          {RaceMode::QuickRace, S::QuickRace}};
  for (const auto& [mode, next] : cases) {
    SettleOn(S::ResultsAwards);
    g_Career.raceMode = mode;
    Hold(H::Enter);
    Frame(H::Enter, 660, 28, 4);
    EXPECT_EQ(g_NextScreen.load(), next) << int(mode);
  }
}

// Covers the flags that the big table does not look at.
TEST_F(MenuButtonTest, ScreenFlagsOfPauseGraphicsControlsAndQuit) {
  SettleOn(S::Pause);
  g_MusicOn = 1;
  g_GarageCameraDrag = 1;
  Hold(H::Escape);
  Frame(H::Escape);
  EXPECT_EQ(g_GarageCameraDrag, 0);
  // With music on, its sound comes after the race loops and before the confirming pair; the
  // table's pause row expects the same list without it.
  EXPECT_EQ(TakePlayed(), Then(k_RaceLoopsResumed, {SoundId::Music, SoundId::Menu1, SoundId::Menu6}));
  g_MusicOn = 0;

  for (uint8_t changed : {0, 1}) {
    SettleOn(S::Graphics);
    g_ResolutionChanged = changed;
    // Cleared before the frame, so a 1 afterwards comes from this Enter. Without a changed
    // resolution it must stay 0.
    g_RestartSettingsChanged = 0;
    Hold(H::Enter);
    Frame(H::Enter);
    EXPECT_EQ(g_RestartSettingsChanged, changed);
  }
  // Both flags are globals and would otherwise still be set for whatever runs next.
  g_ResolutionChanged = 0;
  g_RestartSettingsChanged = 0;

  SettleOn(S::Controls);
  Hold(H::Enter);
  Frame(H::Enter);
  EXPECT_EQ(g_WaitingForKey, 1);
  SettleOn(S::Controls);
  Hold(H::Escape);
  Frame(H::Escape);
  EXPECT_EQ(g_WaitingForKey, 0);

  SettleOn(S::Quit);
  // Quitting requests no other screen: the big table expects Quit to stay and no sound, and this
  // flag alone carries the request.
  Hold(H::Enter);
  Frame(H::Enter);
  EXPECT_EQ(g_QuitRequested, 1);
}

}  // namespace
