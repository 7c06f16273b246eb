// The finish overlay over the last race frames: it books the race's result in
// the career once, shows "FINISH" and the player's place, and after 4 s hands
// over to the finish screen.
//
// Threads: main thread only. It reads the player's finish through
// PlayerFinished (simulation/RaceFinish.h), whose acquire pairs with the
// worker's release, so the timer it reads is the one restarted at the finish.
#pragma once

#include <cstdint>

// The current race's result has been booked. The race loader clears it.
extern uint8_t g_RaceResultBooked;

// The player's place, 1..4.
int32_t PlayerPlace();

// The overlay's rules for one frame of `ticks`, without drawing: from the
// second frame after the finish (g_RaceTimer above 0) the result is booked
// once; the timer then runs on, and once past 4 s the finish screen comes
// straight up with a cleared list cursor. Returns the timer the frame draws
// with (0 in the first frame: nothing is drawn).
float AdvanceRaceFinish(float ticks);

// Called by the heads-up display on every race frame; does nothing until the
// player has finished. Pushes and pops the projection and leaves model-view
// identity, blending off and the text state reset.
void DrawRaceFinishOverlay();
