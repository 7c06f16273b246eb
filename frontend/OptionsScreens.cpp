#include "frontend/OptionsScreens.h"

// The settings rows and buttons come with their own code; until then each
// screen shows the bare backdrop.
void DrawQuitScreen() {}
void DrawOptionsScreen() {}
void DrawGraphicsScreen() {}
void DrawAudioScreen() {}
void DrawControlsScreen() {}
