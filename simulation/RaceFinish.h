// The race's start and the player's finish as the two threads see them. The
// main thread's start countdown releases the cars; the worker's player update
// marks the finish; the heads-up display then runs the finish overlay, which
// times itself by g_RaceTimer.
#pragma once

#include <atomic>
#include <cstdint>

// Set by the race load, cleared by the start countdown (main thread) once the
// cars may go; the cars' updates read it (worker).
extern std::atomic<uint8_t> g_RaceNotStarted;
// Laps of the race, set by the race load (no race frame runs then).
extern int32_t g_RaceLaps;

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
