/*
 * Reads three kinds of data file and passes their bytes to the decoders, which fill the globals
 * defined here. Each read is capped at its format's largest useful size.
 */
#include "core/DataTables.h"

#include <string>

#include "core/FileBytes.h"

OpticsTable g_OpticsTable;
Waypoint g_Waypoints[k_MaxWaypoints];
int32_t g_LastWaypoint = -1;

void LoadOpticsFile() {
  std::vector<uint8_t> bytes;
  if (ReadFileStart("base/optica.ini", k_OpticsFileBytes, bytes)) DecodeOpticsTable(bytes, g_OpticsTable);
}

void LoadCarsFile() {
  std::vector<uint8_t> bytes;
  // Decoding follows even a failed read, because it also numbers the models and checks their
  // ranges.
  ReadFileStart("base/cars.ini", k_CarsFileBytes, bytes);
  DecodeCarsTable(bytes, g_CarCatalogue);
}

bool LoadRaceWaypoints(int track) {
  g_LastWaypoint = -1;
  if (track < 1 || track > k_TrackCount) return false;
  std::vector<uint8_t> bytes;
  const std::string path = "base/world/races/" + std::to_string(track) + ".ai";
  return ReadFileStart(path, k_CourseFileBytes, bytes) && DecodeRaceWaypoints(bytes, g_Waypoints, g_LastWaypoint);
}
