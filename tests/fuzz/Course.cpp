// Any bytes as a waypoint course: an accepted course has 2..1200 waypoints,
// each at a finite position with a type of the enumeration; a refused one
// leaves no course.
#include <algorithm>

#include "core/DataTables.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Waypoint waypoints[k_MaxWaypoints];
  int32_t last = 99;
  const std::vector<uint8_t> bytes(data, data + std::min(size, k_CourseFileBytes));
  if (!DecodeRaceWaypoints(bytes, waypoints, last)) {
    Require(last == -1);
    return 0;
  }
  Require(last >= 1 && last < k_MaxWaypoints);
  for (int32_t i = 0; i <= last; ++i) {
    const Waypoint& w = waypoints[i];
    Require(std::isfinite(w.position.x) && std::isfinite(w.position.y) && std::isfinite(w.position.z));
    const auto type = static_cast<int32_t>(w.type);
    Require(type >= static_cast<int32_t>(WaypointType::Plain) &&
            type <= static_cast<int32_t>(WaypointType::CheckpointArrowLeft));
  }
  return 0;
}
