// What the race harness shows of the heads-up display and the chase camera:
// crops of the display at its moments (the countdown's 3 and GO, the
// tachometer and gear idle and at speed, the plates, the minimap twice 5 s
// apart), the display's own time in every drawn frame, the brake to a stop
// and the camera check that holds the player's car on its nose, then on its
// roof, then stops it, counting broken cameras over 1000 ticks. Main thread
// only, inside the harness's race frames while the worker waits.
#pragma once

#include <string>

#include "tools/race/RaceOptions.h"

// At each race load.
void BeginRaceShow(const RaceOptions& options);
// Before the frame takes the tick, at `seconds` of race time: the brake and
// the camera check's throws and count. True when it set the driving keys
// itself (braking), so the autopilot must not.
bool RaceShowBeforeFrame(double seconds);
// A drawn race frame: the race frame, then the display between two glFinish
// calls, timed, then the crops due.
void RaceShowDrawFrame(double seconds);
// The run's lines: "hud ..." for drawn runs, "camera ..." with the check;
// empty when neither was asked for.
std::string RaceShowLines(const RaceOptions& options);
