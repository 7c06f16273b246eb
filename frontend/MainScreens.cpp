#include "frontend/MainScreens.h"

#include "frontend/MenuButton.h"
#include "frontend/RaceSelect.h"
#include "frontend/RotaryMenu.h"

// The screens' banners, previews and texts come with their own code; until
// then each shows its list or race choice and its buttons over the backdrop.
void DrawMainMenuScreen() {
  RotaryMenu(4, 1);
  MenuButton(660, 28, 18, "Quit", ButtonHotkey::Escape, 0);
}

void DrawRaceSeriesScreen() {
  RaceSeriesGrid();
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
}

void DrawQuickRaceScreen() {
  MenuButton(380, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 9, "Change", ButtonHotkey::Key1, 1);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
}

void DrawCareerScreen() {
  RotaryMenu(2, 1);
  MenuButton(655, 42, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawNewShowScreen() { YesNoButtons(); }

void DrawGarageScreen() {
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 5, "Profile", ButtonHotkey::Key1, 1);
  RotaryMenu(4, 1);
}

void DrawProfileScreen() { MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0); }

void DrawChampionshipScreen() {
  ChampionshipSelect(5);
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4);
}

void DrawSelectTrackScreen() {
  TrackSelect(5);
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Race!", ButtonHotkey::Enter, 1);
}
