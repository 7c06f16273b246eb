// Camera mathematics shared by the race tick and the renderer: the four
// culling cameras and their frustum planes, the drawing projection, the
// inverse of the view, and the light and eye in the space of a model.
//
// Threads: SetupViewAndFrustum modes 0, 1 and 2 run on the worker inside the
// race tick; mode 3 and every other function run on the main thread. The
// screen state keeps the two apart (the tick runs only in a race, the garage
// frame only on menu screens). Each caller owns the plane buffer it passes.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Settings.h"
#include "core/VecMath.h"
#include "physics/neMath.h"
#include "simulation/TickRules.h"

// The sun shadow camera, tuned live with held keys (the main loop's input
// rules): [0] look-ahead distance, [1] offset scale, [2] field of view in
// degrees, [3] near plane, [4] far plane. The main thread writes them, the
// worker's sun camera reads them (relaxed).
extern std::atomic<float> g_SunCameraTune[5];

enum CameraMode : int32_t {
  k_CameraRace = 0,
  k_CameraRaceSun = 1,
  k_CameraCubeFace = 2,
  k_CameraGarageSun = 3,
};

// Race sun camera (mode 1): written by the worker, handed over by the tick.
extern float g_SimLightProj[16];
extern float g_SimLightView[16];
// Garage sun camera (mode 3) in the garage; the render copies in a race.
extern float g_RenderLightProj[16];
extern float g_RenderLightView[16];
// The race sun camera's eye and target (worker, mode 1). Kept apart from the
// main thread's pair below, which the menu frames rewrite, so a frame drawn
// while the tick runs never touches what the tick is writing.
extern float g_SimSunCamEye[3];
extern float g_SimSunCamTarget[3];
// The garage sun camera (mode 3), or the sun aimed at the origin on the other
// menu frames (main thread).
extern float g_SunCamEye[3];
extern float g_SunCamTarget[3];
extern float g_LightPosition[3];       // main thread
extern float g_InverseViewMatrix[16];  // main thread: inverse of the camera view
extern float g_ModelViewInverse[16];   // main thread: the caller's modelview, then its inverse
extern Vector3 g_ObjectLightPos;       // main thread: light and eye in model space
extern Vector3 g_ObjectEyePos;

struct PerspectiveParams {
  float fovY;  // degrees
  float aspect;
  float nearZ;
  float farZ;
};

// ---- Pure pieces (any thread) ------------------------------------------------

Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b);  // a x b: b acts first on a point
// The six planes of projection x view, normalised, in FrustumPlane order.
void ExtractFrustumPlanes(const Matrix4& projection, const Matrix4& view, float planes[6][4]);
// The race field of view widens with speed, and three times as fast with nitro.
float RaceFieldOfView(float baseDegrees, float speedFactor, float nitroFade);
// The sun camera looks at a point `distance` ahead of the eye, flat, from
// far up and to the side; `offset` scales how far.
void SunCameraFrom(const neV3& eye, const neV3& lookAt, float distance, float sideOffset, float height,
                   float eyeOut[3], float targetOut[3]);
// The turn that points the view down reflection cube face 0..5 (+X, -X, +Y,
// -Y, +Z, -Z), the face's image upright as the cube map samples it.
Matrix4 CubeFaceTurn(int32_t face);
// The view of reflection cube face 0..5 from `eye`, turned with the car.
Matrix4 CubeFaceCullingView(int32_t face, const neM3& carRotation, const neV3& eye);
// The drawing projection of SetViewportAndProjection for the current screen.
PerspectiveParams DrawingProjection(int32_t width, int32_t height);
// Gauss-Jordan with partial pivoting; a singular m gives the identity and false.
// out may be m: all of m is read before out is written.
bool InvertMatrix4(const float m[16], float out[16]);

// ---- Camera set-up -----------------------------------------------------------

// Builds the camera of `mode` (face used by mode 2) and writes its planes.
// Modes 1 and 3 also move the sun camera and store the light matrices.
void SetupViewAndFrustum(int32_t mode, int32_t face, float planes[6][4]);

// Main thread, GL: viewport and drawing projection; leaves the identity modelview.
void SetViewportAndProjection(int32_t width, int32_t height);
// Main thread, GL: the rigid inverse of the current modelview into g_InverseViewMatrix.
void StoreInverseViewMatrix();
// Main thread, GL: the drawing frustum of the current projection and modelview.
void CurrentFrustumPlanes(float planes[6][4]);
// Main thread: the inverse of m into g_ModelViewInverse (m may be that array).
void InvertMatrix(const float m[16]);
// Main thread: inverts g_ModelViewInverse, then places the light and the
// render eye in that model's space.
void ComputeObjectSpaceLightAndEye();
// Main thread: puts the sun back; off the race it also aims the sun camera
// from the sun at the origin.
void ResetLightPosition();
