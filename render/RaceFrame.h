// The race frame. Main thread only. Until the race frame lands, its body is a
// stand-in that draws nothing and only hands the next tick to the worker.
#pragma once

// Takes the tick's hand-over buffers, releases the worker for the next tick
// (FlipFrameTaken) and draws the race.
void DrawRaceFrame();
