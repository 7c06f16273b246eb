// The main loop: events, one frame whenever the queue is empty, and the
// input rules that run after every frame. Main thread only.
#pragma once

// Runs MainLoopPass with `frame` until the game ends (quit event or the quit
// screen); g_MainLoopDone is set when it returns.
void RunMainLoop(bool (*frame)());
// The game's own frame: RenderFrame, always shown.
bool GameFrame();
// One pass of that loop: one window event or, when none waits, one frame
// through `frame` (while the window is active), the swap and the input rules.
// A frame that returns false drew nothing to show and is not swapped in.
// False once the game ends. The race harness runs its own frames through it.
bool MainLoopPass(bool (*frame)());

// One frame, the race or the front end.
void RenderFrame();

// The input rules after a frame: Esc pauses the race, the controls screen
// captures a key binding, held keys tune the sun camera, the keys tapped
// within the frame are let go, and then the latch.
void PostProcessInput();

// Moves the sun camera's values by the held Q/A, W/S, E/D, R/F and T/G keys
// over ticks, keeping the camera usable: field of view, near plane and offset
// scale above zero, far plane beyond the near plane.
void TuneSunCamera(float tune[5], float ticks);
