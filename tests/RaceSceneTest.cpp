// The race scene on a real driver (llvmpipe under Xvfb): a ground cell and a
// wall from the quadtree writer and one generated car with a solid paint,
// drawn by the game's own passes and read back from g_FinalSceneTex. The
// assertions compare regions around projected world points.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/CarModels.h"
#include "core/CarWheelGeometry.h"
#include "core/Gl.h"
#include "core/ModelLoad.h"
#include "core/Ms3dModel.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "core/WorldModels.h"
#include "platform/Platform.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RaceScene.h"
#include "render/RenderTargets.h"
#include "render/View.h"
#include "render/RendererInit.h"
#include "render/WorldBuffers.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "tests/support/RaceFixtures.h"
#include "tests/support/SceneProbe.h"
#include "tools/datawrite/QuadtreeWriter.h"

namespace {

constexpr int k_Width = 800, k_Height = 600;

// An upright wall of two triangles across x at z = -15, facing +z.
Ms3dModelOut WallModel() {
  Ms3dModelOut model;
  model.vertices = {{{-20, 0, -15}}, {{20, 0, -15}}, {{20, 3, -15}}, {{-20, 3, -15}}};
  Ms3dTriangleOut a, b;
  a.vertexIndices = {0, 1, 2};
  b.vertexIndices = {0, 2, 3};
  for (auto* t : {&a, &b})
    for (auto& n : t->normals) n = {0, 0, 1};
  model.triangles = {a, b};
  model.groups = {{"wall", {0, 1}, -1}};
  return model;
}

class RaceSceneGl : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformCreateTestGlContext(k_Width, k_Height));
    g_ResolutionIndex = 0;
    g_ScreenWidth = k_Width, g_ScreenHeight = k_Height;
    shadowMapSize_ = g_ShadowMapSize;
    g_ShadowMapSize = k_ShadowsOffSize;
    StartRenderer(0);
    InitCarWheelGeometry();
    // The shadow lookup sees the whole fixture inside an empty shadow map:
    // everything is in the sun.
    Matrix4 lightProjection;
    for (int i = 0; i < 3; ++i) lightProjection.At(i, i) = 0.05f;
    std::memcpy(g_RenderLightProj, lightProjection.m, sizeof lightProjection.m);
    std::memcpy(g_RenderLightView, Matrix4().m, sizeof lightProjection.m);
    BuildWorld();
    LoadCar();
  }
  static void TearDownTestSuite() {
    for (auto& row : g_CarModels) {
      delete row[0];
      row[0] = nullptr;
    }
    delete g_WheelSupportModel;
    g_WheelSupportModel = nullptr;
    DeleteWorldVertexBuffers();
    DestroyWorldQuadtree();
    glDeleteTextures(1, &grey_);
    for (MeshModel* m : {g_WorldModels[0], g_WorldModels[1]})
      if (m) m->materials[0].texture = 0;  // the fixture's texture, deleted above
    for (MeshModel*& m : g_WorldModels) {
      delete m;
      m = nullptr;
    }
    glDeleteTextures(1, &paint_);
    g_CarBodyPaintTex[0] = g_CarHoodPaintTex[0] = 0;
    DeleteRenderTargets();
    g_ShadowMapSize = shadowMapSize_;
    g_AntiAliasSamples = 0;
    g_Cars[0].carId = -1;
    PlatformDestroyTestGlContext();
  }
  void SetUp() override {
    glGetError();
    ClearCubeMap(0.0f, 0.0f, 0.0f);
    LookFrom({0.0f, 1.2f, 8.0f});
  }

  static void StartRenderer(int32_t samples) {
    g_AntiAliasSamples = samples;
    ASSERT_TRUE(InitRenderer());
    // The solid paint the car's body shows.
    if (paint_ == 0) glGenTextures(1, &paint_);
    std::vector<uint8_t> texels;
    for (int i = 0; i < 16; ++i) texels.insert(texels.end(), {200, 30, 20, 128});  // alpha: half reflective
    glBindTexture(GL_TEXTURE_2D, paint_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    g_CarBodyPaintTex[0] = g_CarHoodPaintTex[0] = paint_;
  }

  static void BuildWorld() {
    const Ms3dModelOut wall = WallModel(), ground = GroundModel(60.0f, 0.0f);
    const std::vector<uint8_t> file = EncodeQuadtree({&wall, &ground, nullptr, nullptr, nullptr});
    const int32_t groups[k_WorldModelCount] = {1, 1, 0, 0, 0};
    ASSERT_TRUE(BuildWorldQuadtreeFrom(file, groups, {}));
    // Both layers take one grey texture, so no group draws with whatever
    // texture an earlier draw left bound.
    glGenTextures(1, &grey_);
    const std::vector<uint8_t> texels(4 * 4 * 4, 120);
    glBindTexture(GL_TEXTURE_2D, grey_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    for (int m : {0, 1}) {
      auto* model = new Ms3dModel;
      ASSERT_TRUE(DecodeFixture(m == 0 ? wall : ground, *model));
      model->numMaterials = 1;
      model->materials = std::make_unique<MeshMaterial[]>(1);
      model->groups[0].materialIndex = 0;
      g_WorldModels[m] = model;
    }
    g_WorldModels[0]->materials[0].texture = g_WorldModels[1]->materials[0].texture = grey_;
    BuildWorldVertexBuffers();
    g_RenderVisibleCells.count = 0;
    for (int32_t c = 0; c < g_WorldCellCount; ++c) {
      g_WorldCells[c].distSq.store(0.0f);
      g_RenderVisibleCells.cellIndex[g_RenderVisibleCells.count++] = c;
    }
  }

  static void LoadCar() {
    ReplaceMs3dModel(g_CarModels[int(CarPartRow::Body)][0], "base/cars/0/car.sbm", "base/cars/0/", true);
    ReplaceMs3dModel(g_CarModels[int(CarPartRow::Hood)][0], "base/cars/0/kovsh0.sbm", "base/cars/0/", true);
    ReplaceMs3dModel(g_CarModels[int(CarPartRow::Glass)][0], "base/cars/0/glass_car.sbm", "base/cars/0/", true);
    ReplaceMs3dModel(g_CarModels[int(CarPartRow::Rim)][0], "base/cars/wheels/wheel0.sbm", "base/cars/wheels/", true);
    ReplaceMs3dModel(g_WheelSupportModel, "base/cars/wheels/support.sbm", "base/cars/wheels/", true);
    ASSERT_GT(g_CarModels[int(CarPartRow::Body)][0]->numGroups, 0);
    ASSERT_GT(g_CarModels[int(CarPartRow::Glass)][0]->numGroups, 0);
    Car& car = g_Cars[0];
    car.carId = 0;
    for (float& offset : car.wheelOffsetRender) offset = 0.49f;
    g_RenderCarMatrix[0].SetTranslation({0.0f, 0.5f, 0.0f});  // on its wheels
    for (int slot = 1; slot < k_CarCount; ++slot) g_Cars[slot].carId = -1;
  }

  static void ClearCubeMap(float r, float g, float b) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
    glClearColor(r, g, b, 1.0f);
    for (GLenum face : g_CubeFaceTargets) {
      glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, face, g_ReflectionCubeMap, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB, 0, 0);
    glClearColor(0, 0, 0, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  }

  static void LookFrom(const neV3& eye) {
    g_RenderCamEye = eye;
    g_RenderCamCentre.Set(0.0f, 0.6f, 0.0f);
    g_RenderCamUp.Set(0.0f, 1.0f, 0.0f);
  }

  static SceneImage Draw() {
    SetUpRaceView();
    RenderRaceScene();
    SceneImage image = ReadSceneImage(g_SceneFbo, g_FinalSceneTex, k_Width, k_Height);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return image;
  }

  static float Brightness(const std::array<float, 4>& c) { return c[0] + c[1] + c[2]; }

  // Fills a screen-size rectangle texture with `texel(x, y)`.
  template <typename TexelOf>
  static void FillSceneTexture(GLuint texture, TexelOf texel) {
    std::vector<uint8_t> texels;
    texels.reserve(size_t(k_Width) * k_Height * 4);
    for (int y = 0; y < k_Height; ++y)
      for (int x = 0; x < k_Width; ++x) {
        const std::array<uint8_t, 4> t = texel(x, y);
        texels.insert(texels.end(), t.begin(), t.end());
      }
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
  }

  // A sky of a colour ramp over the whole target, through whatever stencil
  // test is set.
  static void DrawRampSky() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glColor4f(0.2f, 0.3f, 0.9f, 1.0f);
    glVertex2f(0, 0);
    glColor4f(0.9f, 0.1f, 0.4f, 0.5f);
    glVertex2f(1, 0);
    glColor4f(0.4f, 0.8f, 0.2f, 0.2f);
    glVertex2f(1, 1);
    glColor4f(0.7f, 0.6f, 0.1f, 0.9f);
    glVertex2f(0, 1);
    glEnd();
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }

  // The final image of the sky and the composite, with or without the opaque
  // image laid first where it covers the sky.
  static SceneImage ComposeOverRampSky(bool layCovering, bool composite = true) {
    glViewport(0, 0, k_Width, k_Height);
    AttachSceneTexture(g_FinalSceneTex);
    AttachSceneStencil(g_SceneDepthRb);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (layCovering) LayCoveringOpaqueImage(float(k_Width), float(k_Height));
    DrawRampSky();
    if (composite)
      CompositeSceneImages(float(k_Width), float(k_Height), true);
    else
      glDisable(GL_STENCIL_TEST);
    AttachSceneStencil(0);
    SceneImage image = ReadSceneImage(g_SceneFbo, g_FinalSceneTex, k_Width, k_Height);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return image;
  }

  // The middle of the car's flank, seen from the side the camera is on.
  static inline const Vector3 k_Flank{0.3f, 0.9f, 0.0f};
  static inline const Vector3 k_SideWindow{-0.3f, 1.45f, 0.0f};

  static int32_t shadowMapSize_;
  static GLuint paint_;
  static GLuint grey_;
};
int32_t RaceSceneGl::shadowMapSize_ = 0;
GLuint RaceSceneGl::paint_ = 0;
GLuint RaceSceneGl::grey_ = 0;

