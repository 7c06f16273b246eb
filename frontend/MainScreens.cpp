#include "frontend/MainScreens.h"

// The screens' menus and texts come with their own code; until then each
// shows the bare backdrop.
void DrawMainMenuScreen() {}
void DrawRaceSeriesScreen() {}
void DrawQuickRaceScreen() {}
void DrawCareerScreen() {}
void DrawNewShowScreen() {}
void DrawGarageScreen() {}
void DrawProfileScreen() {}
void DrawChampionshipScreen() {}
void DrawSelectTrackScreen() {}
