// The results table: the clocks of the cars behind made up by the progress
// they lack, and the page's exact exchange order.
#include <gtest/gtest.h>

#include <array>

#include "frontend/ResultsTable.h"

namespace {

struct CarResult {
  float progress;
  int32_t minutes, seconds;
  float hundredths;
};

// The cars array is static and lives across calls, so the loop rewrites the same fields in each
// slot and no case inherits another's clock. carId 10 + slot is what lets a row's model 11 be
// traced back to slot 1.
ResultsTable TableOf(const std::array<CarResult, k_CarCount>& results) {
  static Car cars[k_CarCount];
  for (int slot = 0; slot < k_CarCount; ++slot) {
    Car& car = cars[slot];
    car.progress = results[slot].progress;
    car.carId = 10 + slot;
    car.raceTime.minutes = results[slot].minutes;
    car.raceTime.seconds = results[slot].seconds;
    car.raceTime.hundredths = results[slot].hundredths;
    car.bestLap.minutes = 0;
    car.bestLap.seconds = 59;
    car.bestLap.hundredths = 99.5f;
  }
  return BuildResultsTable(cars);
}

const ResultsRow& RowOfSlot(const ResultsTable& table, int32_t slot) {
  for (const ResultsRow& row : table)
    if (row.slot == slot) return row;
  // A slot missing from the table yields the first row, so the returned reference is valid either
  // way.
  return table[0];
}

TEST(ResultsTable, CarsBehindAreChargedByTheProgressTheyLack) {
  struct Case {
    const char* name;
    CarResult behind;
    ResultsClock listed;
  };
  // The numbers fit a charge of 25 hundredths per unit of progress. The leader has 10.0, so 7.6
  // lacks 2.4 and is charged 60: 50 becomes 110, which carries into 60 seconds and on into 3:00
  // with 10 left. A sum of exactly 100 carries too and leaves 0.
  const Case cases[] = {
      {"2.4 behind carries a second and a minute", {7.6f, 2, 59, 50.0f}, {3, 0, 10.0f}},
      {"exactly 2 behind carries exactly", {8.0f, 1, 59, 50.0f}, {2, 0, 0.0f}},
      {"equal progress keeps its clock", {10.0f, 1, 30, 25.0f}, {1, 30, 25.0f}},
  };
  for (const Case& c : cases) {
    ResultsTable table = TableOf({{{10.0f, 1, 20, 10.0f}, c.behind, {1.0f, 0, 0, 0.0f}, {1.0f, 0, 0, 0.0f}}});
    const ResultsRow& leader = RowOfSlot(table, 0);
    const ResultsRow& row = RowOfSlot(table, 1);
    EXPECT_EQ(row.raceTime.minutes, c.listed.minutes) << c.name;
    EXPECT_EQ(row.raceTime.seconds, c.listed.seconds) << c.name;
    EXPECT_NEAR(row.raceTime.hundredths, c.listed.hundredths, 1e-3) << c.name;
    EXPECT_EQ(leader.raceTime.seconds, 20) << c.name;
    EXPECT_FLOAT_EQ(leader.raceTime.hundredths, 10.0f) << c.name;
    EXPECT_EQ(row.bestLap.seconds, 59) << c.name;
    EXPECT_FLOAT_EQ(row.bestLap.hundredths, 99.5f) << c.name;
    EXPECT_EQ(row.model, 11) << c.name;
  }
}

TEST(ResultsTable, OrderIsTheExactExchangeSequence) {
  struct Case {
    std::array<float, k_CarCount> progress;
    std::array<int32_t, k_CarCount> slots;
  };
  // The orders match swapping a row with a later one only when the later has strictly more
  // progress. For {2, 2, 3, 1} slot 2 swaps with slot 0, giving 2, 1, 0, 3; the tie of slots 1 and
  // 0 then stands, where a stable sort would list 0 first.
  const Case cases[] = {
      {{2, 2, 3, 1}, {2, 1, 0, 3}},  // the exchange with the leader moves slot 0 behind slot 1
      {{1, 2, 3, 4}, {3, 2, 1, 0}},
      {{5, 5, 5, 5}, {0, 1, 2, 3}},
      {{1, 3, 3, 2}, {1, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    ResultsTable table = TableOf({{{c.progress[0], 1, 0, 0}, {c.progress[1], 1, 0, 0},
                                   {c.progress[2], 1, 0, 0}, {c.progress[3], 1, 0, 0}}});
    for (int r = 0; r < k_CarCount; ++r) EXPECT_EQ(table[r].slot, c.slots[r]) << "row " << r;
  }
}

}  // namespace
