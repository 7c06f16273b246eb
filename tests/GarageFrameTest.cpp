// The garage frame on a real driver (llvmpipe under Xvfb): the generated
// garage and car 0 read with the model reader, a solid red paint, the camera
// held at the main menu's view. The final image is read back from
// g_FinalSceneTex.
#include <gtest/gtest.h>

#include <vector>

#include "app/WorldLoaders.h"
#include "core/CarModels.h"
#include "core/CarWheelGeometry.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/ModelLoad.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "core/WorldModels.h"
#include "render/GarageCamera.h"
#include "render/GarageFrame.h"
#include "render/ReflectionCube.h"
#include "render/RenderTargets.h"
#include "render/Shaders.h"
#include "tests/support/RaceRendererGl.h"
#include "tests/support/SceneProbe.h"

namespace {

constexpr int k_Width = 800, k_Height = 600;  // the suite's context

struct CarFile {
  CarPartRow row;
  const char* path;
  const char* folder;
};
const CarFile k_CarFiles[] = {
    {CarPartRow::Body, "base/cars/0/car.sbm", "base/cars/0/"},
    {CarPartRow::Hood, "base/cars/0/kovsh0.sbm", "base/cars/0/"},
    {CarPartRow::Glass, "base/cars/0/glass_car.sbm", "base/cars/0/"},
    {CarPartRow::Rim, "base/cars/wheels/wheel0.sbm", "base/cars/wheels/"},
};

class GarageFrameGl : public RaceRendererGl {
 protected:
  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    g_ScreenMode = k_Resolutions[0];
    InitCarWheelGeometry();
    LoadGarageModels();
    for (const MeshModel* model : g_GarageModels) ASSERT_NE(model, nullptr);
    for (const CarFile& file : k_CarFiles) {
      ReplaceMs3dModel(g_CarModels[int(file.row)][0], file.path, file.folder, true);
      ASSERT_GT(g_CarModels[int(file.row)][0]->numGroups, 0) << file.path;
    }
    ReplaceMs3dModel(g_WheelSupportModel, "base/cars/wheels/support.sbm", "base/cars/wheels/", true);
    glGenTextures(1, &paint_);
    g_CarBodyPaintTex[0] = g_CarHoodPaintTex[0] = paint_;
  }

  // A solid paint, a little reflective.
  static void Paint(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> texels;
    for (int i = 0; i < 16; ++i) texels.insert(texels.end(), {r, g, b, 60});
    glBindTexture(GL_TEXTURE_2D, paint_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  static void TearDownTestSuite() {
    for (auto& row : g_CarModels) {
      delete row[0];
      row[0] = nullptr;
    }
    for (MeshModel*& model : g_GarageModels) {
      delete model;
      model = nullptr;
    }
    delete g_WheelSupportModel;
    g_WheelSupportModel = nullptr;
    glDeleteTextures(1, &paint_);
    g_CarBodyPaintTex[0] = g_CarHoodPaintTex[0] = 0;
    g_LoadedCarConfig[0].carModel = -1;
    RaceRendererGl::TearDownTestSuite();
  }
  void SetUp() override {
    glGetError();
    // The frame renews one reflection face a call: all six first, so the
    // reflections stand still between the pictures a test compares.
    for (int32_t face = 0; face < k_CubeFaceCount; ++face) UpdateCarReflectionCubeMap(false);
    g_LoadedCarConfig[0].carModel = 0;
    Paint(220, 20, 20);
    const GaragePreset view = GaragePresetFor(ScreenId::MainMenu);
    g_GarageCamera[k_GarageElevation] = g_GarageCamera[k_GarageShownElevation] = view.elevation;
    g_GarageCamera[k_GarageYaw] = g_GarageCamera[k_GarageShownYaw] = view.yaw;
    g_GarageCamera[k_GarageDistance] = g_GarageCamera[k_GarageShownDistance] = view.distance;
    g_GarageCamera[k_GarageSwayPhase] = 0.0f;
  }

  // One frame at the settled main menu with no time passing: the camera
  // stays where SetUp put it.
  static SceneImage Draw() {
    GarageCameraFrame frame;
    frame.screen = frame.nextScreen = ScreenId::MainMenu;
    DrawGarageFrame(frame);
    return ReadSceneImage(g_SceneFbo, g_FinalSceneTex, k_Width, k_Height);
  }

  // The pixels that change when the red paint turns green.
  static int32_t PaintedPixels() {
    Paint(220, 20, 20);
    const SceneImage red = Draw();
    Paint(20, 220, 20);
    const SceneImage green = Draw();
    return PixelsDiffering(red, green, 0.1f);
  }

  static float LightUniform(GLint location) {
    float value = -1.0f;
    glGetUniformfvARB(g_LightProgram.program, location, &value);
    return value;
  }

  static GLuint paint_;
};
GLuint GarageFrameGl::paint_ = 0;

TEST_F(GarageFrameGl, TheFrameHandsTheStateBackWithTheGlassUniformsOff) {
  Draw();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GLint framebuffer = -1, unit = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
  EXPECT_EQ(framebuffer, 0);
  glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0_ARB);
  EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), 0u);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(LightUniform(g_LightProgram.glassNow), 0.0f);
  EXPECT_EQ(LightUniform(g_LightProgram.glassAlpha), 0.0f);
  EXPECT_EQ(LightUniform(g_LightProgram.refInt), 0.0f);
}

// The loaded model decides whether a car stands in the garage: the -1 of a
// slot never loaded, or any value outside the catalogue, shows none.
TEST_F(GarageFrameGl, TheCarShowsInItsPaintOnlyForACatalogueModel) {
  EXPECT_GT(PaintedPixels(), 8000);  // about a twentieth of the screen
  for (int32_t model : {-1, 18}) {
    g_LoadedCarConfig[0].carModel = model;
    EXPECT_EQ(PaintedPixels(), 0) << model;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

// Models 5, 11 and 17 share a body: their glass sits where model 5's does,
// shifted with the body, and model 0's glass sits elsewhere.
TEST_F(GarageFrameGl, GlassFollowsTheBodyShiftOfItsFamily) {
  MeshModel* kept[k_CarPartRowCount];
  for (int row = 0; row < k_CarPartRowCount; ++row) {
    kept[row] = g_CarModels[row][0];
    if (row != int(CarPartRow::Glass)) g_CarModels[row][0] = nullptr;
  }
  MeshModel* support = g_WheelSupportModel;
  g_WheelSupportModel = nullptr;
  const auto glassOf = [](int32_t model) {
    g_LoadedCarConfig[0].carModel = model;
    return Draw();
  };
  const SceneImage five = glassOf(5), eleven = glassOf(11), seventeen = glassOf(17), zero = glassOf(0);
  for (int row = 0; row < k_CarPartRowCount; ++row) g_CarModels[row][0] = kept[row];
  g_WheelSupportModel = support;
  EXPECT_EQ(PixelsDiffering(five, eleven, 0.004f), 0);
  EXPECT_EQ(PixelsDiffering(five, seventeen, 0.004f), 0);
  EXPECT_GT(PixelsDiffering(five, zero, 0.02f), 200);
}

}  // namespace
