// The player's finish as the two threads see it. The worker's player update
// marks the finish; the main thread's heads-up display then runs the finish
// overlay, which times itself by g_RaceTimer.
#pragma once

#include <atomic>

// Seconds. Set by the race loader, run by the start countdown on the main
// thread, restarted at 0 by the worker when the player finishes and from then
// on advanced by the finish overlay on the main thread; only one thread
// writes it at a time.
extern std::atomic<float> g_RaceTimer;

// Worker thread: restarts the timer at 0, then sets g_RaceFinished with
// release, so a reader that sees the flag also sees the restarted timer (and
// never the countdown's value, which would end the overlay in one frame).
void MarkPlayerFinished();
// Any thread: g_RaceFinished read with acquire, pairing with MarkPlayerFinished.
bool PlayerFinished();
