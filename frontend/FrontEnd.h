// The front end's frame and the front-end state the rest of the game reads.
// Main thread only. The screen state machine itself, with g_IntroClock that
// the worker reads to start the initial load, is in ScreenFlow.h.
#pragma once

#include <cstdint>

#include "core/Settings.h"
#include "frontend/ScreenFlow.h"

// Draws one frame of whatever screen is up that is not the race, with an
// OpenGL context current, model-view identity and colour and depth cleared.
// Leaves the projection stack as it found it, model-view identity, the depth
// test on and blending off.
void FrontEndFrame();

// Set by the options and quit screens, read by the main loop.
extern uint8_t g_WaitingForKey;       // the controls screen waits for a key to bind to row g_MenuRow
extern uint8_t g_QuitRequested;       // the quit screen's "Yes": the main loop ends
extern int32_t g_KeyBindingsEdit[k_ControlCount];  // the bindings as the controls screen shows them
