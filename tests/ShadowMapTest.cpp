// The shadow map: what casts at each map size, and on a real driver the
// depth the sun sees of a tall box on a ground, the shadow the scene then
// shows, and the state both passes leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "core/ObjectModels.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RaceScene.h"
#include "render/RenderTargets.h"
#include "render/ShadowMap.h"
#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "tests/support/PassState.h"
#include "tests/support/RaceFixtures.h"
#include "tests/support/RaceRendererGl.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/TestWorld.h"

TEST(ShadowMap, CastersByMapSize) {
  struct Case {
    int32_t size;
    bool world, objects, cars;
  };
  for (const Case& c : {Case{16, false, false, false}, Case{1024, true, true, false}, Case{4096, true, true, true},
                        Case{8192, true, true, true}}) {
    const ShadowCasters casters = RaceShadowCasters(c.size);
    EXPECT_EQ(casters.world, c.world) << c.size;
    EXPECT_EQ(casters.objects, c.objects) << c.size;
    EXPECT_EQ(casters.cars, c.cars) << c.size;
  }
}

// One shadow cell listing three resting objects 64.9, 65.1 and 65.1 from the
// player, the last of them awake; a fourth awake object lies in no cell.
TEST(ShadowMap, ObjectsCastNearThePlayerOrWhileAwake) {
  WorldCell cell;
  cell.objectCount = 3;
  cell.objects = std::make_unique<int32_t[]>(3);
  for (int32_t i = 0; i < 3; ++i) cell.objects[i] = i;
  Ms3dModel part;
  part.numGroups = 1;
  MeshModel* const kept = g_ObjectPartModels[0][0];
  g_ObjectPartModels[0][0] = &part;
  const float distances[4] = {64.9f, 65.1f, 65.1f, 500.0f};
  for (int32_t i = 0; i < 4; ++i) {
    g_TracksideObjects[i].type = 0;
    g_TracksideObjects[i].bodyCount = 1;
    g_TracksideObjects[i].playerDistSq = distances[i] * distances[i];
  }
  g_TracksideObjectCount = 4;
  g_RenderObjectPoses.count = 2;
  g_RenderObjectPoses.entries[0] = {2, 1, {}};
  g_RenderObjectPoses.entries[1] = {3, 1, {}};
  WorldCell* const cells = g_WorldCells;
  const int32_t cellCount = g_WorldCellCount;
  g_WorldCells = &cell, g_WorldCellCount = 1;
  g_RenderShadowCells.cellIndex[0] = 0, g_RenderShadowCells.count = 1;

  TracksideSelection selection;
  DrawnBodyList drawn;
  selection.Select(ShadowCasterScene(), drawn);
  std::vector<int32_t> objects;
  for (int32_t n = 0; n < drawn.count; ++n) objects.push_back(drawn.entries[n].object);
  EXPECT_EQ(objects, (std::vector<int32_t>{0, 2, 3}));

  g_WorldCells = cells, g_WorldCellCount = cellCount;
  g_RenderShadowCells.count = 0;
  g_RenderObjectPoses.count = 0;
  g_TracksideObjectCount = 0;
  g_ObjectPartModels[0][0] = kept;
}

