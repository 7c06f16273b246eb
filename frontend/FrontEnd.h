// The front end's frame and the front-end state the rest of the game reads.
// Main thread only, except g_IntroClock, which the worker reads to start the
// initial load.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Settings.h"

// Draws one frame of whatever screen is up that is not the race.
void FrontEndFrame();

extern std::atomic<float> g_IntroClock;  // seconds spent on the title screen
extern float g_ScreenFade;               // 1 when the current screen is fully in
extern int32_t g_MouseX, g_MouseY;       // mouse in the 800 x 600 interface space, from the top
// The car-rebuild overlay: the snapshot freezes and input waits until it has faded.
extern float g_CarRebuildFade;
extern uint8_t g_CarRebuildFreeze;

// Set by the options and quit screens, read by the main loop.
extern uint8_t g_WaitingForKey;       // the controls screen waits for a key to bind to row g_MenuRow
extern int32_t g_MenuRow;
extern uint8_t g_QuitRequested;       // the quit screen's "Yes": the main loop ends
extern int32_t g_KeyBindingsEdit[k_ControlCount];  // the bindings as the controls screen shows them
