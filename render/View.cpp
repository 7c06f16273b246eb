/*
 * Builds the projection and view matrices of the culling cameras, turns them into frustum planes,
 * and keeps the sun camera and the inverse matrices in globals. SetupViewAndFrustum picks the
 * camera by mode, and every mode ends in ExtractFrustumPlanes; the two sun modes first place eye
 * and target through SunCameraFrom and store their matrices. All matrices here are column-major,
 * so row r of column c lies at m[r + 4 * c]. ComputeObjectSpaceLightAndEye works on
 * g_ModelViewInverse in place and needs the modelview put there before each call.
 */
#include "render/View.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/ScreenId.h"
#include "physics/neRigidBody.h"
#include "render/Culling.h"
#include "render/GarageCamera.h"
#include "render/RaceFrame.h"
#include "simulation/Car.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/PlayerUpdate.h"

float g_SimLightProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_SimLightView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_RenderLightProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_RenderLightView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_SimSunCamEye[3] = {};
float g_SimSunCamTarget[3] = {};
float g_SunCamEye[3] = {};
float g_SunCamTarget[3] = {};
float g_LightPosition[3] = {};
float g_InverseViewMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_ModelViewInverse[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// With these defaults the eye stands 2500 aside on both x and z at height 3000, about 4640 from a
// target near height 0. A view of 1.2 degrees then covers roughly 97 units across at the target,
// and the near plane of 3000 still lies in front of it.
std::atomic<float> g_SunCameraTune[5] = {50.0f, 1.0f, 1.2f, 3000.0f, 100000.0f};
Vector3 g_ObjectLightPos;
Vector3 g_ObjectEyePos;

namespace {

constexpr float k_SunPosition[3] = {25000.0f, 50000.0f, 25000.0f};
constexpr float k_RaceCameraFov = 65.0f;
// Five degrees narrower than the culling camera above: for equal speed and nitro values, culling
// keeps a margin around what the picture shows.
constexpr float k_RaceDrawingFov = 60.0f;
constexpr float k_RaceSunSide = 2500.0f, k_RaceSunHeight = 3000.0f;
constexpr float k_GarageSunDistance = 27.5f, k_GarageSunSide = 337.5f, k_GarageSunHeight = 405.00003f;

Vector3 ToVector3(const neV3& v) { return {v.x, v.y, v.z}; }

// The player car's orientation; upright before its body exists.
neM3 PlayerCarRotation() {
  neM3 rotation;
  rotation.SetIdentity();
  return g_Cars[0].body ? g_Cars[0].body->GetRotationM3() : rotation;
}

}  // namespace

Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // The result is built in a separate matrix, so a and b are never overwritten while they are
      // still being read.
      for (int k = 0; k < 4; ++k) sum += a.m[row + 4 * k] * b.m[k + 4 * c];
      r.m[row + 4 * c] = sum;
    }
  return r;
}

void ExtractFrustumPlanes(const Matrix4& projection, const Matrix4& view, float planes[6][4]) {
  Matrix4 k = MultiplyMatrices(projection, view);
  auto row = [&](int r, int i) { return k.m[r + 4 * i]; };
  // Each plane is row 3 plus or minus one of the other rows.
  static constexpr int k_Row[6] = {0, 0, 2, 2, 1, 1};
  // Clip space holds x, y and z between -w and w, so a point inside gives every plane a value of
  // zero or more. The order is right, left, far, near, bottom, top; the first plane, for instance,
  // is w - x.
  static constexpr float k_Sign[6] = {-1, 1, -1, 1, 1, -1};
  for (int p = 0; p < k_FrustumPlaneCount; ++p) {
    for (int i = 0; i < 4; ++i) planes[p][i] = row(3, i) + k_Sign[p] * row(k_Row[p], i);
    float length =
        std::sqrt(planes[p][0] * planes[p][0] + planes[p][1] * planes[p][1] + planes[p][2] * planes[p][2]);
    // The length covers the normal only, but the fourth element is divided too, so the plane then
    // yields true distances. A zero normal is left as it is to avoid dividing by zero.
    if (length > 0.0f)
      for (float& e : planes[p]) e /= length;
  }
}

float RaceFieldOfView(float baseDegrees, float speedFactor, float nitroFade) {
  // From a base of 65, a speed factor of 1 gives 75 without nitro and 95 at a nitro fade of 1. At
  // speed factor 0 nitro changes nothing.
  return baseDegrees + 10.0f * speedFactor * (1.0f + 2.0f * nitroFade);
}

