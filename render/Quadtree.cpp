/*
 * Builds the quadtree over the square world and the array of cells that its leaves refer to by
 * number. The tree is split and numbered first, each cell is placed on its leaf's square, the file
 * then fills the cells, and the trackside objects are sorted into them last. The globals take over
 * the new tree and cells only when the file has been read; a failed build leaves none.
 * DestroyWorldQuadtree frees both, and each build begins by dropping the earlier ones.
 */
#include "render/Quadtree.h"

#include "core/MeshModel.h"
#include "core/WorldModels.h"
#include "render/QuadtreeFile.h"
#include "simulation/TracksideObjects.h"

QuadNode* g_QuadTreeRoot = nullptr;
WorldCell* g_WorldCells = nullptr;
int32_t g_QuadTreeDepth = k_QuadTreeDepth;
int32_t g_WorldCellCount = k_MaxWorldCells;
// -1 while no cells are loaded; otherwise the last index reported by the file reader.
int32_t g_LastCellIndex = -1;

// The root is centred on the origin. Counting starts from -1 so that the first leaf gets 0; a
// depth of 2 would give 16 leaves, 0 to 15.
void QuadNode::Init(int32_t depth) {
  centre[0] = centre[1] = centre[2] = 0.0f;
  halfSize = k_WorldHalfSize;
  Build(depth);
  int32_t lastIndex = -1;
  NumberLeaves(lastIndex);
}