class ShadowMapGl : public RaceRendererGl {
 protected:
  static constexpr float k_BoxHeight = 10.0f;

  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    box_ = BoxModel(1.0f, k_BoxHeight);
    ground_ = GroundModel(60.0f, 0.0f);
    ASSERT_TRUE(BuildTestWorld(&box_, &ground_));
  }
  static void TearDownTestSuite() {
    DestroyTestWorld();
    UseMapOf(16);
    RaceRendererGl::TearDownTestSuite();
  }
  void SetUp() override {
    glGetError();
    UseMapOf(1024);
    // The race's sun camera, aimed at the box from the chase camera's look.
    g_ChaseEye.Set(0.0f, 2.0f, -50.0f);
    g_ChaseCentre.Set(0.0f, 2.0f, 0.0f);
    float planes[6][4];
    SetupViewAndFrustum(k_CameraRaceSun, 0, planes);
    std::memcpy(g_RenderLightProj, g_SimLightProj, sizeof g_SimLightProj);
    std::memcpy(g_RenderLightView, g_SimLightView, sizeof g_SimLightView);
  }

  static void UseMapOf(int32_t size) {
    glDeleteTextures(1, &g_ShadowDepthTex);
    g_ShadowMapSize = size;
    CreateShadowDepthTexture(size);
  }

  // The map's depth as an image seen through the light's matrices, so the
  // region helper finds a world point's texels.
  static SceneImage ReadDepth() {
    SceneImage image;
    image.width = image.height = g_ShadowMapSize;
    std::memcpy(image.projection.m, g_RenderLightProj, sizeof image.projection.m);
    std::memcpy(image.view.m, g_RenderLightView, sizeof image.view.m);
    std::vector<float> depth(static_cast<size_t>(g_ShadowMapSize) * g_ShadowMapSize);
    glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    for (float d : depth) image.rgba.insert(image.rgba.end(), {d, d, d, 1.0f});
    return image;
  }

  static inline Ms3dModelOut box_, ground_;
};

TEST_F(ShadowMapGl, TheBoxStandsNearerToTheSunThanTheGround) {
  RenderShadowMap();
  const SceneImage depth = ReadDepth();
  const float top = AverageAround(depth, {0.0f, k_BoxHeight, 0.0f}, 1)[0];
  // As far from the sun as the box's foot: across the sun's direction.
  const float ground = AverageAround(depth, {20.0f, 0.0f, -20.0f}, 1)[0];
  ASSERT_GE(top, 0.0f);
  EXPECT_LT(top + 3e-4f, ground);
  EXPECT_LT(ground, 1.0f);
}

TEST_F(ShadowMapGl, ShadowsOffLeaveTheMapFar) {
  UseMapOf(16);
  RenderShadowMap();
  const SceneImage depth = ReadDepth();
  EXPECT_EQ(*std::min_element(depth.rgba.begin(), depth.rgba.end()), 1.0f);
}

// The sun stands over +x+z, so the box's shadow falls toward -x-z.
TEST_F(ShadowMapGl, TheSceneShowsTheBoxShadowAwayFromTheSun) {
  RenderShadowMap();
  g_RenderCamEye.Set(-20.0f, 30.0f, 20.0f);
  g_RenderCamCentre.Set(0.0f, 0.0f, 0.0f);
  g_RenderCamUp.Set(0.0f, 1.0f, 0.0f);
  SetUpRaceView();
  RenderRaceScene();
  // The opaque image holds the lit and shaded ground without the sky and the
  // sun's glare laid over it.
  const SceneImage image = ReadSceneImage(g_SceneFbo, g_OpaqueSceneTex, 800, 600);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  auto luminance = [](const std::array<float, 4>& c) { return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]; };
  const float shaded = luminance(AverageAround(image, {-4.0f, 0.0f, -4.0f}, 3));
  const float lit = luminance(AverageAround(image, {4.0f, 0.0f, 4.0f}, 3));
  ASSERT_GT(lit, 0.0f);
  EXPECT_LT(shaded, 0.75f * lit);
}

TEST_F(ShadowMapGl, BothPassesLeaveTheWindowAndTheMatrices) {
  struct Pass {
    void (*draw)();
    const char* name;
  };
  for (const Pass& pass : {Pass{RenderShadowMap, "race"}, Pass{RenderGarageShadowMap, "garage"}}) {
    g_FarPlane = g_RaceFarPlane;
    ExpectPassRestoresState(pass.draw, pass.name);
    EXPECT_FLOAT_EQ(g_FarPlane, 15000.0f) << pass.name;
  }
}
