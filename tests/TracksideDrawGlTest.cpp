// The trackside objects and the skid marks drawn by a real driver (llvmpipe
// under Xvfb) with the generated textures and part models, read back from the
// opaque scene image around projected world points.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "core/ObjectModels.h"
#include "core/UiTextures.h"
#include "render/CarDrawing.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/SkidMarks.h"
#include "render/TracksideDraw.h"
#include "render/View.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/RaceRendererGl.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/SkidFixture.h"

namespace {

// Draws a skid strip and a single crate with the race's own drawing calls and judges the result by
// the brightness of pixels read back. The suite loads the textures, the crate model and the light
// matrices once, while SetUp empties the shared globals before each test. A test fills those
// globals and sets the camera first, then calls Begin, draws and, where it looks at pixels, calls
// Read. Begin has to come after the camera because it sets up the race view.
constexpr int k_Width = 800, k_Height = 600;
constexpr int32_t k_CrateType = 12;  // one body, one box

// Sums red, green and blue and leaves alpha out, so a grey of 0.5 gives 1.5.
float Brightness(const std::array<float, 4>& c) { return c[0] + c[1] + c[2]; }

class TracksideDrawGl : public RaceRendererGl {
 protected:
  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    // A failed ASSERT in the base returns from the base function alone, so the failure has to be
    // asked for here before going on.
    if (HasFatalFailure()) return;
    for (int index : {14, 21, 45})
      ASSERT_TRUE(g_UiTextures[index].LoadFromTga(UiTextureFile(index).c_str(), UiTextureFilterMode(index)));
    auto* crate = new Ms3dModel;
    ASSERT_TRUE(crate->LoadFromFile(ObjectPartFile(k_CrateType, 0).c_str()));
    crate->ComputeTangents();
    // The table holds a plain pointer, so the suite owns the model and deletes it in
    // TearDownTestSuite.
    g_ObjectPartModels[k_CrateType][0] = crate;
    // The shadow lookup sees the fixture inside an empty shadow map: all in the sun.
    Matrix4 lightProjection;
    // A scale of 0.05 brings points within 20 of the origin into the range -1 to 1; a crate at x =
    // 4 lands at 0.2.
    for (int i = 0; i < 3; ++i) lightProjection.At(i, i) = 0.05f;
    std::memcpy(g_RenderLightProj, lightProjection.m, sizeof lightProjection.m);
    std::memcpy(g_RenderLightView, Matrix4().m, sizeof lightProjection.m);
  }
  static void TearDownTestSuite() {
    delete g_ObjectPartModels[k_CrateType][0];
    // Cleared so that nothing run later in the same program finds the deleted model.
    g_ObjectPartModels[k_CrateType][0] = nullptr;
    DestroyUiTextures();
    RaceRendererGl::TearDownTestSuite();
  }
  void SetUp() override {
    for (Car& car : g_Cars) {
      car.carId = -1;  // no car in the picture
      for (int32_t& head : car.skidHeadRender) head = 0;
    }
    // Strips laid by an earlier test stay in these global rings, so their alpha is set to 0.
    for (auto& car : g_SkidMarks)
      for (auto& ring : car)
        for (SkidSegment& s : ring) s.newAlpha = s.oldAlpha = 0.0f;
    g_TracksideObjectCount = 0;
    g_RenderVisibleCells.count = 0;
    ClearObjectPoses();
    // The eye is above and in front of the origin, looking down at it, so anything far along +z
    // lies behind the camera.
    g_RenderCamEye.Set(0.0f, 12.0f, 14.0f);
    g_RenderCamCentre.Set(0.0f, 0.0f, 0.0f);
    g_RenderCamUp.Set(0.0f, 1.0f, 0.0f);
  }
  void TearDown() override {
    g_TracksideObjectCount = 0;
    ClearObjectPoses();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  }

