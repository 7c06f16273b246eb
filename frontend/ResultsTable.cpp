/*
 * Builds the results table in three passes over the cars. The first finds the largest progress,
 * the second copies each car into a row and charges the time it lacks, and the last orders the
 * rows by progress. The cars are only read.
 */
#include "frontend/ResultsTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float k_HundredthsPerMissingWaypoint = 25.0f;

ResultsClock ClockOf(const RaceClock& clock) {
  return {clock.minutes.Load(), clock.seconds.Load(), clock.hundredths.Load()};
}

// The race clock's own thresholds, so a made-up time reads like a real one.
void Carry(ResultsClock& clock) {
  while (clock.hundredths >= 100.0f) {
    // Hundredths go first because their carry can bring the seconds to 60.
    clock.hundredths -= 100.0f;
    clock.seconds += 1;
  }
  while (clock.seconds >= 60) {
    clock.seconds -= 60;
    clock.minutes += 1;
  }
}

}  // namespace

ResultsTable BuildResultsTable(const Car (&cars)[k_CarCount]) {
  float leader = 0.0f;
  for (const Car& car : cars) leader = std::max(leader, car.progress);

  ResultsTable table{};
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    const Car& car = cars[slot];
    ResultsRow& row = table[slot];
    row = {slot, car.carId.Load(), car.progress, ClockOf(car.raceTime), ClockOf(car.bestLap)};
    if (leader > car.progress) {
      // A car 10 waypoints short gets 250 hundredths, which Carry turns into 2 seconds and 50.
      row.raceTime.hundredths += (leader - car.progress) * k_HundredthsPerMissingWaypoint;
      Carry(row.raceTime);
    }
  }
  for (int i = 0; i < k_CarCount - 1; ++i)
    for (int j = i + 1; j < k_CarCount; ++j)
      if (table[i].progress < table[j].progress) std::swap(table[i], table[j]);
  return table;
}
