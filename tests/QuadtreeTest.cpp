// The world quadtree's layout, its frustum tests and the trackside object binning.
#include <gtest/gtest.h>

#include "core/MeshModel.h"
#include "render/Culling.h"
#include "render/Quadtree.h"

namespace {

const QuadNode* FindLeaf(const QuadNode& node, int32_t index) {
  if (node.isLeaf) return node.cellIndex == index ? &node : nullptr;
  for (const auto& c : node.child)
    if (const QuadNode* found = FindLeaf(*c, index)) return found;
  return nullptr;
}

void SetAcceptAll(float planes[6][4]) {
  for (int p = 0; p < 6; ++p) planes[p][0] = planes[p][1] = planes[p][2] = 0.0f, planes[p][3] = 1.0f;
}

}  // namespace

TEST(Quadtree, LeafCentres) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  struct Case {
    int32_t cell;
    float x, z;
  };
  const Case cases[] = {{0, -1453.125f, -1453.125f},
                        {1, -1453.125f, -1359.375f},
                        {2, -1359.375f, -1359.375f},
                        {3, -1359.375f, -1453.125f},
                        {1023, 1453.125f, -1453.125f}};
  for (const Case& c : cases) {
    const QuadNode* leaf = FindLeaf(root, c.cell);
    ASSERT_NE(leaf, nullptr) << c.cell;
    EXPECT_FLOAT_EQ(leaf->centre[0], c.x) << c.cell;
    EXPECT_FLOAT_EQ(leaf->centre[2], c.z) << c.cell;
    EXPECT_FLOAT_EQ(leaf->halfSize, 46.875f);
  }
}

// The writer places cells by CellIndexAt; the tree numbers them by walking.
// Every leaf must agree, or the file's cells land in the wrong squares.
TEST(Quadtree, GridNumberingMatchesTheTree) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  for (int32_t column = 0; column < k_WorldCellsPerSide; ++column)
    for (int32_t row = 0; row < k_WorldCellsPerSide; ++row) {
      const QuadNode* leaf = FindLeaf(root, CellIndexAt(column, row));
      ASSERT_NE(leaf, nullptr);
      EXPECT_FLOAT_EQ(leaf->centre[0], -k_WorldHalfSize + (column + 0.5f) * k_CellSize);
      EXPECT_FLOAT_EQ(leaf->centre[2], -k_WorldHalfSize + (row + 0.5f) * k_CellSize);
    }
}

TEST(Culling, PlanesThatAcceptEverythingListEveryCellInOrder) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  float planes[6][4];
  SetAcceptAll(planes);
  for (bool shadow : {false, true}) {
    CellList list;
    shadow ? root.CollectShadowCells(planes, &list) : root.CollectVisibleCells(planes, &list);
    ASSERT_EQ(list.count, 1024);
    for (int32_t i = 0; i < 1024; ++i) ASSERT_EQ(list.cellIndex[i], i);
  }
}

TEST(Culling, BoxOnAPlaneIsRejected) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  struct Case {
    float plane[4];
    bool visible;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, false},         // every corner gives exactly 0
      {{-1, 0, 0, -1500}, false},    // inside only left of x = -1500: touches the box's edge
      {{-1, 0, 0, -1499.5f}, true},  // reaches just into the box
      {{0, 1, 0, -250}, false},      // inside only above y = 250: touches the box's top
  };
  for (const Case& c : cases) {
    float planes[6][4];
    SetAcceptAll(planes);
    for (int i = 0; i < 4; ++i) planes[k_PlaneLeft][i] = c.plane[i];
    EXPECT_EQ(root.InViewFrustum(planes), c.visible) << c.plane[0] << " " << c.plane[3];
    EXPECT_EQ(root.InShadowFrustum(planes), c.visible);
  }
}

// The sun's near and far planes never cut the world, and its box reaches
// further down; the view box uses all six planes.
TEST(Culling, ShadowTestSkipsNearAndFar) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  struct Case {
    int32_t plane;
    float value[4];
    bool shadow;
  };
  const Case cases[] = {
      {k_PlaneRight, {1, 0, 0, -2000}, false}, {k_PlaneLeft, {-1, 0, 0, -2000}, false},
      {k_PlaneFar, {1, 0, 0, -2000}, true},    {k_PlaneNear, {0, 0, 1, -2000}, true},
      {k_PlaneBottom, {0, 1, 0, -300}, false}, {k_PlaneTop, {0, -1, 0, -30}, true},  // inside below y = -30
  };
  for (const Case& c : cases) {
    float planes[6][4];
    SetAcceptAll(planes);
    for (int i = 0; i < 4; ++i) planes[c.plane][i] = c.value[i];
    EXPECT_FALSE(root.InViewFrustum(planes)) << c.plane;
    EXPECT_EQ(root.InShadowFrustum(planes), c.shadow) << c.plane;
    CellList list;
    root.CollectVisibleCells(planes, &list);
    EXPECT_EQ(list.count, 0);
  }
}

