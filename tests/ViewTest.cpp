// The culling cameras, their planes, the matrix inverse and the sun.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/Gl.h"
#include "core/ScreenId.h"
#include "platform/Platform.h"
#include "render/Culling.h"
#include "render/GarageCamera.h"
#include "render/RaceFrame.h"
#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/PlayerUpdate.h"

namespace {

float PlaneValue(const float plane[4], float x, float y, float z) {
  return plane[0] * x + plane[1] * y + plane[2] * z + plane[3];
}

// The race camera at (100, 5, 200) looking along +x.
struct RaceCamera {
  RaceCamera(int32_t resolution = 0) {
    g_ChaseEye.Set(100, 5, 200);
    g_ChaseCentre.Set(110, 5, 200);
    g_ChaseUp.Set(0, 1, 0);
    g_SpeedFovFactor = 0.0f;
    g_PlayerRun.nitroFade = 0.0f;
    g_ScreenMode = ResolutionOf(resolution);
    SetupViewAndFrustum(k_CameraRace, 0, planes);
  }
  ~RaceCamera() { g_ScreenMode = k_Resolutions[0]; }
  float planes[6][4];
};

void ExpectMatrixNear(const float* a, const float* b, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << "element " << i;
}

}  // namespace

TEST(View, RaceCameraNearAndFar) {
  RaceCamera camera;
  struct Case {
    float ahead;
    int32_t failing;  // -1: inside every plane
  };
  for (Case c : {Case{10.0f, -1}, Case{0.5f, k_PlaneNear}, Case{421.0f, k_PlaneFar}}) {
    for (int p = 0; p < 6; ++p) {
      float value = PlaneValue(camera.planes[p], 100 + c.ahead, 5, 200);
      if (p == c.failing)
        EXPECT_LT(value, 0.0f) << c.ahead << " plane " << p;
      else
        EXPECT_GT(value, 0.0f) << c.ahead << " plane " << p;
    }
  }
  for (const auto& plane : camera.planes)
    EXPECT_NEAR(std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]), 1.0f, 1e-5f);
}

// The side planes sit at the horizontal half-angle that the field of view
// and the screen's aspect give.
TEST(View, RaceCameraFieldOfViewAndAspect) {
  for (int32_t resolution : {0, 1, 9}) {
    RaceCamera camera(resolution);
    Resolution mode = k_Resolutions[resolution];
    float halfWidth = std::tan(32.5f * 3.14159265f / 180.0f) * mode.width / mode.height;  // at distance 1
    for (float side : {0.99f, 1.01f}) {
      float z = 200 + 100 * halfWidth * side;  // 100 ahead, toward the right (+z)
      EXPECT_EQ(PlaneValue(camera.planes[k_PlaneRight], 200, 5, z) > 0, side < 1) << resolution;
      float y = 5 + 100 * std::tan(32.5f * 3.14159265f / 180.0f) * side;
      EXPECT_EQ(PlaneValue(camera.planes[k_PlaneTop], 200, y, 200) > 0, side < 1) << resolution;
    }
  }
  EXPECT_FLOAT_EQ(RaceFieldOfView(65, 0, 0), 65.0f);
  EXPECT_FLOAT_EQ(RaceFieldOfView(65, 1, 1), 95.0f);
  EXPECT_FLOAT_EQ(RaceFieldOfView(60, 1, 1), 90.0f);
}

// The race camera's aspect comes from the settings index; one outside the
// table falls back to the first mode rather than reading past it.
TEST(View, ScreenModeIndexOutsideTheTableIsTheFirstMode) {
  struct Case {
    int32_t index, width, height;
  };
  for (Case c : {Case{-1, 800, 600}, Case{1, 1024, 768}, Case{9, 1920, 1200}, Case{10, 800, 600}}) {
    EXPECT_EQ(ResolutionOf(c.index).width, c.width) << c.index;
    EXPECT_EQ(ResolutionOf(c.index).height, c.height) << c.index;
  }
  float firstMode[6][4];
  std::memcpy(firstMode, RaceCamera(0).planes, sizeof(firstMode));
  for (int32_t index : {-1, k_ResolutionCount}) {
    RaceCamera camera(index);
    for (int p = 0; p < 6; ++p)
      for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(camera.planes[p][i], firstMode[p][i]) << index;
  }
}