TEST_F(RaceSceneGl, EmptyPixelsKeepTheSkyAndTheBodyShowsItsPaint) {
  const SceneImage image = Draw();
  const auto sky = AverageAround(image, {0.0f, 20.0f, -100.0f}, 4);
  ASSERT_GE(sky[0], 0.0f);
  // The sky dome fills what the world left empty: a grey blue.
  EXPECT_GT(sky[0], 0.25f);
  EXPECT_GT(sky[2], sky[0] + 0.1f);
  const auto body = AverageAround(image, k_Flank, 6);
  ASSERT_GE(body[0], 0.0f);
  EXPECT_GT(body[0], body[1] + 0.08f);
  EXPECT_GT(body[0], body[2] + 0.08f);
  const auto wall = AverageAround(image, {-6.0f, 2.0f, -15.0f}, 4);
  EXPECT_GE(wall[0], 0.0f);
  EXPECT_GT(std::abs(Brightness(wall) - Brightness(sky)), 0.05f) << Brightness(wall);  // the world layers drew
}

TEST_F(RaceSceneGl, TheSunSideIsBrighterThanTheFarSide) {
  const float sunSide = Brightness(AverageAround(Draw(), k_Flank, 6));
  LookFrom({0.0f, 1.2f, -8.0f});
  const float farSide = Brightness(AverageAround(Draw(), k_Flank, 6));
  EXPECT_GT(sunSide, farSide * 1.05f) << sunSide << " " << farSide;
}