// Only part of the world is listed, still in leaf order.
TEST(Culling, HalfSpaceListsOnlyItsCells) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  float planes[6][4];
  SetAcceptAll(planes);
  planes[k_PlaneRight][0] = -1.0f, planes[k_PlaneRight][3] = 0.0f;  // x < 0
  CellList list;
  root.CollectVisibleCells(planes, &list);
  ASSERT_EQ(list.count, 512);
  for (int32_t i = 0; i < 512; ++i) EXPECT_EQ(list.cellIndex[i], i);  // the -x half comes first
}

TEST(QuadtreeBinning, FootOnABorderIsListedOnBothSides) {
  QuadNode root;
  root.Init(k_QuadTreeDepth);
  auto cells = std::make_unique<WorldCell[]>(k_MaxWorldCells);
  for (int32_t i = 0; i < k_MaxWorldCells; ++i) {
    const QuadNode* leaf = FindLeaf(root, i);
    cells[i].centre[0] = leaf->centre[0], cells[i].centre[2] = leaf->centre[2];
    cells[i].halfSize = leaf->halfSize;
  }
  // Object 0 on x = 0, object 1 on the corner (0, 0), object 2 inside one cell.
  BinTracksideObjects({{0.0f, 10.0f}, {0.0f, 0.0f}, {20.0f, 30.0f}}, cells.get(), k_MaxWorldCells);
  auto listed = [&](int32_t column, int32_t row) {
    const WorldCell& cell = cells[CellIndexAt(column, row)];
    return std::vector<int32_t>(cell.objects.get(), cell.objects.get() + cell.objectCount);
  };
  EXPECT_EQ(listed(15, 16), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(listed(16, 16), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(listed(15, 15), (std::vector<int32_t>{1}));
  EXPECT_EQ(listed(16, 15), (std::vector<int32_t>{1}));
  EXPECT_EQ(listed(17, 16), (std::vector<int32_t>{}));
  EXPECT_EQ(cells[CellIndexAt(17, 16)].objects, nullptr);
}

// Objects are numbered across the groups in order; layout triangles past the
// placed objects stand for nothing and must not be listed.
TEST(QuadtreeBinning, OnlyPlacedObjectsAreBinned) {
  MeshData layout;
  layout.numVertices = 3;
  layout.vertices = std::make_unique<MeshVertex[]>(3);
  for (int i = 0; i < 3; ++i) layout.vertices[i].position[0] = 1.0f + 2.0f * i;  // x 1, 3, 5
  layout.numTriangles = 3;
  layout.triangles = std::make_unique<MeshTriangle[]>(3);
  for (int i = 0; i < 3; ++i) layout.triangles[i].vertexIndices[0] = 2 - i;
  // Group 0 holds triangle 2, group 1 triangles 0 and 1.
  layout.numGroups = 2;
  layout.groups = std::make_unique<MeshGroup[]>(2);
  const std::vector<int32_t> lists[2] = {{2}, {0, 1}};
  for (int g = 0; g < 2; ++g) {
    layout.groups[g].numTriangles = static_cast<int32_t>(lists[g].size());
    layout.groups[g].triangleIndices = std::make_unique<int32_t[]>(lists[g].size());
    std::copy(lists[g].begin(), lists[g].end(), layout.groups[g].triangleIndices.get());
  }
  struct Case {
    int32_t objectCount;
    size_t feet;
  };
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{1000, 3}}) {
    std::vector<ObjectFoot> feet = LayoutObjectFeet(layout, c.objectCount);
    ASSERT_EQ(feet.size(), c.feet) << c.objectCount;
    const float expectX[] = {1, 5, 3};  // triangle 2, then 0, then 1
    for (size_t i = 0; i < feet.size(); ++i) EXPECT_EQ(feet[i].x, expectX[i]);
  }
}
