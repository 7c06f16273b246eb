// The reflection cube map: which faces a call renews, the faces' views, and
// the faces drawn on a real driver over a ground from the quadtree writer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/Gl.h"
#include "core/Settings.h"
#include "core/WorldModels.h"
#include "render/RaceCulling.h"
#include "render/ReflectionCube.h"
#include "render/RenderTargets.h"
#include "render/View.h"
#include "simulation/Handover.h"
#include "tests/support/PassState.h"
#include "tests/support/RaceFixtures.h"
#include "tests/support/RaceRendererGl.h"
#include "tests/support/TestWorld.h"

namespace {

struct FaceCase {
  int32_t quality;
  bool inRace;
  std::vector<int32_t> faces;  // from the cursor the case before left
};

neT3 Pose(float yawDegrees, float tiltDegrees, const neV3& position) {
  const float yaw = yawDegrees * 3.14159265f / 180.0f, tilt = tiltDegrees * 3.14159265f / 180.0f;
  neM3 turn, lean;
  turn.M[0].Set(std::cos(yaw), 0, -std::sin(yaw));
  turn.M[1].Set(0, 1, 0);
  turn.M[2].Set(std::sin(yaw), 0, std::cos(yaw));
  lean.M[0].Set(std::cos(tilt), std::sin(tilt), 0);
  lean.M[1].Set(-std::sin(tilt), std::cos(tilt), 0);
  lean.M[2].Set(0, 0, 1);
  neT3 pose;
  pose.rot = turn * lean;
  pose.pos = position;
  return pose;
}

}  // namespace

TEST(ReflectionCube, FacesFollowTheQualityAndShareOneCursor) {
  const FaceCase cases[] = {
      {1, true, {1, 2, 3}}, {1, true, {4, 5, 0}}, {1, true, {1, 2, 3}},
      {0, true, {4}},       {2, true, {5, 0, 1, 2, 3, 4}},
      {2, false, {5}},  // the garage renews one face whatever the quality
      {1, true, {0, 1, 2}}, {0, false, {3}},
  };
  int32_t cursor = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const FaceCase& c = cases[i];
    int32_t faces[k_CubeFaceCount];
    const int32_t count = CubeFacesOfCall(c.quality, c.inRace, cursor, faces);
    EXPECT_EQ(std::vector<int32_t>(faces, faces + count), c.faces) << "call " << i;
  }
}

// The drawing's view of a face comes from the car's body matrix, the
// culling's from its rotation and eye: the two must agree, upright or not.
TEST(ReflectionCube, FaceViewsMatchTheCulling) {
  for (const neT3& pose : {Pose(0, 0, neV3(0, 0, 0)), Pose(90, 0, neV3(10, 2, -30)), Pose(35, 20, neV3(-5, 1, 7))}) {
    for (int32_t face = 0; face < k_CubeFaceCount; ++face) {
      const Matrix4 drawn = RaceCubeFaceView(face, BodyMatrix(pose));
      const Matrix4 culled = CubeFaceCullingView(face, pose.rot, pose.pos);
      for (int i = 0; i < 16; ++i) {
        ASSERT_FALSE(std::isnan(drawn.m[i])) << "face " << face;
        EXPECT_NEAR(drawn.m[i], culled.m[i], 1e-5f) << "face " << face << " element " << i;
      }
    }
  }
}

// Face n looks down its own axis of the cube map: +X, -X, +Y, -Y, +Z, -Z.
TEST(ReflectionCube, EachFaceLooksDownItsAxis) {
  const float axes[k_CubeFaceCount][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int32_t face = 0; face < k_CubeFaceCount; ++face) {
    const Vector3 ahead = CubeFaceTurn(face).TransformPoint(axes[face][0], axes[face][1], axes[face][2]);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f) << face;
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f) << face;
    EXPECT_NEAR(ahead.z, -1.0f, 1e-5f) << face;
  }
}

class ReflectionCubeGl : public RaceRendererGl {
 protected:
  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    ground_ = GroundModel(60.0f, 0.0f);
    ASSERT_TRUE(BuildTestWorld(nullptr, &ground_));
  }
  static void TearDownTestSuite() {
    DestroyTestWorld();
    RaceRendererGl::TearDownTestSuite();
  }
  void SetUp() override {
    quality_ = g_ReflectionQuality;
    glGetError();
    g_RenderCarMatrix[0].SetTranslation({0.0f, 1.0f, 0.0f});
    ClearFaces(1.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  }
  void TearDown() override { g_ReflectionQuality = quality_; }

  static void ClearFaces(float r, float g, float b, float a) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
    glClearColor(r, g, b, a);
    for (GLenum face : g_CubeFaceTargets) {
      glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, face, g_ReflectionCubeMap, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  }

  // The face's mean colour, or over the middle eighth square alone.
  static std::array<float, 4> FaceMean(int32_t face, bool middle) {
    std::vector<float> texels(k_CubeFaceSize * k_CubeFaceSize * 4);
    glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, g_ReflectionCubeMap);
    glGetTexImage(g_CubeFaceTargets[face], 0, GL_RGBA, GL_FLOAT, texels.data());
    glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, 0);
    const int from = middle ? k_CubeFaceSize * 7 / 16 : 0, to = middle ? k_CubeFaceSize * 9 / 16 : k_CubeFaceSize;
    std::array<float, 4> sum{};
    for (int y = from; y < to; ++y)
      for (int x = from; x < to; ++x)
        for (int c = 0; c < 4; ++c) sum[c] += texels[(y * k_CubeFaceSize + x) * 4 + c];
    for (float& s : sum) s /= static_cast<float>((to - from) * (to - from));
    return sum;
  }

  static inline Ms3dModelOut ground_;
  int32_t quality_ = 0;
};

// From 1 above the ground the world fills the face below and leaves the one
// above as the sky alone drew it: the same as with no world cells listed.
TEST_F(ReflectionCubeGl, TheGroundShowsInTheFaceBelowAndNotTheOneAbove) {
  g_ReflectionQuality = 2;
  UpdateCarReflectionCubeMap(true);
  const std::array<float, 4> below = FaceMean(3, true), above = FaceMean(2, false);
  const int32_t listed = g_RenderCubeFaceCells[0].count;
  for (CellList& face : g_RenderCubeFaceCells) face.count = 0;
  UpdateCarReflectionCubeMap(true);
  const std::array<float, 4> skyBelow = FaceMean(3, true), skyAbove = FaceMean(2, false);
  for (CellList& face : g_RenderCubeFaceCells) face.count = listed;
  // The ground's green stands out of the sky's greys and blues.
  EXPECT_GT(below[1] - below[0], skyBelow[1] - skyBelow[0] + 0.15f);
  for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(above[c], skyAbove[c]) << c;
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ReflectionCubeGl, OneGarageCallRenewsOneFace) {
  g_ReflectionQuality = 2;
  UpdateCarReflectionCubeMap(false);
  int32_t renewed = 0;
  for (int32_t face = 0; face < k_CubeFaceCount; ++face) renewed += FaceMean(face, false)[0] < 0.5f;
  EXPECT_EQ(renewed, 1);
}

TEST_F(ReflectionCubeGl, LeavesTheWindowAndTheMatrices) {
  ExpectPassRestoresState([] { UpdateCarReflectionCubeMap(true); }, "race");
  ExpectPassRestoresState([] { UpdateCarReflectionCubeMap(false); }, "garage");
}
