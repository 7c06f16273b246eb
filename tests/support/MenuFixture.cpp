/*
 * Puts the menu's globals into a known state before each test and returns the screen to rest after
 * it. SetUp builds the career and the live car first, then attaches the sound recorder and settles
 * the screen. Tests hold a hotkey, run button frames and read the result through TakePlayed.
 */
#include "tests/support/MenuFixture.h"

#include <algorithm>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"

void MenuTest::SetUp() {
  UserFolderTest::SetUp();
  InitCarCatalogueTables();
  g_Career = CareerRecord{};
  ResetCareerProgress(g_Career);
  // Set after the progress reset, so that the reset cannot change the test's cash.
  g_Career.cash = 50000.0f;
  SelectCatalogueCar(0);
  CommitCarConfig();
  g_Career.seriesCar = 0;
  g_Career.quickCar = 0;
  g_SoundOn = 1;
  g_MusicOn = 0;
  SetGameSounds(&sounds_);
  SettleOn(ScreenId::MainMenu);
}

void MenuTest::TearDown() {
  SettleOn(ScreenId::MainMenu);
  // The recorder is a member of the fixture, so the global must let go of it before the fixture is
  // destroyed.
  SetGameSounds(nullptr);
  g_SoundOn = 0;
  g_QuitRequested = 0;
  g_WaitingForKey = 0;
  UserFolderTest::TearDown();
}

void MenuTest::SettleOn(ScreenId screen) {
  g_Screen = screen;
  // With the current and next screen equal, no switch is pending.
  g_NextScreen = screen;
  g_ScreenFade = 1.0f;
  g_LoadState.store(LoadState::Idle);
  g_CarRebuildFade = 0.0f;
  g_CarRebuildFreeze = 0;
  g_KeyLatch = 0;
  for (int hotkey = 0; hotkey < k_ButtonHotkeyCount; ++hotkey)
    Release(static_cast<ButtonHotkey>(hotkey));
  g_MouseLeftDown = 0;
  g_MouseX = g_MouseY = 0;
  std::fill(std::begin(g_WidgetHover), std::end(g_WidgetHover), 0);
  std::fill(std::begin(g_WidgetAnim), std::end(g_WidgetAnim), 0.0f);
}

void MenuTest::Hold(ButtonHotkey hotkey) { g_KeyDown[HotkeyKey(hotkey)].store(1); }
void MenuTest::Release(ButtonHotkey hotkey) { g_KeyDown[HotkeyKey(hotkey)].store(0); }

void MenuTest::Frame(ButtonHotkey hotkey, float x, float y, int id) {
  UpdateMenuButton(x, y, hotkey, id, 1.0f);
}

std::vector<SoundId> MenuTest::TakePlayed() {
  std::vector<SoundId> played;
  for (const RecordingSounds::Call& call : sounds_.calls)
    if (call.op == "play") played.push_back(call.id);
  // Clears the calls that were not "play" too, so the next take starts from an empty record.
  sounds_.calls.clear();
  return played;
}
