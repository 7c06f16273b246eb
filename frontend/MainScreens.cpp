#include "frontend/MainScreens.h"

#include "frontend/MenuButton.h"

// The screens' menus and texts come with their own code; until then each
// shows its buttons over the backdrop.
void DrawMainMenuScreen() { MenuButton(660, 28, 18, "Quit", ButtonHotkey::Escape, 0); }

void DrawRaceSeriesScreen() {
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
}

void DrawQuickRaceScreen() {
  MenuButton(380, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 9, "Change", ButtonHotkey::Key1, 1);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
}

void DrawCareerScreen() { MenuButton(655, 42, 18, "Back", ButtonHotkey::Escape, 0); }

void DrawNewShowScreen() { YesNoButtons(); }

void DrawGarageScreen() {
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 5, "Profile", ButtonHotkey::Key1, 1);
}

void DrawProfileScreen() { MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0); }

void DrawChampionshipScreen() {
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4);
}

void DrawSelectTrackScreen() {
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Race!", ButtonHotkey::Enter, 1);
}
