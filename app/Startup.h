// The game's start-up, main loop and shutdown in their order. Main thread.
#pragma once

#include <cstdint>

// The whole run of the game; returns the process's exit code: -1 when no
// sound device opens, 0 otherwise (also when the window cannot be made).
int RunGame();

// The edge of the shadow map for a shadow-detail setting; 16 means shadows off.
int32_t ShadowMapSizeForDetail(int32_t shadowDetail);

// Opens the sound device (the named software device, else the default one)
// and makes a context current; false when neither device opens.
bool OpenSoundDevice();
void CloseSoundDevice();
