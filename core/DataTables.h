// The game's headerless data tables: the cars' light points ("optica.ini"),
// the catalogue cars' designs ("cars.ini") and the waypoint course of a track
// ("world/races/N.ai"), all under base/ of the working directory.
// The optics are read by the main thread before the worker exists, the cars
// by the worker's initial load, a course by the worker's race load or by the
// main thread's track preview while the loader is idle.
#pragma once

#include <cstdint>

#include "core/CarConfig.h"
#include "physics/neMath.h"

constexpr int k_TrackCount = 30;  // tracks 1..30, each with its course file
constexpr int k_OpticsVariantCount = 4;  // only variant 0 is drawn
constexpr int k_LightPointCount = 4;

// Light points by body family, variant and point: x, y, z in the car frame.
extern float g_OpticsTable[k_BodyFamilyCount][k_OpticsVariantCount][k_LightPointCount][3];

enum class WaypointType : int32_t {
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
// lacks as it was.
void LoadOpticsFile();
// Fills the design fields of the catalogue cars from the file, keeping the
// ratings; part and vinyl indices outside the shop's lists become 0 and
// unusable paint values black. Catalogue car n is model n whatever the file holds.
void LoadCarsFile();
// Loads the course of track 1..30. True when a usable course was read: at
// least two waypoints, every record the file announces (up to the 1,200 there
// is room for) present and every coordinate finite. Otherwise no course is
// left (g_LastWaypoint = -1), never the previous track's, and a race must not
// start on that track.
bool LoadRaceWaypoints(int track);
