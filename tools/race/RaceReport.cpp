/*
 * Turns finished cycle records into the text of the report, one line per cycle and one over the
 * whole run, without a line break at the end. The summary takes medians over the cycles, first and
 * last values from the ends of the list, and adds the lap keys only for a lap run.
 */
#include "tools/race/RaceReport.h"

#include <algorithm>
#include <cstdio>

#include "simulation/Car.h"

namespace {

// format must hold exactly one conversion for a double.
std::string Format(const char* format, double a) {
  char text[64];
  std::snprintf(text, sizeof text, format, a);
  return text;
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Four values 10, 20, 30, 40 give middle 2 and (20 + 30) / 2 = 25; three values give index 1.
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// leave_ms holds the word "restart" for a cycle not left through Exit, so a reader of this key
// must expect text as well as a number.
std::string CycleLine(int32_t number, const CycleRecord& cycle) {
  char text[256];
  std::snprintf(text, sizeof text,
                "cycle %d track=%d player=%d opponents=%d,%d,%d objects=%d waypoints=%d load_ms=%.0f leave_ms=%s "
                "rss_mb=%.1f",
                number, cycle.track, cycle.player, cycle.opponents[0], cycle.opponents[1], cycle.opponents[2],
                cycle.objects, cycle.waypoints, cycle.loadMs,
                cycle.left ? Format("%.0f", cycle.leaveMs).c_str() : "restart", cycle.rssMb);
  return text;
}

std::string SummaryLine(int32_t trackCount, const std::vector<CycleRecord>& cycles, int32_t laps) {
  std::vector<double> loads, leaves;
  for (const CycleRecord& cycle : cycles) {
    loads.push_back(cycle.loadMs);
    // Restarted cycles have no leave time, and their 0 would pull the median down. If no cycle was
    // left, the median prints as 0.
    if (cycle.left) leaves.push_back(cycle.leaveMs);
  }
  const double first = cycles.empty() ? 0.0 : cycles.front().loadMs;
  const double rssFirst = cycles.empty() ? 0.0 : cycles.front().rssMb;
  const double rssLast = cycles.empty() ? 0.0 : cycles.back().rssMb;
  char text[256];
  std::snprintf(text, sizeof text,
                "race tracks=%d cycles=%zu load_ms_first=%.0f load_ms_median=%.0f leave_ms_median=%.0f "
                "rss_mb_first=%.1f rss_mb_last=%.1f",
                trackCount, cycles.size(), first, Median(loads), Median(leaves), rssFirst, rssLast);
  if (laps <= 0) return text;
  int32_t finished = 0;
  int32_t faults = 0;
  int32_t unfinished = 0;
  for (const CycleRecord& cycle : cycles) {
    finished += cycle.carsFinished;
    faults += cycle.faults;
    // The comparison adds 1 for a cycle in which fewer than k_CarCount cars finished, otherwise 0.
    unfinished += cycle.carsFinished < k_CarCount;
  }
  const int32_t place = cycles.empty() ? 0 : cycles.back().playerPlace;
  char lapKeys[160];
  std::snprintf(lapKeys, sizeof lapKeys,
                " laps=%d cars_finished=%d player_place=%d race_faults=%d cycles_unfinished=%d", laps, finished,
                place, faults, unfinished);
  return text + std::string(lapKeys);
}
