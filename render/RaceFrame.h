// The race frame. Main thread only.
#pragma once

// Takes the tick's hand-over buffers, releases the worker for the next tick
// (FlipFrameTaken) and draws the race.
void DrawRaceFrame();
