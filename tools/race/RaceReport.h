// What the race harness prints: one line per cycle and the summary line that
// checks read. The summary starts with "race " and holds key=value pairs;
// keys are only ever added, never renamed. Pure: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CycleRecord {
  int32_t track = 0;
  int32_t player = 0;         // the player's catalogue model
  int32_t opponents[3] = {};  // theirs
  int32_t objects = 0;        // trackside objects placed
  int32_t waypoints = 0;      // of the course loaded
  double loadMs = 0.0;        // from the request to the loaded race
  bool left = false;          // left through Exit (a restart leaves into the next cycle)
  double leaveMs = 0.0;       // from the request to the menus, when left
  double rssMb = 0.0;         // resident memory once the cycle is over
  int32_t carsFinished = 0;   // of a lap run: cars that completed its laps
  int32_t playerPlace = 0;    // of a lap run: the player's place at the finish, 0 unfinished
  int32_t faults = 0;         // of a lap run: broken race rules the field's watch saw
};

// Middle value, or the mean of the two middle values; 0 for none.
double Median(std::vector<double> values);

std::string CycleLine(int32_t number, const CycleRecord& cycle);
// A lap run (laps > 0) adds laps, cars_finished (over all cycles),
// player_place (of the last cycle), race_faults (over all cycles) and
// cycles_unfinished (cycles in which not every car completed the laps).
std::string SummaryLine(int32_t trackCount, const std::vector<CycleRecord>& cycles, int32_t laps = 0);
