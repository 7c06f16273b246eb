// The race world's quadtree: the square from -1500 to +1500 in x and z split
// five levels deep into 1024 leaf cells. Each cell holds the world triangles
// that lie in it (already in world space, grouped per world model and group)
// and the trackside objects standing in it, so the renderer streams only the
// cells that the culling lists.
//
// Threads: the worker builds and destroys the tree inside loading jobs and
// culls it inside the race tick; the main thread reads the cells while it
// draws a race frame. The load-state handshake keeps building and destruction
// apart from drawing; during a race only WorldCell::distSq changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/WorldModels.h"

struct MeshData;

inline constexpr int32_t k_QuadTreeDepth = 5;
inline constexpr int32_t k_MaxWorldCells = 1024;  // 4 to the power of the depth
inline constexpr int32_t k_WorldCellsPerSide = 32;
inline constexpr float k_WorldHalfSize = 1500.0f;
inline constexpr float k_CellSize = 2.0f * k_WorldHalfSize / k_WorldCellsPerSide;  // 93.75
inline constexpr float k_CellHalfSize = k_CellSize / 2.0f;                         // 46.875
static_assert(k_WorldCellsPerSide * k_WorldCellsPerSide == k_MaxWorldCells);

// The leaf number of the cell in grid column `column` (x) and row `row` (z),
// both counted from the -1500 edge. The tree numbers its leaves depth first
// with the children of a node in the order (-x,-z), (-x,+z), (+x,+z), (+x,-z),
// so each level contributes one base-4 digit.
constexpr int32_t CellIndexAt(int32_t column, int32_t row) {
  int32_t index = 0;
  for (int32_t level = k_QuadTreeDepth - 1; level >= 0; --level) {
    int32_t xHigh = (column >> level) & 1, zHigh = (row >> level) & 1;
    int32_t child = xHigh ? (zHigh ? 2 : 3) : (zHigh ? 1 : 0);
    index = index * 4 + child;
  }
  return index;
}

// One world triangle in world coordinates, as the renderer sends it to GL.
struct CellTriangle {
  float normal[3][3];  // per corner
  float s[3];
  float t[3];
  float position[3][3];
};

// The triangles of one group of one world model that lie in a cell.
struct CellMeshList {
  std::unique_ptr<CellTriangle[]> triangles;  // null when count is 0
  int32_t count = 0;
};

struct WorldCell {
  std::unique_ptr<int32_t[]> objects;  // trackside object indices; null when none
  int32_t objectCount = 0;
  // Per world model, one list per group of that model (meshCount[m] of them).
  std::unique_ptr<CellMeshList[]> mesh[k_WorldModelCount];
  int32_t meshCount[k_WorldModelCount] = {};
  float centre[3] = {};
  float halfSize = 0.0f;
  // Squared horizontal distance from the render eye to the centre: the tick
  // writes it for the cells it lists, the drawing reads it (relaxed).
  std::atomic<float> distSq{0.0f};
};

// Cell numbers in leaf order; each leaf is listed at most once, so 1024 entries
// always suffice.
struct CellList {
  int32_t cellIndex[k_MaxWorldCells];
  int32_t count = 0;
};

class QuadNode {
 public:
  // Makes this node the root of a tree `depth` levels deep over the world
  // square and numbers its leaves 0 .. 4^depth - 1.
  void Init(int32_t depth);

  // Append the numbers of the leaves whose boxes pass the planes (a x + b y +
  // c z + d > 0 inside, in the order right, left, far, near, bottom, top).
  // The caller sets out->count to 0 first. The shadow test skips the near and
  // far planes and reaches further down, as shadows fall from above.
  void CollectVisibleCells(const float planes[6][4], CellList* out) const;
  void CollectShadowCells(const float planes[6][4], CellList* out) const;
  bool InViewFrustum(const float planes[6][4]) const;
  bool InShadowFrustum(const float planes[6][4]) const;

  std::unique_ptr<QuadNode> child[4];  // null in a leaf
  float centre[3] = {};                // y is 0 for every node
  float halfSize = 0.0f;
  int32_t cellIndex = 0;  // leaf number; 0 in inner nodes
  bool isLeaf = false;

 private:
  void Build(int32_t depth);
  void NumberLeaves(int32_t& lastIndex);
};

// Worker thread only (loading jobs), except where the race frame reads them.
extern QuadNode* g_QuadTreeRoot;  // null while no race world is loaded: the world is not drawn
extern WorldCell* g_WorldCells;   // g_WorldCellCount cells while the root is set
extern int32_t g_QuadTreeDepth;
extern int32_t g_WorldCellCount;
extern int32_t g_LastCellIndex;  // the last cell number the quadtree file holds

// The foot of a trackside object: corner 0 of its layout triangle.
struct ObjectFoot {
  float x, z;
};

// The feet of the first `objectCount` layout triangles (groups in order, each
// group's triangles in order): only those became trackside objects.
std::vector<ObjectFoot> LayoutObjectFeet(const MeshData& layout, int32_t objectCount);

// Lists object r in every cell whose square holds its foot, borders included,
// so a foot on a border is listed on both sides.
void BinTracksideObjects(const std::vector<ObjectFoot>& feet, WorldCell* cells, int32_t cellCount);

// Builds the tree and the cells from the quadtree file's bytes, the group
// count of each world model and the object feet. A file that does not match
// leaves no tree at all (false): the world then stays undrawn.
bool BuildWorldQuadtreeFrom(const std::vector<uint8_t>& file, const int32_t groupCounts[k_WorldModelCount],
                            const std::vector<ObjectFoot>& feet);

// The loading job's entry: the quadtree file of the loaded world models and
// the placed trackside objects.
bool BuildWorldQuadtree();
void DestroyWorldQuadtree();