  // The race view into the opaque scene image, cleared to a grey ground.
  static void Begin(float grey) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
    // Attached on each call, so the picture lands in the opaque scene image whatever was attached
    // before. A rectangle texture has no mipmaps, hence level 0.
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB,
                              g_OpaqueSceneTex, 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, g_SceneDepthRb);
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear colour is lasting GL state, so it is put back to zero before the drawing under
    // test runs.
    glClearColor(0, 0, 0, 0);
    SetUpRaceView();
  }
  static SceneImage Read() { return ReadSceneImage(g_SceneFbo, g_OpaqueSceneTex, k_Width, k_Height); }

  // One awake crate handed over at `position`.
  static void CrateAt(const Vector3& position) {
    TracksideObject& crate = g_TracksideObjects[0];
    crate.type = k_CrateType;
    crate.bodyCount = 1;
    g_TracksideObjectCount = 1;
    ObjectPose& pose = g_RenderObjectPoses.entries[0];
    pose.index = 0;
    pose.bodyCount = 1;
    pose.body[0].SetTranslation(position);
    g_RenderObjectPoses.count = 1;
  }
};

TEST_F(TracksideDrawGl, AStripDarkensTheGroundLessWithAge) {
  // One wheel's strip of about 390 segments from x = -55 to +55, seen from
  // high above: its newest end at +55.
  SkidStripState state;
  const SkidStrip strip = state.Strip();
  // 393 points 0.28 apart, from -55 to 54.76. The strip works on state, whose head is read
  // afterwards.
  for (int n = 0; n <= 392; ++n) LaySkidStrip(strip, g_SkidMarks[1][0], {-55.0f + 0.28f * n, 0.0f, 0.0f}, {0, 0, -1}, 1.0f);
  // The drawing takes its head from the render copy, which SetUp left at 0, so it is set by hand.
  g_Cars[1].skidHeadRender[0] = state.head;
  ASSERT_GT(state.head, 380);
  g_RenderCamEye.Set(0.0f, 90.0f, 40.0f);

  Begin(0.5f);
  DrawSkidMarks();
  const SceneImage image = Read();
  // Sampled 5 inside the strip's ends, so that the small patch averaged lies along the strip.
  const float newest = Brightness(AverageAround(image, {50.0f, 0.0f, 0.0f}, 1));
  const float older = Brightness(AverageAround(image, {0.0f, 0.0f, 0.0f}, 1));
  const float oldest = Brightness(AverageAround(image, {-50.0f, 0.0f, 0.0f}, 1));
  ASSERT_GE(oldest, 0.0f);
  ASSERT_GE(newest, 0.0f);
  // A spot 3 to the side of the strip, which must keep the cleared grey: 3 x 0.5 = 1.5.
  const float ground = Brightness(AverageAround(image, {0.0f, 0.0f, 3.0f}, 1));
  ASSERT_GT(ground, 0.0f);
  EXPECT_NEAR(ground, 1.5f, 0.02f);
  EXPECT_LT(newest, older - 0.05f);
  EXPECT_LT(older, oldest - 0.05f);
  // The oldest part may have faded away completely, but it must not be brighter than the bare
  // ground.
  EXPECT_LE(oldest, ground + 0.01f);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TracksideDrawGl, AnAwakeObjectLightsThePixelsAtItsHandedOverPose) {
  // Two mirrored places, so a crate drawn at a fixed spot would fail one of them.
  for (float x : {4.0f, -4.0f}) {
    SCOPED_TRACE(x);
    CrateAt({x, 0.0f, 0.0f});
    Begin(0.0f);
    DrawRaceCars(k_CarPassOpaque);
    const SceneImage image = Read();
    EXPECT_EQ(TracksideBodiesDrawn().count, 1);
    EXPECT_EQ(TracksideBodiesInView(), 1);
    EXPECT_GT(Brightness(AverageAround(image, {x, 0.0f, 0.0f}, 2)), 0.15f);
    // The ground was cleared to black, so the empty side must read exactly 0.
    EXPECT_EQ(Brightness(AverageAround(image, {-x, 0.0f, 0.0f}, 2)), 0.0f);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TracksideDrawGl, AnObjectBehindTheCameraIsChosenButNotSent) {
  // The eye is at z = 14 looking towards the origin, so z = 40 is 26 behind it. The body still
  // counts as chosen, and the view test is what holds it back.
  CrateAt({0.0f, 0.0f, 40.0f});
  Begin(0.0f);
  DrawRaceCars(k_CarPassOpaque);
  EXPECT_EQ(TracksideBodiesDrawn().count, 1);
  EXPECT_EQ(TracksideBodiesInView(), 0);
}

}  // namespace