void SunCameraFrom(const neV3& eye, const neV3& lookAt, float distance, float sideOffset, float height,
                   float eyeOut[3], float targetOut[3]) {
  neV3 d = lookAt - eye;
  // Dropping the vertical part before normalising keeps the target the full distance ahead on the
  // ground plane, however steeply the camera looks up or down. The target keeps the eye's height.
  d.y = 0.0f;
  d.Normalize();
  neV3 target = eye + d * distance;
  targetOut[0] = target.x, targetOut[1] = target.y, targetOut[2] = target.z;
  // The height is absolute: the sun stays above the world, not above the eye.
  eyeOut[0] = target.x + sideOffset, eyeOut[1] = height, eyeOut[2] = target.z + sideOffset;
}

Matrix4 CubeFaceTurn(int32_t face) {
  // One or two turns per face, the second acting first.
  struct Turn {
    char axis;
    float degrees;
  };
  // Faces that need a single turn carry a second one of zero degrees, so the same product serves
  // all six rows.
  static constexpr Turn k_FaceTurns[][2] = {{{'y', 90}, {'x', 180}}, {{'y', -90}, {'x', 180}},
                                            {{'x', -90}, {'x', 0}},  {{'x', 90}, {'x', 0}},
                                            {{'x', 180}, {'x', 0}},  {{'z', 180}, {'x', 0}}};
  static_assert(sizeof(k_FaceTurns) / sizeof(k_FaceTurns[0]) == k_CubeFaceCount);
  auto rotation = [](const Turn& turn) {
    Matrix4 r;
    if (turn.axis == 'x') r.SetRotationX(turn.degrees);
    if (turn.axis == 'y') r.SetRotationY(turn.degrees);
    if (turn.axis == 'z') r.SetRotationZ(turn.degrees);
    return r;
  };
  // A face outside the table is clamped to its nearest end: 7 is treated as face 5.
  const Turn* turns = k_FaceTurns[std::clamp(face, 0, k_CubeFaceCount - 1)];
  return MultiplyMatrices(rotation(turns[0]), rotation(turns[1]));
}

Matrix4 CubeFaceCullingView(int32_t face, const neM3& carRotation, const neV3& eye) {
  // The inverse of the body's rotation (its transpose) turns the world into
  // the car's frame.
  Matrix4 car;
  // Each M[r] becomes row r, so multiplying by a world offset measures it along that axis of the
  // body.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) car.m[r + 4 * c] = carRotation.M[r][c];
  Matrix4 move;
  move.SetTranslation({-eye.x, -eye.y, -eye.z});
  // Read from the right: move the eye to the origin, turn into the car's frame, then turn to the
  // face. Rotating before the move would swing the world about its own origin instead of the eye.
  return MultiplyMatrices(CubeFaceTurn(face), MultiplyMatrices(car, move));
}

PerspectiveParams DrawingProjection(int32_t width, int32_t height) {
  float aspect = static_cast<float>(width) / static_cast<float>(height == 0 ? 1 : height);
  if (g_NextScreen.load(std::memory_order_acquire) == ScreenId::Race)
    return {RaceFieldOfView(k_RaceDrawingFov, g_RenderSpeedFovFactor, g_RenderNitroFade), aspect, 0.1f,
            g_FarPlane};
  // The near plane moves out with g_GarageCamera[5]: a value of 10 puts it at 1 + 9 = 10.
  return {30.0f, aspect, 1.0f + 0.9f * g_GarageCamera[5], 15000.0f};
}