TEST(View, InvertMatrix) {
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const float translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
  const float back[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1};
  const float general[16] = {2, 1, 0, 0, 1, 3, 1, 0, 0, 1, 4, 0, 5, -2, 7, 1};
  // A turn of 90 degrees about y with a move: element (0, 0) is exactly 0.
  const float zeroPivot[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 4, 5, 6, 1};
  const float zeroPivotInverse[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 6, -5, -4, 1};

  std::memcpy(g_ModelViewInverse, identity, sizeof(identity));
  InvertMatrix(g_ModelViewInverse);
  ExpectMatrixNear(g_ModelViewInverse, identity, 0.0f);
  InvertMatrix(translation);
  ExpectMatrixNear(g_ModelViewInverse, back, 1e-6f);
  InvertMatrix(zeroPivot);
  ExpectMatrixNear(g_ModelViewInverse, zeroPivotInverse, 1e-6f);
  // In place, as the per-model light set-up calls it: the pivot swap must not
  // read rows it has already overwritten.
  std::memcpy(g_ModelViewInverse, zeroPivot, sizeof(zeroPivot));
  InvertMatrix(g_ModelViewInverse);
  ExpectMatrixNear(g_ModelViewInverse, zeroPivotInverse, 1e-6f);
  InvertMatrix(general);
  Matrix4 a, b;
  std::memcpy(a.m, general, sizeof(general));
  std::memcpy(b.m, g_ModelViewInverse, sizeof(b.m));
  ExpectMatrixNear(MultiplyMatrices(a, b).m, identity, 1e-5f);

  const float singular[16] = {1, 2, 0, 0, 2, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float out[16];
  EXPECT_FALSE(InvertMatrix4(singular, out));
  ExpectMatrixNear(out, identity, 0.0f);  // never NaN
}

TEST(View, RaceSunCamera) {
  g_ChaseEye.Set(10, 5, 20);
  g_ChaseCentre.Set(10, 9, 30);  // looking along +z and up: the sun camera ignores the height
  float planes[6][4];
  SetupViewAndFrustum(k_CameraRaceSun, 0, planes);
  const float target[3] = {10, 5, 70}, eye[3] = {2510, 3000, 2570};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(g_SimSunCamTarget[i], target[i]) << i;
    EXPECT_FLOAT_EQ(g_SimSunCamEye[i], eye[i]) << i;
  }
  // The light view looks from the eye at the target: the target is straight ahead.
  Matrix4 view;
  std::memcpy(view.m, g_SimLightView, sizeof(view.m));
  Vector3 t = view.TransformPoint(target[0], target[1], target[2]);
  EXPECT_NEAR(t.x, 0.0f, 1e-2f);
  EXPECT_NEAR(t.y, 0.0f, 1e-2f);
  EXPECT_LT(t.z, 0.0f);
  EXPECT_NEAR(g_SimLightProj[0], 1.0f / std::tan(0.6f * 3.14159265f / 180.0f), 0.5f);
  // Standing still, the sun looks at the eye itself.
  g_ChaseCentre = g_ChaseEye;
  SetupViewAndFrustum(k_CameraRaceSun, 0, planes);
  EXPECT_FLOAT_EQ(g_SimSunCamTarget[2], 20.0f);
}

TEST(View, GarageSunCamera) {
  g_RenderCamEye.Set(0, 2, -15);
  g_RenderCamDir.Set(0, 0, 0);  // in the garage: the point the camera looks at
  float planes[6][4];
  SetupViewAndFrustum(k_CameraGarageSun, 0, planes);
  const float target[3] = {0, 2, 12.5f}, eye[3] = {337.5f, 405.00003f, 350.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(g_SunCamTarget[i], target[i]) << i;
    EXPECT_FLOAT_EQ(g_SunCamEye[i], eye[i]) << i;
  }
  EXPECT_GT(PlaneValue(planes[k_PlaneRight], target[0], target[1], target[2]), 0.0f);
  EXPECT_FLOAT_EQ(g_RenderLightProj[11], -1.0f);
}

TEST(View, CubeFacesLookSixWays) {
  g_ChaseEye.Set(0, 0, 0);
  float planes[6][6][4];
  for (int face = 0; face < 6; ++face) SetupViewAndFrustum(k_CameraCubeFace, face, planes[face]);
  // Each point 10 away along an axis lies inside exactly one face's frustum.
  const float axes[6][3] = {{10, 0, 0}, {-10, 0, 0}, {0, 10, 0}, {0, -10, 0}, {0, 0, 10}, {0, 0, -10}};
  for (const auto& a : axes) {
    int inside = 0;
    for (int face = 0; face < 6; ++face) {
      bool in = true;
      for (int p = 0; p < 6; ++p) in = in && PlaneValue(planes[face][p], a[0], a[1], a[2]) > 0;
      inside += in;
    }
    EXPECT_EQ(inside, 1) << a[0] << " " << a[1] << " " << a[2];
  }
}

