/*
 * Boils the samples of a run down to printable figures: a rank-based percentile, a hash of the
 * final car matrices and a string of keys built from both kinds of input. Nothing is kept between
 * calls, and empty samples or zero wall time print as 0.
 */
#include "tools/race/RaceFigures.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "tools/race/RaceReport.h"

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Ranks count from 1: five values at 0.5 give ceil(2.5) = 3, so index 2. Fraction 0 gives rank
  // 0, which the clamp below lifts to the smallest value.
  size_t rank = static_cast<size_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * values.size()));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

uint64_t CarMatrixChecksum(const Matrix4 (&matrices)[4]) {
  uint64_t hash = 14695981039346656037ull;
  for (const Matrix4& matrix : matrices) {
    unsigned char bytes[sizeof matrix.m];
    std::memcpy(bytes, matrix.m, sizeof bytes);
    // Each step feeds on the hash so far, so the order of matrices and bytes counts, and overflow
    // wraps by design.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  }
  return hash;
}

std::string RaceFigureKeys(const RaceFigures& f) {
  const double maxTick = f.tickUs.empty() ? 0.0 : *std::max_element(f.tickUs.begin(), f.tickUs.end());
  double tickSum = 0.0;
  for (double us : f.tickUs) tickSum += us;
  const double meanTick = f.tickUs.empty() ? 0.0 : tickSum / double(f.tickUs.size());
  const double ratio = f.wallSeconds > 0.0 ? f.raceSeconds / f.wallSeconds : 0.0;
  char text[352];
  int length = std::snprintf(text, sizeof text,
                             " race_s=%.1f wall_s=%.2f ticks=%" PRId64
                             " tick_us_median=%.1f tick_us_max=%.0f tick_us_mean=%.1f sim_ratio=%.1f",
                             f.raceSeconds, f.wallSeconds, f.ticks, Median(f.tickUs), maxTick, meanTick, ratio);
  if (f.drawn) {
    const double medianFrame = Median(f.frameMs);
    const double maxFrame = f.frameMs.empty() ? 0.0 : *std::max_element(f.frameMs.begin(), f.frameMs.end());
    // Appends at length; a 20 ms median frame prints as 50.0 fps.
    length += std::snprintf(text + length, sizeof text - length, " fps_median=%.1f frame_ms_p90=%.2f frame_ms_max=%.1f",
                            medianFrame > 0.0 ? 1000.0 / medianFrame : 0.0, Percentile(f.frameMs, 0.9), maxFrame);
  }
  std::snprintf(text + length, sizeof text - length, " checksum=%016" PRIx64, f.checksum);
  return text;
}
