// Takes the game through its races without the menus: it writes the requests
// that the Start, Restart and Exit buttons write, presses Esc through the real
// input path and measures each load and leave. Main thread only, once per
// frame of the main loop.
#pragma once

#include <vector>

#include "tools/race/RaceOptions.h"
#include "tools/race/RaceReport.h"

// Before the game starts: the frame and wall clocks the run injects.
void InstallRaceClocks(const RaceOptions& options);
void BeginRaceRun(const RaceOptions& options);
// The frame the main loop runs: the driver's step, then the front-end frame
// or, in a race, the autopilot's keys and either the hand-over of the tick
// alone (nothing drawn, nothing to swap in: false) or, with --draw, the real
// race frame.
bool RaceRunFrame();

// Race time simulated and wall time spent over the racing phases of the run.
struct RacingTime {
  double raceSeconds = 0.0;
  double wallSeconds = 0.0;
};
RacingTime RaceRunRacingTime();
// Milliseconds from the game's start (StartGame) to its first title frame
// drawn, and to the end of its first load, when the title takes Enter (the
// harness skips the intro the game waits for before that load); negative
// until then.
struct StartTimes {
  double titleShownMs = -1.0;
  double titleReadyMs = -1.0;
};
StartTimes RaceRunStartTimes();
// Milliseconds since --quit-in posted its quit; negative when it has not.
double RaceRunMsSinceQuit();
// The process's resident memory in MB.
double ResidentMb();
// The cycles finished so far, in order.
const std::vector<CycleRecord>& RaceRunCycles();
