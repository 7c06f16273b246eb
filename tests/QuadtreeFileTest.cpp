// The quadtree file from writer to reader, and the reader's guard against
// files that do not match the loaded world.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "render/Quadtree.h"
#include "render/QuadtreeFile.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/QuadtreeWriter.h"

namespace {

struct TreeGuard {
  ~TreeGuard() { DestroyWorldQuadtree(); }
};

void AddTriangle(Ms3dModelOut& model, size_t group, std::array<std::array<float, 3>, 3> corners, float t0) {
  uint16_t first = static_cast<uint16_t>(model.vertices.size());
  Ms3dTriangleOut tri;
  for (int k = 0; k < 3; ++k) {
    model.vertices.push_back({corners[k]});
    tri.vertexIndices[k] = static_cast<uint16_t>(first + k);
    tri.normals[k] = {0, 1, 0};
    tri.s[k] = 0.5f;
    tri.t[k] = t0;
  }
  if (model.groups.size() <= group) model.groups.resize(group + 1);
  model.groups[group].triangleIndices.push_back(static_cast<uint16_t>(model.triangles.size()));
  model.triangles.push_back(tri);
}

double Area(const CellTriangle& t) {
  double u[3], v[3];
  for (int i = 0; i < 3; ++i)
    u[i] = t.position[1][i] - t.position[0][i], v[i] = t.position[2][i] - t.position[0][i];
  double x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
  return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// A small world: a road triangle across four cells, a wall standing on a cell
// border, and a second model with two groups (one empty).
struct SmallWorld {
  Ms3dModelOut road, map, empty;
  SmallWorld() {
    AddTriangle(road, 0, {{{-50, 0, -50}, {50, 0, -50}, {-50, 0, 50}}}, 0.25f);
    AddTriangle(road, 0, {{{0, 0, 10}, {0, 0, 40}, {0, 5, 20}}}, 0.25f);  // a wall on x = 0
    AddTriangle(map, 1, {{{1000, 2, 1000}, {1010, 2, 1000}, {1000, 2, 1010}}}, 0.0f);
  }
  WorldMeshes Meshes() const { return {&road, &map, &empty, nullptr, &empty}; }
  const int32_t groups[5] = {1, 2, 0, 0, 0};
};

}  // namespace

TEST(QuadtreeFile, WriterAndReaderRoundTrip) {
  SmallWorld world;
  TreeGuard guard;
  ASSERT_TRUE(BuildWorldQuadtreeFrom(EncodeQuadtree(world.Meshes()), world.groups, {}));
  ASSERT_NE(g_QuadTreeRoot, nullptr);
  EXPECT_EQ(g_LastCellIndex, 1023);
  double roadArea = 0.0, wallArea = 0.0;
  int wallCells = 0;
  for (int32_t c = 0; c < k_MaxWorldCells; ++c) {
    const WorldCell& cell = g_WorldCells[c];
    ASSERT_EQ(cell.meshCount[0], 1);
    ASSERT_EQ(cell.meshCount[1], 2);
    EXPECT_EQ(cell.mesh[2], nullptr);
    EXPECT_EQ(cell.mesh[1][0].count, 0);
    EXPECT_EQ(cell.mesh[1][0].triangles, nullptr);
    const CellMeshList& list = cell.mesh[0][0];
    for (int32_t i = 0; i < list.count; ++i) {
      const CellTriangle& t = list.triangles[i];
      bool wall = t.position[0][0] == 0 && t.position[1][0] == 0 && t.position[2][0] == 0;
      (wall ? wallArea : roadArea) += Area(t);
      wallCells += wall;
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(t.position[k][0], cell.centre[0] - cell.halfSize);
        EXPECT_LE(t.position[k][0], cell.centre[0] + cell.halfSize);
        EXPECT_GE(t.position[k][2], cell.centre[2] - cell.halfSize);
        EXPECT_LE(t.position[k][2], cell.centre[2] + cell.halfSize);
        EXPECT_FLOAT_EQ(t.t[k], 0.75f);  // as the model reader keeps it
        EXPECT_FLOAT_EQ(t.normal[k][1], 1.0f);
      }
    }
  }
  EXPECT_NEAR(roadArea, 5000.0, 1e-2);
  EXPECT_NEAR(wallArea, 75.0, 1e-3);
  EXPECT_EQ(wallCells, 1);  // a border wall is written once, on its + side
  EXPECT_EQ(g_WorldCells[CellIndexAt(16, 16)].mesh[0][0].count, 1);  // only the wall
  const WorldCell& far = g_WorldCells[CellIndexAt(26, 26)];          // x, z 937.5 .. 1031.25
  ASSERT_EQ(far.mesh[1][1].count, 1);
  EXPECT_FLOAT_EQ(far.mesh[1][1].triangles[0].position[1][0], 1010.0f);
}

TEST(QuadtreeFile, FewerCellsStillGiveEveryCellItsLists) {
  SmallWorld world;
  std::vector<uint8_t> file = EncodeQuadtree(world.Meshes());
  int32_t last = 0;  // the file now announces cell 0 only
  std::memcpy(file.data(), &last, 4);
  TreeGuard guard;
  ASSERT_TRUE(BuildWorldQuadtreeFrom(file, world.groups, {}));
  EXPECT_EQ(g_LastCellIndex, 0);
  const WorldCell& cell = g_WorldCells[1023];
  ASSERT_NE(cell.mesh[1], nullptr);
  EXPECT_EQ(cell.mesh[1][1].count, 0);
  EXPECT_FLOAT_EQ(cell.centre[0], 1453.125f);  // the leaf's own square
  EXPECT_EQ(g_WorldCells[CellIndexAt(16, 16)].mesh[0][0].count, 0);
}

