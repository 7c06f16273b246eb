// The drawing blocks of the screens around a race: loading, finish, results,
// award points and pause. The loading, finish and pause blocks also drive the
// worker's loading handshake and switch straight to and from the race. Main
// thread, inside the interface projection over the menu backdrop.
#pragma once

void DrawLoadingScreen();
void DrawFinishScreen();
void DrawResultsScreen();
void DrawResultsAwardsScreen();
void DrawPauseScreen();

// The handshake rows of the loading and pause screens, run by their blocks
// every frame: once the worker has loaded the race they re-arm the race
// lock-step and switch to the race; once it has left the race (pause, Exit)
// they switch to the race mode's own screen. Any other load state leaves
// everything as it is.
void AcknowledgeLoadingScreen();
void AcknowledgePauseScreen();