bool InvertMatrix4(const float m[16], float out[16]) {
  // Rows of [m | I] in row-major form; m is column-major.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m[r + 4 * c];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int k = 0; k < 4; ++k) {
    int pivot = k;
    for (int r = k + 1; r < 4; ++r)
      if (std::fabs(a[r][k]) > std::fabs(a[pivot][k])) pivot = r;
    // The pivot is the largest entry left in the column, so zero here means there is none to
    // divide by. Only exact zero counts; a nearly singular matrix is still inverted.
    if (a[pivot][k] == 0.0) {
      Matrix4 identity;
      std::memcpy(out, identity.m, sizeof(identity.m));
      return false;
    }
    // Whole rows of eight are swapped, so the right half follows along and the result needs no
    // reordering.
    std::swap(a[k], a[pivot]);
    double scale = 1.0 / a[k][k];
    for (double& e : a[k]) e *= scale;
    for (int r = 0; r < 4; ++r) {
      // Row k must be left out: its own factor is 1 after scaling, and it would subtract itself to
      // zero.
      if (r == k || a[r][k] == 0.0) continue;
      double f = a[r][k];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[k][c];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[r + 4 * c] = static_cast<float>(a[r][c + 4]);
  return true;
}

void SetupViewAndFrustum(int32_t mode, int32_t face, float planes[6][4]) {
  Matrix4 projection, view;
  Vector3 up(0.0f, 1.0f, 0.0f);
  switch (mode) {
    case k_CameraRace: {
      const Resolution& screen = g_ScreenMode;
      projection.SetPerspective(RaceFieldOfView(k_RaceCameraFov, g_SpeedFovFactor, g_PlayerRun.nitroFade),
                                static_cast<float>(screen.width) / static_cast<float>(screen.height), 1.0f,
                                g_RaceFarPlane);
      view.SetLookAt(ToVector3(g_ChaseEye), ToVector3(g_ChaseCentre), ToVector3(g_ChaseUp));
      break;
    }
    case k_CameraRaceSun: {
      float tune[5];
      // Each value is read once, so the side offset and the height use the same scale even if the
      // main thread changes it meanwhile.
      for (int i = 0; i < 5; ++i) tune[i] = g_SunCameraTune[i].load(std::memory_order_relaxed);
      SunCameraFrom(g_ChaseEye, g_ChaseCentre, tune[0], k_RaceSunSide * tune[1], k_RaceSunHeight * tune[1],
                    g_SimSunCamEye, g_SimSunCamTarget);
      projection.SetPerspective(tune[2], 1.0f, tune[3], tune[4]);
      view.SetLookAt({g_SimSunCamEye[0], g_SimSunCamEye[1], g_SimSunCamEye[2]},
                     {g_SimSunCamTarget[0], g_SimSunCamTarget[1], g_SimSunCamTarget[2]}, up);
      // The stored matrices are the ones the planes come from, so culling and the light camera
      // agree.
      std::memcpy(g_SimLightProj, projection.m, sizeof(projection.m));
      std::memcpy(g_SimLightView, view.m, sizeof(view.m));
      break;
    }
    case k_CameraCubeFace:
      // A square view of 90 degrees makes the six faces meet without gaps. Whatever lies beyond 55
      // from the eye falls outside the planes.
      projection.SetPerspective(90.0f, 1.0f, 0.05f, 55.0f);
      view = CubeFaceCullingView(face, PlayerCarRotation(), g_ChaseEye);
      break;
    default:
      // g_RenderCamDir is passed as a point to look at, not a direction: SunCameraFrom subtracts
      // the eye from it.
      SunCameraFrom(g_RenderCamEye, g_RenderCamDir, k_GarageSunDistance, k_GarageSunSide, k_GarageSunHeight,
                    g_SunCamEye, g_SunCamTarget);
      // The eye is about 626 from a target near height 0, where 4 degrees span roughly 44 units;
      // the near plane of 350 lies before it.
      projection.SetPerspective(4.0f, 1.0f, 350.0f, 1000000.0f);
      view.SetLookAt({g_SunCamEye[0], g_SunCamEye[1], g_SunCamEye[2]},
                     {g_SunCamTarget[0], g_SunCamTarget[1], g_SunCamTarget[2]}, up);
      std::memcpy(g_RenderLightProj, projection.m, sizeof(projection.m));
      std::memcpy(g_RenderLightView, view.m, sizeof(view.m));
      break;
  }
  ExtractFrustumPlanes(projection, view, planes);
}

// The success flag is dropped: a singular m leaves the identity in g_ModelViewInverse.
void InvertMatrix(const float m[16]) { InvertMatrix4(m, g_ModelViewInverse); }

void ComputeObjectSpaceLightAndEye() {
  // Inverts the array in place, so a second call without a fresh modelview would turn the inverse
  // back into the modelview.
  InvertMatrix(g_ModelViewInverse);
  Matrix4 inverse;
  std::memcpy(inverse.m, g_ModelViewInverse, sizeof(inverse.m));
  g_ObjectLightPos = inverse.TransformPoint(g_LightPosition[0], g_LightPosition[1], g_LightPosition[2]);
  g_ObjectEyePos = inverse.TransformPoint(g_RenderCamEye.x, g_RenderCamEye.y, g_RenderCamEye.z);
}

void ResetLightPosition() {
  std::memcpy(g_LightPosition, k_SunPosition, sizeof(k_SunPosition));
  if (g_Screen.load(std::memory_order_acquire) == ScreenId::Race)
    return;  // a race frame leaves the sun camera pair as it was
  std::memcpy(g_SunCamEye, k_SunPosition, sizeof(k_SunPosition));
  g_SunCamTarget[0] = g_SunCamTarget[1] = g_SunCamTarget[2] = 0.0f;
}
