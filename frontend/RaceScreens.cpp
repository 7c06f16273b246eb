#include "frontend/RaceScreens.h"

// The screens' texts and handshakes come with their own code; until then
// each shows the bare backdrop.
void DrawLoadingScreen() {}
void DrawFinishScreen() {}
void DrawResultsScreen() {}
void DrawResultsAwardsScreen() {}
void DrawPauseScreen() {}
