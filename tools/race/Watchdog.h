// The race harness's watchdog: a thread of its own that ends the process with
// exit code 3 once the harness has made no progress for 20 s, after printing
// the phase and the words by which the game's threads meet.
#pragma once

#include "tools/race/RaceOptions.h"

void StartWatchdog();
// Main thread: the run has moved on (a new phase, a race frame).
void NoteProgress(RacePhase phase);
void StopWatchdog();
