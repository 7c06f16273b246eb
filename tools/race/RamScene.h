// A scripted scene on a race's own cars, to show the collision awards end to
// end: from the release the player's car, without keys, is launched at 15 into
// the opponent standing 12 ahead of it on the grid, and 3 s later at 15 into
// the trackside object nearest the start line (or, at a sign, the signpost
// nearest it, from the waypoint nearest that post); the other opponents wait
// half a lap away meanwhile. Main thread only, inside the lock-step window
// after a tick, while the worker waits.
#pragma once

#include <string>

// Before each race of a run.
void BeginRamScene(bool atSign);
// One step of the scene at `sinceStart` race seconds after the release.
void StepRamScene(double sinceStart);
// The race's Aggressive Driver and Destroyer points: one of each is 350 and 100.
std::string RamSceneLine();
