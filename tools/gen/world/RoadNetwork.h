// The street plan of the industrial area: the grid of roads with some of its
// corners opened into sweeping curves, chicanes on a few of its straights, and
// link roads through the blocks (curves, S-bends, diagonals) that meet the
// grid at T-junctions. Every road leaves and enters its junctions along the
// grid's axes with a straight at least 25 long, so the driving line can round
// every junction and every junction is the grid's square patch. Any job's
// thread; built once, read only after.
#pragma once

#include <vector>

#include "tools/gen/world/PathPieces.h"

// A junction's arms: 0 toward +x, 1 toward -x, 2 toward +z, 3 toward -z.
constexpr int k_ArmCount = 4;
GenVec ArmDirection(int arm);
int ArmOf(GenVec direction);  // the arm a horizontal axis direction leaves by

struct RoadNode {
  GenVec position;
  bool arms[k_ArmCount] = {};
};

enum class RoadKind { Grid, Chicane, Link };

struct Road {
  int from, to;  // nodes; the road leaves `from` and enters `to`
  std::vector<PathPiece> pieces;
  float length;
  RoadKind kind;
  const char* name;  // what drivers call a road that is not plain grid; null on the grid
};

const std::vector<RoadNode>& RoadNodes();
const std::vector<Road>& Roads();

// True when nothing of the footprint comes within the pavements' edge plus
// `margin` of a road's centre line: scenery kept off the streets.
bool ClearOfRoads(float minX, float minZ, float maxX, float maxZ, float margin);
// The distance from the point (heights ignored) to the nearest road centre line.
float DistanceToRoads(GenVec p);
