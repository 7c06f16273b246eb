// What the race harness shows of the trackside objects and the skid marks:
// the bodies drawn per frame, how far from the player the resting ones
// stand, the awake and knocked objects, each car's segments laid per wheel
// with its ring head, and with --call-times both drawings' own times between
// glFinish calls. --no-objects and --no-skids leave the drawings out (for the
// frame rate without them); --skid-rings empty|full holds every ring empty,
// or fills all 16 at the race start, for timing the marks at both ends.
// Main thread only, inside the harness's race frames.
#pragma once

#include <string>

#include "tools/race/RaceOptions.h"

// Before the game starts: the drawing probe the options need.
void BeginTracksideWatch(const RaceOptions& options);
// At each race load.
void ResetTracksideWatch();
// Before a drawn race frame: the rings as --skid-rings holds them.
void PrepareTracksideFrame();
// After each race frame: the heads of the rings, and for drawn frames what
// the object drawing chose.
void WatchTracksideFrame(double raceSeconds, bool drawn);
// "objects ...", "skids ..." per cycle and "call ..." with --call-times.
std::string TracksideWatchLines(const RaceOptions& options);
