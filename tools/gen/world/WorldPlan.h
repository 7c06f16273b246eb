// The plan of the industrial area that every layer, course and object layout is
// built from: a grid of roads inside the minimap window (the street plan built
// on it, with its curves and links, is tools/gen/world/RoadNetwork.h), the
// blocks between them (some joined into larger lots, which drops the road
// between them), and the terrain: level over the site but for four ramps
// across it that lift whole districts (up to 7 high, grades up to 7.5 in
// 100, half-way between the junctions), rolling country beyond it. Any job's thread; nothing here is
// shared between jobs.
#pragma once

#include <array>
#include <vector>

#include "tools/gen/world/WorldMesh.h"

constexpr float k_WorldHalfExtent = 1500.0f;
constexpr float k_QuadCellSize = 93.75f;    // the quadtree's leaf cells
constexpr float k_TerrainStep = 46.875f;    // terrain knots: half a cell, aligned with the cells
constexpr float k_RoadHalfWidth = 7.0f;     // roads 14 wide
constexpr float k_KerbOuter = 8.0f;         // kerbs from 7 to 8 off the centre line
constexpr float k_PavementOuter = 12.0f;    // then a pavement to 12
constexpr float k_CornerRadius = 20.0f;     // the driving line's turn through a junction
constexpr float k_RoadSurfaceLift = 0.03f;  // drawn road over the ground
constexpr float k_WaypointLift = 0.8f;

constexpr int k_RoadLinesX = 7;  // roads running along z, at these x
constexpr int k_RoadLinesZ = 7;  // roads running along x, at these z
constexpr int k_BlocksX = k_RoadLinesX - 1;
constexpr int k_BlocksZ = k_RoadLinesZ - 1;
extern const std::array<float, k_RoadLinesX> k_RoadX;
extern const std::array<float, k_RoadLinesZ> k_RoadZ;

// What fills a lot.
enum class LotKind { Warehouses, ContainerYard, TankFarm, Sheds, Park, Depot, Count };

struct Lot {
  LotKind kind;
  float minX, minZ, maxX, maxZ;  // inside the pavements
};

// Block (bx, bz) lies between roads bx and bx + 1 along x, bz and bz + 1 along z.
int LotOfBlock(int bx, int bz);  // index into Lots()
const std::vector<Lot>& Lots();

// Road from node (i, j) to (i + 1, j), along x at z = k_RoadZ[j].
bool HasRoadAlongX(int i, int j);
// Road from node (i, j) to (i, j + 1), along z at x = k_RoadX[i].
bool HasRoadAlongZ(int i, int j);
inline GenVec NodePosition(int i, int j) { return {k_RoadX[i], 0, k_RoadZ[j]}; }

// Terrain height: linear over each of the two triangles of every quad of the
// terrain grid (split from its low-x, low-z corner to the opposite one), so
// the terrain mesh holds it exactly.
float TerrainHeight(float x, float z);
// True when the terrain is level over the rectangle.
bool TerrainLevel(float minX, float minZ, float maxX, float maxZ);
inline GenVec OnTerrain(float x, float z, float lift = 0.0f) { return {x, TerrainHeight(x, z) + lift, z}; }

// The world-wide knots of the terrain grid between a and b (both ends
// included), so strips laid along x or z follow the terrain exactly.
std::vector<float> KnotsBetween(float a, float b);

// A small deterministic random source, the same on every machine.
class WorldRandom {
 public:
  explicit WorldRandom(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }  // 0 .. 1
  float Range(float a, float b) { return a + (b - a) * Unit(); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};
