// The race harness's timing and outcome figures: how fast the simulation
// ran against race time, how fast frames were drawn, and a checksum of where
// the cars ended, which two runs with one seed must share. Pure: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VecMath.h"

struct RaceFigures {
  double raceSeconds = 0.0;  // race time simulated, over every cycle
  double wallSeconds = 0.0;  // wall time of the racing phases
  int64_t ticks = 0;
  std::vector<double> tickUs;  // per tick, in microseconds
  bool drawn = false;          // --draw: the frames below were drawn
  std::vector<double> frameMs;
  uint64_t checksum = 0;
};

// The value at `fraction` (0..1) of the sorted values, by nearest rank; 0 for none.
double Percentile(std::vector<double> values, double fraction);
// FNV-1a over the bytes of the four car matrices.
uint64_t CarMatrixChecksum(const Matrix4 (&matrices)[4]);
// The summary's keys for these figures, each after a space, checksum last.
std::string RaceFigureKeys(const RaceFigures& figures);
