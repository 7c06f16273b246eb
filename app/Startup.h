// The game's start-up, main loop and shutdown in their order. Main thread.
#pragma once

#include <cstdint>

#include "app/MainLoop.h"

// The whole run of the game: StartGame, the main loop over `frame`,
// ShutDownGame. Returns the process's exit code: -1 when no sound device
// opens, 0 otherwise (also when the window cannot be made). Test builds pass
// a frame that does more around RenderFrame.
int RunGame(bool (*frame)() = GameFrame);

enum class GameStart { Started, NoSoundDevice, NoWindow };
// Everything before the main loop, in the game's order: settings and career,
// sound, window and contexts, the title screen, the worker thread running
// workerEntry, the renderer. Only a start that returns Started is shut down.
GameStart StartGame(void (*workerEntry)());
// Everything after the main loop: waits for the worker, releases the sounds,
// saves the settings and the career, closes the window, opens the stats page.
void ShutDownGame();

// The edge of the shadow map for a shadow-detail setting; 16 means shadows off.
int32_t ShadowMapSizeForDetail(int32_t shadowDetail);

// Opens the sound device (the named software device, else the default one)
// and makes a context current; false when neither device opens.
bool OpenSoundDevice();
void CloseSoundDevice();
