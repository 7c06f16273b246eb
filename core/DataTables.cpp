#include "core/DataTables.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/FileBytes.h"

float g_OpticsTable[k_BodyFamilyCount][k_OpticsVariantCount][k_LightPointCount][3];
Waypoint g_Waypoints[k_MaxWaypoints];
int32_t g_LastWaypoint = -1;

namespace {

constexpr int k_CarsFileValues = 32;  // per catalogue car: 9 indices, 21 paint, 2 carried
constexpr int k_CarsFileIndexValues = 9;
constexpr int k_CarsFilePaintValues = 3 * k_PaintAreaCount;
constexpr int k_WaypointRecordBytes = 16;

// One car's record; a short file stops early and leaves the rest as it was.
void ReadCarRecord(const std::vector<uint8_t>& bytes, size_t start, CarConfig& car) {
  // The file's order differs from the record's: the frame comes seventh.
  int32_t* const indices[k_CarsFileIndexValues] = {
      &car.iniValue1, &car.hood,  &car.spoiler,   &car.bodyKit, &car.optics,
      &car.rims,      &car.frame, &car.sideVinyl, &car.topVinyl};
  int32_t* const carried[] = {&car.iniValue31, &car.iniValue32};
  const size_t available = bytes.size() > start ? (bytes.size() - start) / 4 : 0;
  for (int value = 0; value < k_CarsFileValues && size_t(value) < available; ++value) {
    const size_t offset = start + 4 * size_t(value);
    const int paint = value - k_CarsFileIndexValues;
    if (value < k_CarsFileIndexValues)
      *indices[value] = I32At(bytes, offset);
    else if (paint < k_CarsFilePaintValues)
      car.paint[paint / 3][paint % 3] = F32At(bytes, offset);
    else
      *carried[paint - k_CarsFilePaintValues] = I32At(bytes, offset);
  }
}

}  // namespace

void LoadOpticsFile() {
  std::vector<uint8_t> bytes;
  if (!ReadFileStart("base/optica.ini", sizeof g_OpticsTable, bytes) || bytes.empty()) return;
  std::memcpy(g_OpticsTable, bytes.data(), bytes.size() / 4 * 4);
}

void LoadCarsFile() {
  std::vector<uint8_t> bytes;
  ReadFileStart("base/cars.ini", size_t(k_CarModelCount) * k_CarsFileValues * 4, bytes);
  for (int n = 0; n < k_CarModelCount; ++n) {
    CarConfig& car = g_CarCatalogue[n];
    ReadCarRecord(bytes, size_t(n) * k_CarsFileValues * 4, car);
    car.carModel = n;
    BringCarConfigIntoRange(car, CarConfig{});
  }
}

bool LoadRaceWaypoints(int track) {
  g_LastWaypoint = -1;
  if (track < 1 || track > k_TrackCount) return false;
  std::vector<uint8_t> bytes;
  const std::string path = "base/world/races/" + std::to_string(track) + ".ai";
  if (!ReadFileStart(path, 4 + size_t(k_MaxWaypoints) * k_WaypointRecordBytes, bytes) ||
      bytes.size() < 4)
    return false;
  const int64_t announced = int64_t(I32At(bytes, 0)) + 1;
  const int64_t wanted = announced < k_MaxWaypoints ? announced : k_MaxWaypoints;
  const int64_t present = int64_t(bytes.size() - 4) / k_WaypointRecordBytes;
  if (wanted < 2 || present < wanted) return false;
  for (int i = 0; i < wanted; ++i) {
    size_t offset = 4 + size_t(i) * k_WaypointRecordBytes;
    neV3 position(F32At(bytes, offset), F32At(bytes, offset + 4), F32At(bytes, offset + 8));
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
      return false;
    g_Waypoints[i].position = position;
    g_Waypoints[i].type = static_cast<WaypointType>(I32At(bytes, offset + 12));
  }
  g_LastWaypoint = int32_t(wanted - 1);
  return true;
}
