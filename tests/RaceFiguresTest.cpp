// The race harness's figures: percentiles, the cars' checksum and the keys
// the summary line adds.
#include <gtest/gtest.h>

#include "tools/race/RaceFigures.h"

namespace {

// Nearest rank picks a value from the list itself: 0.9 of ten values is rank 9, so 9.0, whatever
// order they come in. Fraction 0 gives the smallest, and an empty list gives 0.
TEST(RaceFigures, PercentileByNearestRank) {
  std::vector<double> values{5, 1, 4, 2, 3, 10, 9, 8, 7, 6};
  EXPECT_EQ(Percentile(values, 0.9), 9.0);
  EXPECT_EQ(Percentile(values, 1.0), 10.0);
  EXPECT_EQ(Percentile(values, 0.0), 1.0);
  EXPECT_EQ(Percentile({}, 0.5), 0.0);
}

TEST(RaceFigures, TheChecksumFollowsEveryCarMatrix) {
  Matrix4 cars[4];
  uint64_t start = CarMatrixChecksum(cars);
  EXPECT_EQ(CarMatrixChecksum(cars), start);
  cars[3].m[14] = 0.5f;
  uint64_t moved = CarMatrixChecksum(cars);
  EXPECT_NE(moved, start);
  // Car 3 goes back to where it began, so the two sums differ only in which car moved.
  cars[3].m[14] = 0.0f;
  cars[0].m[14] = 0.5f;  // the same move on another car is another end
  EXPECT_NE(CarMatrixChecksum(cars), moved);
}

TEST(RaceFigures, TheSummaryKeysEndWithTheChecksum) {
  RaceFigures figures;
  figures.raceSeconds = 120.0;
  figures.wallSeconds = 0.5;
  figures.ticks = 3;
  figures.tickUs = {80, 70, 300};
  figures.checksum = 0xabc;
  std::string keys = RaceFigureKeys(figures);
  // Ticks of 80, 70 and 300 have median 80 and mean 450 / 3 = 150; the ratio is 120 / 0.5 = 240.
  EXPECT_EQ(keys,
            " race_s=120.0 wall_s=0.50 ticks=3 tick_us_median=80.0 tick_us_max=300 tick_us_mean=150.0 sim_ratio=240.0"
            " checksum=0000000000000abc");
  figures.drawn = true;
  // The median of 10 ms gives 1000 / 10 = 100 fps.
  figures.frameMs = {10, 10, 20};
  keys = RaceFigureKeys(figures);
  EXPECT_NE(keys.find(" fps_median=100.0 frame_ms_p90=20.00 frame_ms_max=20.0 checksum="), std::string::npos)
      << keys;
}

}  // namespace
