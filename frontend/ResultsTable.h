// The results page's table: one row per car, the clocks of the cars still
// running made up by the progress they lack, in descending progress. Pure:
// any thread, but the front end builds it from g_Cars only after the worker
// has left the race.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/Car.h"

struct ResultsClock {
  int32_t minutes, seconds;
  float hundredths;
};

struct ResultsRow {
  int32_t slot;  // the car slot the row came from
  int32_t model;  // catalogue model
  float progress;
  ResultsClock raceTime, bestLap;
};

using ResultsTable = std::array<ResultsRow, k_CarCount>;

// A car behind the leader is charged 25 hundredths per waypoint it lacks,
// carried into seconds and minutes; the best laps stay as they are. The order
// is the page's fixed exchange sequence (row i swaps with a later row j of
// more progress), not a stable sort, so cars of equal progress come out as
// that sequence leaves them.
ResultsTable BuildResultsTable(const Car (&cars)[k_CarCount]);
