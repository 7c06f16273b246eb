// The garage showroom behind the menus: an open-topped hall round a turntable,
// its floor at the wheels' contact height. Any job's thread; nothing here is
// shared between jobs.
#pragma once

#include <string>

#include "tools/datawrite/Ms3dWriter.h"

// Wheels of the garage pose stand with their hubs 0.49 above this height
// (minus their lift, which their larger radius makes up).
inline constexpr float k_GarageFloorY = -0.98f;
inline constexpr float k_GarageHalfSize = 20.0f;  // the hall's inner walls, from the turntable's centre
inline constexpr float k_GarageWallHeight = 5.5f;
inline constexpr float k_TurntableRadius = 4.5f;

struct GarageModels {
  Ms3dModelOut hall;          // garage.sbm: walls, columns, doors, props (drawn plain)
  Ms3dModelOut turntable;     // special.sbm: the turntable (bump-drawn)
  Ms3dModelOut floor;         // ground.sbm
  Ms3dModelOut transparency;  // transparency.sbm: mesh cages and wall-top trusses (alpha-tested)
};
GarageModels BuildGarageModels();

// The textures the garage models name, written into the garage folder.
bool WriteGarageTextures(const std::string& folder);
