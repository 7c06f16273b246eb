// Trackside object layouts, one per course: barriers across the side roads the
// course passes, piles and stacks on the outside of its turns, and signs,
// billboards, crates and drums along its straights, never on the start grid and
// only on level ground. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <vector>

#include "tools/datawrite/Ms3dWriter.h"
#include "tools/gen/world/CoursePlan.h"

constexpr int k_ObjectTypesUsed = 24;  // types 0..23 have parts
constexpr int k_MaxLayoutObjects = 1000;

struct PlacedObject {
  int type;
  GenVec foot;    // on the terrain, off every cell border
  float yaw;  // heading of the object's +x
};

std::vector<PlacedObject> LayoutFor(const Course& course, int courseIndex);
// The layout model: group = object type, one triangle per object, corner 0
// the foot, edge 0 -> 1 horizontal along the object's +x.
Ms3dModelOut LayoutModel(const std::vector<PlacedObject>& objects);
