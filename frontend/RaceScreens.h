// The drawing blocks of the screens around a race: loading, finish, results,
// award points and pause. The loading, finish and pause blocks also run the
// worker's loading handshake (frontend/ScreenFlow.h) and switch straight to
// and from the race. Main thread, inside the interface projection over the
// menu backdrop.
#pragma once

void DrawLoadingScreen();
void DrawFinishScreen();
void DrawResultsScreen();
void DrawResultsAwardsScreen();
void DrawPauseScreen();
