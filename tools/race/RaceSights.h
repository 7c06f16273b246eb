// What the race harness shows of a race as it runs: a line for each lap the
// player completes, with the four cars' race clocks, the pictures asked for
// with --shot, the reflection faces asked for with --cube (on the first
// race's last drawn frame), and the length of every drawn frame. Main thread, inside the
// race frames of the harness.
#pragma once

#include <vector>

#include "tools/race/RaceOptions.h"

// Before the game starts: which pictures to take, and room for the frame times.
void BeginRaceSights(const RaceOptions& options);
// At the start of each cycle's race.
void ResetRaceSights();
// After each race frame, before its swap: a lap line when the player's lap
// count rose, and the pictures due at this race time (drawn frames only).
void ObserveRaceFrame(double raceSeconds, bool drawn);
// Main thread, drawn frames: the start of a frame, whose length runs to the next.
void NoteDrawnFrameStart();
const std::vector<double>& DrawnFrameMs();
