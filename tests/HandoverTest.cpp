// The race tick's hand-over: cell lists by count, body transforms as drawing
// matrices, the copy into the render copies, and whole ticks on a world with
// only a quadtree, or with nothing loaded at all.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/FrameTimer.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "simulation/Awards.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "simulation/RacePhysics.h"
#include "simulation/SimulationTick.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/PhysicsScene.h"

namespace {

TEST(CullingHandover, ACellListCopiesOnlyItsCountedEntries) {
  CellList from, to;
  for (int32_t& index : from.cellIndex) index = 999;
  from.cellIndex[0] = 4, from.cellIndex[1] = 17, from.cellIndex[2] = 1023, from.count = 3;
  for (int32_t& index : to.cellIndex) index = -7;
  to.count = 50;
  CopyCellList(from, to);
  EXPECT_EQ(to.count, 3);
  EXPECT_EQ(to.cellIndex[0], 4);
  EXPECT_EQ(to.cellIndex[1], 17);
  EXPECT_EQ(to.cellIndex[2], 1023);
  for (int i = 3; i < k_MaxWorldCells; ++i) ASSERT_EQ(to.cellIndex[i], -7) << i;
}

TEST(Handover, ABodyTransformBecomesAColumnMajorMatrix) {
  neT3 t;
  // Body axes: x along world (0, 0, -1), y along world (1, 0, 0), z along (0, -1, 0).
  t.rot.M[0].Set(0, 0, -1);
  t.rot.M[1].Set(1, 0, 0);
  t.rot.M[2].Set(0, -1, 0);
  t.pos.Set(5, 6, 7);
  Matrix4 m = BodyMatrix(t);
  const float expected[16] = {0, 0, -1, 0, 1, 0, 0, 0, 0, -1, 0, 0, 5, 6, 7, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], expected[i]) << i;
  Vector3 p = m.TransformPoint(1, 0, 0);  // one unit along the body's x
  EXPECT_FLOAT_EQ(p.x, 5.0f);
  EXPECT_FLOAT_EQ(p.z, 6.0f);
}

// The first tick reads the render copies before any frame has written them:
// the race start fills them from the grid, not from the garage or an earlier race.
TEST(Handover, TheRaceStartPrimesTheRenderCopiesFromTheGrid) {
  PhysicsScene scene;
  g_Cars[0].body = scene.AddBox(neV3(-10, 1, 3), neV3(2, 1, 4));
  g_Cars[2].body = scene.AddBox(neV3(0, 1, 3), neV3(2, 1, 4));
  g_Cars[1].body = g_Cars[3].body = nullptr;
  g_RenderCarMatrix[1].SetTranslation({9, 9, 9});
  g_RenderCamEye.Set(8, 240, 3.5f);  // where the garage camera left it
  g_RenderCamDir.Set(8, 240, 3.5f);
  g_ChaseHeadingX = 3.0f, g_ChaseHeadingZ = -0.25f;
  g_SpeedFovFactor = 0.0f;
  PrimeRaceHandover();

  EXPECT_FLOAT_EQ(g_RenderCarMatrix[0].m[12], -10.0f);
  EXPECT_FLOAT_EQ(g_HandoverCarMatrix[2].m[12], 0.0f);
  EXPECT_FLOAT_EQ(g_RenderCarMatrix[1].m[12], 9.0f);  // no body: the slot keeps its matrix
  // 7.5 headings behind the car and 1.8 up, looking two headings ahead.
  EXPECT_FLOAT_EQ(g_RenderCamEye.x, -10.0f - 7.5f * 3.0f);
  EXPECT_FLOAT_EQ(g_RenderCamEye.y, 2.8f);
  EXPECT_FLOAT_EQ(g_RenderCamEye.z, 3.0f + 7.5f * 0.25f);
  EXPECT_FLOAT_EQ(g_RenderCamCentre.x, -4.0f);
  EXPECT_NEAR(g_RenderCamDir.Length(), 1.0f, 1e-6f);
  EXPECT_GT(g_RenderCamDir.x, 0.9f);
  EXPECT_FLOAT_EQ(g_RenderCamUp.y, 1.0f);
  for (Car& car : g_Cars) car.body = nullptr;
  g_ChaseHeadingX = 1.0f, g_ChaseHeadingZ = 0.0f;
}

// The race start lists no object as awake, and each frame copies the tick's
// list by its count.
TEST(Handover, ObjectPosesReachTheDrawingByTheTicksCount) {
  g_RenderObjectPoses.count = g_HandoverObjectPoses.count = 3;
  PrimeRaceHandover();
  EXPECT_EQ(g_HandoverObjectPoses.count, 0);
  EXPECT_EQ(g_RenderObjectPoses.count, 0);

  g_RenderObjectPoses.entries[1].index = 9;
  g_HandoverObjectPoses.entries[0].index = 4;
  g_HandoverObjectPoses.entries[0].bodyCount = 1;
  g_HandoverObjectPoses.entries[0].body[0].m[12] = 2.0f;
  g_HandoverObjectPoses.count = 1;
  TakeRaceHandover();
  ASSERT_EQ(g_RenderObjectPoses.count, 1);
  EXPECT_EQ(g_RenderObjectPoses.entries[0].index, 4);
  EXPECT_FLOAT_EQ(g_RenderObjectPoses.entries[0].body[0].m[12], 2.0f);
  EXPECT_EQ(g_RenderObjectPoses.entries[1].index, 9);  // beyond the count: not copied
  ClearObjectPoses();
}