TEST(QuadtreeFile, FilesThatDoNotMatchAreRejected) {
  SmallWorld world;
  const std::vector<uint8_t> good = EncodeQuadtree(world.Meshes());
  auto withI32 = [&](size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
  };
  const size_t firstG = 4 + 16;  // cell 0's count of lists of model 0
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"last index 1024", withI32(0, 1024)},
      {"last index -2", withI32(0, -2)},
      {"group count mismatch", withI32(firstG, 2)},
      {"negative triangle count", withI32(firstG + 4, -1)},
      {"huge triangle count", withI32(firstG + 4, INT_MAX)},
      {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 3)},
      {"cut in a cell", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
      {"cut in the last cell", std::vector<uint8_t>(good.begin(), good.end() - 1)},
  };
  for (Case& c : cases) {
    TreeGuard guard;
    EXPECT_FALSE(BuildWorldQuadtreeFrom(c.bytes, world.groups, {{0, 0}})) << c.name;
    EXPECT_EQ(g_QuadTreeRoot, nullptr) << c.name;
    EXPECT_EQ(g_WorldCells, nullptr) << c.name;
  }
  // A world whose model has a different group count than the file.
  const int32_t otherGroups[5] = {1, 3, 0, 0, 0};
  EXPECT_FALSE(BuildWorldQuadtreeFrom(good, otherGroups, {}));
}

TEST(QuadtreeFile, WriteQuadtreeMakesTheFile) {
  SmallWorld world;
  TempFolder folder;
  ASSERT_TRUE(WriteQuadtree(folder.File("world/models/qt.qt"), world.Meshes()));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadQuadtreeFileBytes(folder.File("world/models/qt.qt"), bytes));
  EXPECT_EQ(bytes, EncodeQuadtree(world.Meshes()));
}

// Cut anywhere, in the first cells or inside the last cell's triangles, the
// file is refused; only the whole file loads.
TEST(QuadtreeFile, EveryCutIsRejected) {
  SmallWorld world;
  AddTriangle(world.road, 0, {{{1410, 0, -1490}, {1490, 0, -1490}, {1410, 0, -1410}}}, 0.0f);  // cell 1023
  AddTriangle(world.map, 1, {{{1420, 0, -1480}, {1480, 0, -1480}, {1420, 0, -1420}}}, 0.0f);
  const std::vector<uint8_t> good = EncodeQuadtree(world.Meshes());
  TreeGuard guard;
  ASSERT_TRUE(BuildWorldQuadtreeFrom(good, world.groups, {}));
  ASSERT_EQ(g_WorldCells[1023].mesh[1][1].count, 1);
  std::vector<size_t> cuts;
  for (size_t n = 0; n < 400; ++n) cuts.push_back(n);
  for (size_t n = good.size() - 600; n < good.size(); ++n) cuts.push_back(n);
  for (size_t n : cuts) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_FALSE(BuildWorldQuadtreeFrom(cut, world.groups, {})) << n;
    ASSERT_EQ(g_QuadTreeRoot, nullptr);
  }
}

// The file's boxes steer the culling and the object binning, and its
// triangles go to GL as they are: any value the game keeps that is not finite
// refuses the whole file; the unused a and b vectors are not looked at.
TEST(QuadtreeFile, NonFiniteValuesAreRejected) {
  SmallWorld world;
  AddTriangle(world.road, 0, {{{-1490, 0, -1490}, {-1410, 0, -1490}, {-1490, 0, -1410}}}, 0.0f);  // cell 0
  const std::vector<uint8_t> good = EncodeQuadtree(world.Meshes());
  const size_t cell = 4, corner = cell + 16 + 8;  // cell 0's record; its first triangle's corner 0
  const float nan = std::nanf(""), inf = INFINITY;
  const struct {
    const char* name;
    size_t offset;
    float value;
    bool loads;
  } cases[] = {
      {"centre x NaN", cell, nan, false},          {"centre z infinite", cell + 8, -inf, false},
      {"half-size NaN", cell + 12, nan, false},    {"normal NaN", corner, nan, false},
      {"s infinite", corner + 4 * 9, inf, false},  {"t NaN", corner + 4 * 10, nan, false},
      {"position NaN", corner + 4 * 13, nan, false}, {"unused a NaN", corner + 4 * 3, nan, true},
      {"unused b infinite", corner + 4 * 8, inf, true},
  };
  int32_t count = 0;
  std::memcpy(&count, good.data() + cell + 16 + 4, 4);
  ASSERT_EQ(count, 1) << "cell 0 holds the added triangle";
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = good;
    std::memcpy(bytes.data() + c.offset, &c.value, 4);
    TreeGuard guard;
    EXPECT_EQ(BuildWorldQuadtreeFrom(bytes, world.groups, {}), c.loads) << c.name;
    EXPECT_EQ(g_QuadTreeRoot != nullptr, c.loads) << c.name;
  }
}

// A file above the cap is refused before anything is allocated for it.
TEST(QuadtreeFile, FileAboveTheCapIsNotRead) {
  TempFolder folder;
  const std::string path = folder.File("qt.qt");
  std::ofstream(path, std::ios::binary).put('\0');
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadQuadtreeFileBytes(path, bytes));
  std::filesystem::resize_file(path, k_MaxQuadtreeFileBytes + 1);  // sparse: nothing is written
  EXPECT_FALSE(ReadQuadtreeFileBytes(path, bytes));
  EXPECT_TRUE(bytes.empty());
}
