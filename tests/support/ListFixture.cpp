#include "tests/support/ListFixture.h"

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "core/StandIns.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/ListStepping.h"
#include "frontend/RaceSelect.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenFlow.h"

namespace {

void ReleaseEverything() {
  for (auto& key : g_KeyDown) key.store(0);
  g_MouseLeftDown = 0;
  g_MouseX = g_MouseY = 700;
  g_KeyLatch = 0;
}

}  // namespace

void ListTest::SetUp() {
  InitCarCatalogueTables();
  g_Career = CareerRecord{};
  g_Career.seriesProgress[0] = g_Career.seriesProgress[1] = g_Career.seriesProgress[2] = 1;
  g_CarConfig = CarConfig{};
  g_LoadState.store(LoadState::Idle);
  g_CarRebuildFreeze = 0;
  g_WaitingForKey = 0;
  g_SoundOn = 1;
  SettleOn(ScreenId::MainMenu);
  SetGameSounds(&sounds_);
}

void ListTest::TearDown() {
  SetGameSounds(nullptr);
  ReleaseEverything();
  g_SoundOn = 0;
}

void ListTest::SettleOn(ScreenId screen) {
  g_Screen = screen;
  g_NextScreen = screen;
  g_ScreenFade = 1.0f;
  g_ListCursor = g_NextListCursor = 0;
  g_ListRotation = g_ListSwing = 0.0f;
  g_ListRepeatTimer = g_ChampionshipRepeatTimer = g_TrackRepeatTimer = 0.0f;
  g_SeriesPreviewTimer = 1.0f;
  g_MenuRow = g_MenuCol = 0;
  g_NoWidgetHovered = 1;
  ReleaseEverything();
}

void ListTest::Hold(int key) { g_KeyDown[key].store(1); }
void ListTest::Release(int key) { g_KeyDown[key].store(0); }

void ListTest::Click(int x, int y) {
  g_MouseX = x;
  g_MouseY = y;
  g_MouseLeftDown = 1;
}

void ListTest::Unclick() { g_MouseLeftDown = 0; }

std::vector<SoundId> ListTest::TakePlayed() {
  std::vector<SoundId> played;
  for (const RecordingSounds::Call& call : sounds_.calls)
    if (call.op == "play") played.push_back(call.id);
  sounds_.calls.clear();
  return played;
}
