#include "frontend/RaceScreens.h"

#include "core/CareerFile.h"
#include "core/CareerRecord.h"
#include "core/Input.h"
#include "core/StandIns.h"
#include "core/Worker.h"
#include "frontend/MenuButton.h"
#include "frontend/RaceHud.h"
#include "frontend/ScreenFlow.h"

namespace {

// The worker does not tick before the race screen is up, so the flags are
// equal again before the screen switch lets it run.
void EnterRace() {
  g_LoadState.store(LoadState::Idle, std::memory_order_release);
  g_SimDone.store(g_FrameTaken.load(std::memory_order_relaxed), std::memory_order_release);
  g_NextScreen = ScreenId::Race;
  g_Screen = ScreenId::Race;
}

ScreenId ScreenAfterRaceLeft(RaceMode mode) {
  switch (mode) {
    case RaceMode::Career: return ScreenId::Garage;
    case RaceMode::RaceSeries: return ScreenId::RaceSeries;
    case RaceMode::QuickRace: return ScreenId::QuickRace;
  }
  return ScreenId::MainMenu;
}

}  // namespace

// The screens' texts come with their own code; until then each shows its
// buttons over the backdrop and takes the worker's results.
void DrawLoadingScreen() { AcknowledgeLoadingScreen(); }
void DrawFinishScreen() {}
void DrawResultsScreen() { MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4); }
void DrawResultsAwardsScreen() { MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4); }

void DrawPauseScreen() {
  MenuButton(190, 240, 16, "Race", ButtonHotkey::Escape, 0);
  MenuButton(335, 240, 11, "Restart", ButtonHotkey::Key1, 1);
  MenuButton(480, 240, 16, "Exit", ButtonHotkey::Key2, 2);
  AcknowledgePauseScreen();
}

void AcknowledgeLoadingScreen() {
  if (g_LoadState.load(std::memory_order_acquire) != LoadState::RaceLoaded) return;
  RenderMinimapTexture();
  EnterRace();
}

void AcknowledgePauseScreen() {
  switch (g_LoadState.load(std::memory_order_acquire)) {
    case LoadState::RaceLoaded:
      EnterRace();
      g_ScreenFade = 0.0f;
      break;
    case LoadState::RaceUnloaded:
      g_LoadState.store(LoadState::Idle, std::memory_order_release);
      g_NextScreen = ScreenAfterRaceLeft(g_Career.raceMode);
      g_ScreenFade = -1.0f;
      g_NextListCursor = g_Career.raceMode == RaceMode::RaceSeries ? g_Career.seriesRace - 1 : 0;
      g_GarageCameraDrag = 0;
      break;
    default: break;
  }
}
