#include "frontend/RaceScreens.h"

#include "frontend/MenuButton.h"

// The screens' texts and handshakes come with their own code; until then
// each shows its buttons over the backdrop.
void DrawLoadingScreen() {}
void DrawFinishScreen() {}
void DrawResultsScreen() { MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4); }
void DrawResultsAwardsScreen() { MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4); }

void DrawPauseScreen() {
  MenuButton(190, 240, 16, "Race", ButtonHotkey::Escape, 0);
  MenuButton(335, 240, 11, "Restart", ButtonHotkey::Key1, 1);
  MenuButton(480, 240, 16, "Exit", ButtonHotkey::Key2, 2);
}
