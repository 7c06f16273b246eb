#include "frontend/OptionsScreens.h"

#include "frontend/MenuButton.h"
#include "frontend/RotaryMenu.h"

// The settings rows come with their own code; until then each screen shows
// its list or its buttons over the backdrop.
void DrawQuitScreen() { YesNoButtons(); }

void DrawOptionsScreen() {
  RotaryMenu(3, 1);
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawGraphicsScreen() {
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Accept", ButtonHotkey::Enter, 1);
}

void DrawAudioScreen() { MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0); }

void DrawControlsScreen() {
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Change", ButtonHotkey::Enter, 1);
}
