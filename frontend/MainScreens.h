// The drawing blocks of the screens on the way to a race: main menu, race
// series, quick race, career, new show, garage, profile, championship and
// track choice. Each runs once per frame while its screen is up, inside the
// interface projection over the menu backdrop. Main thread.
#pragma once

void DrawMainMenuScreen();
void DrawRaceSeriesScreen();
void DrawQuickRaceScreen();
void DrawCareerScreen();
void DrawNewShowScreen();
void DrawGarageScreen();
void DrawProfileScreen();
void DrawChampionshipScreen();
void DrawSelectTrackScreen();
