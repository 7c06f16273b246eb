// The harness's view of a race run over a number of laps: it releases the
// start as the countdown would, samples the cars after every tick and keeps
// what a lap run reports (lap times, awards, gears, speeds, the finish and
// the stop after it, a turned-over car's recovery). Main thread only, inside
// the lock-step window after a tick, while the worker waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Awards.h"

// One tick as the watch sees it; filled from the game by SampleRace.
struct LapSample {
  double seconds = 0.0;         // race time since the start was released
  int32_t lap = 0;              // the player's
  double raceClock = 0.0;       // the player's race time, seconds
  double bestLap = 0.0;
  float lineDistance = 0.0f;    // the player's car to waypoint 0
  int32_t gear = 0;
  float speed = 0.0f;
  float rpm = 0.0f;
  bool finished = false;        // the player's
  int32_t position = 4;
  float progress = 0.0f;
  bool upright = true;
  int32_t opponentLaps[3] = {};
  float awardPoints[k_AwardCount] = {};
};

struct LapRecord {
  int32_t laps = 0;                  // to complete; 0: no lap run
  std::vector<double> lapSeconds;    // the player's completed laps
  double bestLap = 0.0;
  double raceClock = 0.0;            // at the finish
  int32_t finalLap = 0;
  int32_t passesOffTheLine = 0;      // lap counts farther than the reach from waypoint 0
  int32_t awards[k_AwardKindCount] = {};
  int32_t topGear = 0;
  double topSpeed = 0.0;
  double finishAt = -1.0;            // race seconds of the player's finish
  double stopAfterFinish = -1.0;     // seconds from the finish to standing
  int32_t playerPlace = 0;
  int32_t carsFinished = 0;
  double flippedAt = -1.0, recoveredAfter = -1.0;
  float progressAtRecovery = 0.0f, progressAfter = 0.0f;
  std::vector<std::string> trace;    // gear and speed of the first seconds
};

// Adds one tick to the record.
void NoteLapSample(LapRecord& record, const LapSample& sample, double traceSeconds);
// Every car has completed the laps.
bool AllCarsFinished(const LapRecord& record, const LapSample& sample);
// What a cycle of a lap run prints.
std::string LapLine(const LapRecord& record);

// The game's side.
LapSample SampleRace(double seconds);
// Frees the cars from the grid, as the countdown's "go" does; sets the laps.
void ReleaseStart(int32_t laps);
// Lays the player's car on its roof where it is.
void TurnPlayerOver();