TEST_F(RaceSceneGl, TheBodyReflectsTheCubeMap) {
  const auto black = AverageAround(Draw(), k_Flank, 6);
  ClearCubeMap(0.0f, 1.0f, 0.0f);
  const auto green = AverageAround(Draw(), k_Flank, 6);
  EXPECT_GT(green[1], black[1] + 0.02f) << black[1] << " " << green[1];
}

TEST_F(RaceSceneGl, TheGlassShowsInTheWindows) {
  const SceneImage with = Draw();
  MeshModel*& glass = g_CarModels[int(CarPartRow::Glass)][0];
  MeshModel* kept = glass;
  glass = nullptr;
  const SceneImage without = Draw();
  glass = kept;
  const auto a = AverageAround(with, k_SideWindow, 4), b = AverageAround(without, k_SideWindow, 4);
  EXPECT_GT(std::abs(Brightness(a) - Brightness(b)), 0.03f) << Brightness(a) << " " << Brightness(b);
  EXPECT_GT(PixelsDiffering(with, without, 0.02f), 200);
}

TEST_F(RaceSceneGl, AntiAliasingChangesOnlyTheEdges) {
  const SceneImage plain = Draw();
  DeleteRenderTargets();
  StartRenderer(4);
  ClearCubeMap(0.0f, 0.0f, 0.0f);
  const SceneImage smoothed = Draw();
  const bool multisampled = g_MsaaFbo != 0;
  DeleteRenderTargets();
  StartRenderer(0);
  ASSERT_TRUE(multisampled);
  for (const Vector3& point : {k_Flank, k_SideWindow, Vector3{-6.0f, 2.0f, -15.0f}}) {
    const auto a = AverageAround(plain, point, 6), b = AverageAround(smoothed, point, 6);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[c], b[c], 0.03f) << c << " at " << point.x;
  }
  EXPECT_LT(PixelsDiffering(plain, smoothed, 0.1f), k_Width * k_Height / 50);
}