// The node's centre and halfSize must be set before the call, because the children are derived
// from them.
void QuadNode::Build(int32_t depth) {
  isLeaf = depth == 0;
  if (isLeaf) return;
  // This order also decides the leaf numbers, and with them which cell a leaf refers to.
  static constexpr float k_ChildSide[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // x, z
  // Both the children's half-size and their offset from the centre: a half-size of 100 gives
  // children of half-size 50 centred 50 away on x and z. The height is passed on unchanged.
  float quarter = halfSize / 2.0f;
  for (int i = 0; i < 4; ++i) {
    child[i] = std::make_unique<QuadNode>();
    QuadNode& c = *child[i];
    c.centre[0] = centre[0] + k_ChildSide[i][0] * quarter;
    c.centre[1] = centre[1];
    c.centre[2] = centre[2] + k_ChildSide[i][1] * quarter;
    c.halfSize = quarter;
    c.Build(depth - 1);
  }
}

// Depth first, in child order, so the leaves below one node have consecutive numbers. Only leaves
// get a cellIndex here.
void QuadNode::NumberLeaves(int32_t& lastIndex) {
  if (isLeaf) {
    cellIndex = ++lastIndex;
    return;
  }
  for (auto& c : child) c->NumberLeaves(lastIndex);
}

// Each triangle of the layout stands for one object, and its first vertex gives the foot. Objects
// are numbered through the groups in turn: after a group of 3 triangles, the next group starts
// with object 3.
std::vector<ObjectFoot> LayoutObjectFeet(const MeshData& layout, int32_t objectCount) {
  std::vector<ObjectFoot> feet;
  for (int32_t g = 0; g < layout.numGroups; ++g) {
    const MeshGroup& group = layout.groups[g];
    for (int32_t i = 0; i < group.numTriangles; ++i) {
      // Triangles beyond the placed objects are ignored; with fewer triangles than objects the
      // list is simply shorter.
      if (static_cast<int32_t>(feet.size()) >= objectCount) return feet;
      int32_t triangle = group.triangleIndices[i];
      int32_t vertex = (triangle >= 0 && triangle < layout.numTriangles)
                           ? layout.triangles[triangle].vertexIndices[0]
                           : -1;
      // An index the model does not hold still counts, so the numbers of
      // the later objects stay in step with the placed objects; its foot is
      // put where no cell reaches.
      if (vertex >= 0 && vertex < layout.numVertices)
        feet.push_back({layout.vertices[vertex].position[0], layout.vertices[vertex].position[2]});
      else
        feet.push_back({2.0f * k_WorldHalfSize + k_CellSize, 2.0f * k_WorldHalfSize + k_CellSize});
    }
  }
  return feet;
}

// Uses the cells' centres and half-sizes, so they must be final by now. An object's number is its
// position in feet.
void BinTracksideObjects(const std::vector<ObjectFoot>& feet, WorldCell* cells, int32_t cellCount) {
  // Both edges count as inside, so a foot exactly on a border is listed in each cell that shares
  // it, up to four at a corner. Height is ignored.
  auto inCell = [](const WorldCell& cell, const ObjectFoot& foot) {
    float h = cell.halfSize;
    return cell.centre[0] - h <= foot.x && foot.x <= cell.centre[0] + h && cell.centre[2] - h <= foot.z &&
           foot.z <= cell.centre[2] + h;
  };
  for (int32_t i = 0; i < cellCount; ++i) {
    WorldCell& cell = cells[i];
    int32_t count = 0;
    // A first pass counts so that the list can be allocated at its exact size; the second must use
    // the same test, or it would write past the end.
    for (const ObjectFoot& foot : feet) count += inCell(cell, foot);
    cell.objects.reset(count ? new int32_t[count] : nullptr);
    cell.objectCount = count;
    int32_t n = 0;
    for (int32_t r = 0; r < static_cast<int32_t>(feet.size()); ++r)
      if (inCell(cell, feet[r])) cell.objects[n++] = r;
  }
}

namespace {

// Every cell starts at its own leaf's square.
void PlaceCells(const QuadNode& node, WorldCell* cells) {
  if (!node.isLeaf) {
    for (const auto& c : node.child) PlaceCells(*c, cells);
    return;
  }
  // The array must have room for every leaf, 4 to the power of the tree's depth.
  WorldCell& cell = cells[node.cellIndex];
  cell.centre[0] = node.centre[0];
  cell.centre[1] = node.centre[1];
  cell.centre[2] = node.centre[2];
  cell.halfSize = node.halfSize;
}

}  // namespace

bool BuildWorldQuadtreeFrom(const std::vector<uint8_t>& file, const int32_t groupCounts[k_WorldModelCount],
                            const std::vector<ObjectFoot>& feet) {
  // The old tree goes first, so a file that fails to read leaves no tree rather than a stale one.
  DestroyWorldQuadtree();
  g_QuadTreeDepth = k_QuadTreeDepth;
  g_WorldCellCount = k_MaxWorldCells;
  auto root = std::make_unique<QuadNode>();
  root->Init(g_QuadTreeDepth);
  auto cells = std::make_unique<WorldCell[]>(g_WorldCellCount);
  PlaceCells(*root, cells.get());
  GiveCellsEmptyLists(groupCounts, cells.get(), g_WorldCellCount);
  int32_t lastIndex = -1;
  if (!ReadQuadtreeCells(file.data(), file.size(), groupCounts, cells.get(), g_WorldCellCount, &lastIndex))
    return false;  // everything read so far goes with the unique pointers
  g_LastCellIndex = lastIndex;
  BinTracksideObjects(feet, cells.get(), g_WorldCellCount);
  // From here the globals own the memory, and DestroyWorldQuadtree has to free it.
  g_WorldCells = cells.release();
  g_QuadTreeRoot = root.release();
  return true;
}

bool BuildWorldQuadtree() {
  int32_t groupCounts[k_WorldModelCount] = {};
  // A model that is not loaded counts as having no groups.
  for (int32_t m = 0; m < k_WorldModelCount; ++m)
    groupCounts[m] = g_WorldModels[m] ? g_WorldModels[m]->numGroups : 0;
  std::vector<ObjectFoot> feet;
  // The object count must be set before this runs; without a layout model the cells get no
  // objects.
  if (g_ObjectLayoutModel) feet = LayoutObjectFeet(*g_ObjectLayoutModel, g_TracksideObjectCount);
  std::vector<uint8_t> file;
  if (!ReadQuadtreeFileBytes(k_QuadtreeFilePath, file)) {
    // Drops the old tree here too, so every failure ends in the same empty state.
    DestroyWorldQuadtree();
    return false;
  }
  return BuildWorldQuadtreeFrom(file, groupCounts, feet);
}

// May be called repeatedly or with nothing built, since deleting null does nothing. Deleting the
// root frees the whole tree through the child pointers; pointers into the cells are invalid
// afterwards.
void DestroyWorldQuadtree() {
  delete[] g_WorldCells;
  g_WorldCells = nullptr;
  delete g_QuadTreeRoot;
  g_QuadTreeRoot = nullptr;
  g_LastCellIndex = -1;
}
