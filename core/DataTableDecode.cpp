// The optics, cars and course formats, decoded from bytes: outside input, so
// every value that later indexes, loops or enters arithmetic is checked here.
#include <algorithm>
#include <cmath>

#include "core/DataTables.h"
#include "core/FileBytes.h"

namespace {

constexpr int k_CarsFileIndexValues = 9;
constexpr int k_CarsFilePaintValues = 3 * k_PaintAreaCount;

// One car's record; a short file stops early and leaves the rest as it was.
void ReadCarRecord(const std::vector<uint8_t>& bytes, size_t start, CarConfig& car) {
  // The file's order differs from the record's: the frame comes seventh.
  int32_t* const indices[k_CarsFileIndexValues] = {
      &car.iniValue1, &car.hood,  &car.spoiler,   &car.bodyKit, &car.optics,
      &car.rims,      &car.frame, &car.sideVinyl, &car.topVinyl};
  int32_t* const carried[] = {&car.iniValue31, &car.iniValue32};
  // Counts whole four-byte values from start on, so 10 remaining bytes give 2. The sizes are
  // compared first because the unsigned subtraction would wrap to a huge count when the file ends
  // before this car.
  const size_t available = bytes.size() > start ? (bytes.size() - start) / 4 : 0;
  for (int value = 0; value < k_CarsFileValues && size_t(value) < available; ++value) {
    const size_t offset = start + 4 * size_t(value);
    // Negative for the nine indices, which the first branch takes. Value 13 gives 4, so
    // paint[1][1], the hood's green; values 30 and 31 give 21 and 22, the two carried ones.
    const int paint = value - k_CarsFileIndexValues;
    if (value < k_CarsFileIndexValues)
      *indices[value] = I32At(bytes, offset);
    else if (paint < k_CarsFilePaintValues)
      car.paint[paint / 3][paint % 3] = F32At(bytes, offset);
    else
      *carried[paint - k_CarsFilePaintValues] = I32At(bytes, offset);
  }
}

WaypointType WaypointTypeOf(int32_t value) {
  return value >= 0 && value <= static_cast<int32_t>(WaypointType::CheckpointArrowLeft)
             ? static_cast<WaypointType>(value)
             : WaypointType::Plain;
}

}  // namespace

void DecodeOpticsTable(const std::vector<uint8_t>& bytes, OpticsTable& table) {
  float* values = &table[0][0][0][0];
  // Stops at the end of the file or of the table's 6 x 4 x 4 x 3 = 288 floats. A family takes 48
  // of them, so value 50 is family 1, variant 0, point 0, z.
  const size_t count = std::min(bytes.size(), sizeof table) / 4;
  for (size_t i = 0; i < count; ++i) {
    const float value = F32At(bytes, 4 * i);
    values[i] = std::isfinite(value) ? value : 0.0f;
  }
}

void DecodeCarsTable(const std::vector<uint8_t>& bytes, CarConfig (&catalogue)[k_CarModelCount]) {
  for (int n = 0; n < k_CarModelCount; ++n) {
    CarConfig& car = catalogue[n];
    ReadCarRecord(bytes, size_t(n) * k_CarsFileValues * 4, car);
    car.carModel = n;
    // Runs for each car even if the file ended earlier, so values left from before are checked
    // too.
    BringCarConfigIntoRange(car, CarConfig{});
  }
}

bool DecodeRaceWaypoints(const std::vector<uint8_t>& bytes, Waypoint (&waypoints)[k_MaxWaypoints],
                         int32_t& lastWaypoint) {
  // Set first so that each early return reports no course. A bad coordinate in a later record
  // leaves earlier waypoints already overwritten, so the array counts only up to lastWaypoint.
  lastWaypoint = -1;
  if (bytes.size() < 4) return false;
  // The file opens with the last waypoint's index, hence the + 1: a 9 means ten records. Widening
  // to 64 bits first keeps 2147483647 + 1 from overflowing.
  const int64_t announced = int64_t(I32At(bytes, 0)) + 1;
  const int64_t wanted = announced < k_MaxWaypoints ? announced : k_MaxWaypoints;
  const int64_t present = int64_t(bytes.size() - 4) / int64_t(k_WaypointRecordBytes);
  if (wanted < 2 || present < wanted) return false;
  for (int i = 0; i < wanted; ++i) {
    const size_t offset = 4 + size_t(i) * k_WaypointRecordBytes;
    const neV3 position(F32At(bytes, offset), F32At(bytes, offset + 4), F32At(bytes, offset + 8));
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return false;
    waypoints[i].position = position;
    waypoints[i].type = WaypointTypeOf(I32At(bytes, offset + 12));
  }
  lastWaypoint = int32_t(wanted - 1);
  return true;
}