TEST_F(RaceSceneGl, TheSceneHandsTheStateBack) {
  Draw();
  EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), 0u);
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0_ARB);
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(source, GL_ONE);
  EXPECT_EQ(destination, GL_ZERO);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RaceSceneGl, LayingTheCoveringOpaqueImageFirstGivesTheSameComposite) {
  // Opaque alphas from full through nearly full and half to empty, and a
  // see-through image mostly empty, in stripes that cross the sky's ramp.
  constexpr uint8_t k_OpaqueAlphas[] = {255, 255, 254, 128, 1, 0};
  FillSceneTexture(g_OpaqueSceneTex, [&](int x, int y) {
    const uint8_t a = k_OpaqueAlphas[(x / 7 + y / 5) % 6];
    // Nearly full alpha over black lets the sky add its last step of colour.
    if (a == 254) return std::array<uint8_t, 4>{0, 0, 0, a};
    return std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), uint8_t(x ^ y), a};
  });
  constexpr uint8_t k_SeeThroughAlphas[] = {0, 0, 0, 90, 255};
  FillSceneTexture(g_AlphaSceneTex, [&](int x, int y) {
    return std::array<uint8_t, 4>{uint8_t(3 * y), uint8_t(200 - x), 77, k_SeeThroughAlphas[(x / 3 + y / 11) % 5]};
  });
  const SceneImage blended = ComposeOverRampSky(false);
  const SceneImage laid = ComposeOverRampSky(true);
  ASSERT_EQ(blended.rgba.size(), laid.rgba.size());
  size_t differing = 0;
  for (size_t i = 0; i < blended.rgba.size(); ++i) differing += blended.rgba[i] != laid.rgba[i];
  EXPECT_EQ(differing, 0u);
  // Pixel (0, 0) is covered and shows the opaque black; at (35, 0) both
  // images are empty and the ramp's blue corner shows.
  EXPECT_EQ(laid.rgba[2], 0.0f);
  EXPECT_GT(laid.rgba[4 * 35 + 2], 0.5f);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  // The sky itself is drawn only where the opaque image leaves it to show:
  // (7, 0) keeps the opaque texel, the nearly full (14, 0) and the empty
  // (35, 0) show the ramp's blue.
  const SceneImage skyOnly = ComposeOverRampSky(true, false);
  EXPECT_NEAR(skyOnly.rgba[4 * 7 + 2], 7 / 255.0f, 1e-4f);
  EXPECT_GT(skyOnly.rgba[4 * 14 + 2], 0.5f);
  EXPECT_GT(skyOnly.rgba[4 * 35 + 2], 0.5f);
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  GLint stencil = -1;
  glGetFramebufferAttachmentParameterivEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT,
                                           GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_EXT, &stencil);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  EXPECT_EQ(stencil, 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