uint32_t g_FakeNow = 0;
uint32_t FakeClock() { return g_FakeNow; }

// A tick world of the globals the tick reads, cleared: no tree, no simulator,
// no bodies, a 10 ms clock.
class TickWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformSetClock(FakeClock);
    shadowMapSize_ = g_ShadowMapSize;
    g_QuadTreeRoot = nullptr;
    g_WorldCells = nullptr;
    g_WorldCellCount = 0;
    g_Simulator = nullptr;
    g_ShadowMapSize = 16;
    g_ReflectionQuality = 0;
    for (Car& car : g_Cars) car.body = nullptr;
    SetTickCulling(CullRaceWorld);
  }
  void TearDown() override {
    SetTickCulling(nullptr);
    g_QuadTreeRoot = nullptr;
    g_WorldCells = nullptr;
    g_WorldCellCount = 0;
    g_ShadowMapSize = shadowMapSize_;
    PlatformSetClock(nullptr);
  }
  int32_t shadowMapSize_ = 0;
  void Tick() {
    g_FakeNow += 10;
    SimulationStep();
    TakeRaceFrameHandover();
  }
};

TEST_F(TickWorld, AClearedWorldTicksAndHandsOver) {
  g_Cars[0].speed = 40.0f;
  g_Cars[0].wheelOffset[2] = 0.75f;
  g_ChaseEye.Set(1, 2, 3);
  g_SimVisibleCells.count = 5;
  g_AwardQueue[0] = 6, g_AwardQueueLast = 0, g_AwardBannerTimer = 2.0f;
  Tick();  // the tick's clock starts
  for (int i = 0; i < 100; ++i) Tick();
  EXPECT_FLOAT_EQ(g_RenderTick, 1.0f);
  EXPECT_EQ(g_RenderVisibleCells.count, 0);
  EXPECT_EQ(g_RenderShadowCells.count, 0);
  for (const CellList& face : g_RenderCubeFaceCells) EXPECT_EQ(face.count, 0);
  EXPECT_NEAR(g_RenderSpeedFovFactor, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(g_RenderCamEye.y, 2.0f);
  EXPECT_FLOAT_EQ(g_Cars[0].wheelOffsetRender[2], 0.75f);
  EXPECT_EQ(g_RenderAwardCode, 6);
  EXPECT_NEAR(g_RenderAwardBannerTimer, 1.0f, 0.01f);
  g_Cars[0].speed = 0.0f;
  g_AwardQueue[0] = 0, g_AwardQueueLast = -1;
}

// Numbers the cell of every leaf with that leaf's centre, as the quadtree
// file's reader does.
void PlaceCells(const QuadNode& node, WorldCell* cells) {
  if (node.isLeaf) {
    for (int i = 0; i < 3; ++i) cells[node.cellIndex].centre[i] = node.centre[i];
    return;
  }
  for (const auto& child : node.child) PlaceCells(*child, cells);
}

TEST_F(TickWorld, ShadowsOffLeaveTheRenderShadowListEmptyEveryTick) {
  auto root = std::make_unique<QuadNode>();
  root->Init(k_QuadTreeDepth);
  auto cells = std::make_unique<WorldCell[]>(k_MaxWorldCells);
  PlaceCells(*root, cells.get());
  g_QuadTreeRoot = root.get();
  g_WorldCells = cells.get();
  g_WorldCellCount = k_MaxWorldCells;
  g_ChaseEye.Set(0, 2, 0);
  g_ChaseCentre.Set(10, 2, 0);
  g_ChaseUp.Set(0, 1, 0);
  g_RenderCamEye.Set(0, 2, 0);

  for (int i = 0; i < 6; ++i) {
    Tick();
    EXPECT_GT(g_RenderVisibleCells.count, 0);
    EXPECT_EQ(g_RenderShadowCells.count, 0);
  }
  int32_t seen = g_RenderVisibleCells.cellIndex[0];
  const float* centre = cells[seen].centre;
  EXPECT_FLOAT_EQ(cells[seen].distSq.load(), centre[0] * centre[0] + centre[2] * centre[2]);
  int facesFilled = 0;
  for (const CellList& face : g_RenderCubeFaceCells) facesFilled += face.count > 0;
  EXPECT_GE(facesFilled, 4);  // six ticks of quality 0 cull each face once

  g_ShadowMapSize = 1024;
  Tick();
  EXPECT_GT(g_RenderShadowCells.count, 0);
}

}  // namespace
