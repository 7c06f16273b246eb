// The game's headerless data tables: the cars' light points ("optica.ini"),
// the catalogue cars' designs ("cars.ini") and the waypoint course of a track
// ("world/races/N.ai"), all under base/ of the working directory.
// The optics are read by the main thread before the worker exists, the cars
// by the worker's initial load, a course by the worker's race load or by the
// main thread's track preview while the loader is idle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/CarConfig.h"
#include "physics/neMath.h"

constexpr int k_TrackCount = 30;  // tracks 1..30, each with its course file
constexpr int k_OpticsVariantCount = 4;  // only variant 0 is drawn
constexpr int k_LightPointCount = 4;

// Light points by body family, variant and point: x, y, z in the car frame.
using OpticsTable = float[k_BodyFamilyCount][k_OpticsVariantCount][k_LightPointCount][3];
extern OpticsTable g_OpticsTable;

enum class WaypointType : int32_t {
  Plain = 0,  // a point of the path with neither checkpoint nor sign
  Checkpoint = 1,
  ArrowRight = 2,
  ArrowLeft = 3,
  CheckpointArrowRight = 4,
  CheckpointArrowLeft = 5
};

struct Waypoint {
  neV3 position;
  WaypointType type;
};

constexpr int k_MaxWaypoints = 1200;
extern Waypoint g_Waypoints[k_MaxWaypoints];
extern int32_t g_LastWaypoint;  // index of the course's last waypoint; -1: no course

// Fills the optics table from the file; a missing or short file leaves what it
// lacks as it was, and a value that is not finite becomes 0.
void LoadOpticsFile();
// Fills the design fields of the catalogue cars from the file, keeping the
// ratings; part and vinyl indices outside the shop's lists become 0 and
// unusable paint values black. Catalogue car n is model n whatever the file holds.
void LoadCarsFile();
// Loads the course of track 1..30. True when a usable course was read: at
// least two waypoints, every record the file announces (up to the 1,200 there
// is room for) present and every coordinate finite. Otherwise no course is
// left (g_LastWaypoint = -1), never the previous track's, and a race must not
// start on that track. A type outside WaypointType makes a plain waypoint.
bool LoadRaceWaypoints(int track);

// The three formats from bytes already read, for the loaders above and the
// fuzzers; they touch nothing but their arguments.
void DecodeOpticsTable(const std::vector<uint8_t>& bytes, OpticsTable& table);
void DecodeCarsTable(const std::vector<uint8_t>& bytes, CarConfig (&catalogue)[k_CarModelCount]);
// The course into waypoints and lastWaypoint; on false lastWaypoint is -1.
bool DecodeRaceWaypoints(const std::vector<uint8_t>& bytes, Waypoint (&waypoints)[k_MaxWaypoints],
                         int32_t& lastWaypoint);

// The byte counts the loaders read at most.
inline constexpr size_t k_OpticsFileBytes = sizeof(OpticsTable);
inline constexpr int k_CarsFileValues = 32;  // per catalogue car: 9 indices, 21 paint, 2 carried
inline constexpr size_t k_CarsFileBytes = size_t{k_CarModelCount} * k_CarsFileValues * 4;
inline constexpr size_t k_WaypointRecordBytes = 16;
inline constexpr size_t k_CourseFileBytes = 4 + size_t{k_MaxWaypoints} * k_WaypointRecordBytes;
