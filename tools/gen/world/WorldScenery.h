// Dressing of the industrial area: what stands in each lot, the street lamps,
// the fences and walls along the roads, the trees and the country around the
// site, and the near detail (pallets, blocks, weeds) drawn only close by.
// Everything solid a car can reach (buildings, containers, tanks, walls,
// fences, blocks; not trees, weeds, pallets or thin poles) also goes into the
// collision model's upright faces, matching what is drawn. What is solid
// keeps back from the streets, out of reach of the cars that run wide over
// the pavements.
// Any job's thread; nothing here is shared between jobs.
#pragma once

#include "tools/gen/world/WorldMesh.h"

struct WorldLayers {
  WorldMeshBuilder& map;         // buildings and ground
  WorldMeshBuilder& seeThrough;  // trees, fences
  WorldMeshBuilder& nearMap;     // near detail, map materials
  WorldMeshBuilder& nearSee;     // near detail, see-through materials
  WorldMeshBuilder& solid;       // the collision model, for what a car cannot pass through
};

void BuildScenery(const WorldLayers& layers);
