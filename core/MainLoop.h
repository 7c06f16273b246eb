// The main loop: events, one frame whenever the queue is empty, and the
// input rules that run after every frame. Main thread only.
#pragma once

#include <atomic>

// The sun shadow camera, tuned live with held keys: [0] look-ahead distance,
// [1] offset scale, [2] field of view in degrees, [3] near plane, [4] far plane.
// The main thread writes them, the worker's sun camera reads them (relaxed).
extern std::atomic<float> g_SunCameraTune[5];

// Runs until the game ends (quit event, the quit screen or a failed frame);
// g_MainLoopDone is set when it returns.
void RunMainLoop();

// The input rules after a frame: Esc pauses the race, the controls screen
// captures a key binding, held keys tune the sun camera, the latch is let go.
void PostProcessInput();

// Moves the sun camera's values by the held Q/A, W/S, E/D, R/F and T/G keys
// over ticks, keeping the camera usable: field of view, near plane and offset
// scale above zero, far plane beyond the near plane.
void TuneSunCamera(float tune[5], float ticks);