TEST(View, ResetLightPosition) {
  for (ScreenId screen : {ScreenId::Race, ScreenId::Garage}) {
    g_Screen = screen;
    g_SunCamEye[0] = 1, g_SunCamTarget[0] = 2;
    ResetLightPosition();
    EXPECT_FLOAT_EQ(g_LightPosition[1], 50000.0f);
    EXPECT_FLOAT_EQ(g_SunCamEye[0], screen == ScreenId::Race ? 1.0f : 25000.0f);
    EXPECT_FLOAT_EQ(g_SunCamTarget[0], screen == ScreenId::Race ? 2.0f : 0.0f);
  }
  g_Screen = ScreenId::Title;
}

TEST(View, DrawingProjection) {
  g_NextScreen = ScreenId::Race;
  g_RenderSpeedFovFactor = 1.0f, g_RenderNitroFade = 1.0f;
  PerspectiveParams race = DrawingProjection(1024, 0);
  EXPECT_FLOAT_EQ(race.fovY, 90.0f);
  EXPECT_FLOAT_EQ(race.aspect, 1024.0f);  // a height of 0 counts as 1
  EXPECT_FLOAT_EQ(race.farZ, g_FarPlane);
  g_NextScreen = ScreenId::Garage;
  g_GarageCamera[5] = 2.0f;
  PerspectiveParams garage = DrawingProjection(800, 600);
  EXPECT_FLOAT_EQ(garage.fovY, 30.0f);
  EXPECT_FLOAT_EQ(garage.nearZ, 2.8f);
  g_NextScreen = ScreenId::Title;
  g_RenderSpeedFovFactor = g_RenderNitroFade = 0.0f;
}

TEST(View, ObjectSpaceLightAndEye) {
  g_Screen = ScreenId::Garage;
  ResetLightPosition();
  g_RenderCamEye.Set(1, 2, 3);
  const float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
  std::memcpy(g_ModelViewInverse, moved, sizeof(moved));
  ComputeObjectSpaceLightAndEye();
  EXPECT_FLOAT_EQ(g_ObjectLightPos.x, 24995.0f);
  EXPECT_FLOAT_EQ(g_ObjectEyePos.x, -4.0f);
  EXPECT_FLOAT_EQ(g_ObjectEyePos.z, 3.0f);
  g_Screen = ScreenId::Title;
}

TEST(ViewGl, ViewportAndInverseView) {
  ASSERT_TRUE(PlatformCreateTestGlContext(64, 64));
  SetViewportAndProjection(1024, 0);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 1024);
  EXPECT_EQ(viewport[3], 1);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);

  glLoadIdentity();
  glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
  glTranslatef(10.0f, -3.0f, 2.0f);
  StoreInverseViewMatrix();
  float view[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, view);
  Matrix4 a, b;
  std::memcpy(a.m, view, sizeof(view));
  std::memcpy(b.m, g_InverseViewMatrix, sizeof(b.m));
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  ExpectMatrixNear(MultiplyMatrices(a, b).m, identity, 1e-5f);

  glLoadIdentity();
  glTranslatef(10.0f, 0.0f, 0.0f);
  StoreInverseViewMatrix();
  EXPECT_FLOAT_EQ(g_InverseViewMatrix[12], -10.0f);
  PlatformDestroyTestGlContext();
}

// The faces turn with the car: a point fixed in the car's frame looks the
// same from every face whatever the car's heading and position.
TEST(View, CubeFacesTurnWithTheCar) {
  neM3 identity, turned;
  identity.SetIdentity();
  turned.M[0].Set(0, 0, -1);  // the car's forward axis points along world -z
  turned.M[1].Set(0, 1, 0);
  turned.M[2].Set(1, 0, 0);
  const neV3 eye(30, 2, -40), local(3, 1, 2);
  neV3 world = turned * local + eye;
  for (int face = 0; face < 6; ++face) {
    Vector3 a = CubeFaceCullingView(face, identity, neV3()).TransformPoint(local.x, local.y, local.z);
    Vector3 b = CubeFaceCullingView(face, turned, eye).TransformPoint(world.x, world.y, world.z);
    EXPECT_NEAR(a.x, b.x, 1e-4f) << face;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << face;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << face;
  }
}
