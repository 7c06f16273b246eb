/*
 * Copies the race state through two sets of globals: HandOverTickResults and HandOverBannerAndTick
 * fill the hand-over buffers from the live simulation, and TakeRaceHandover moves them into the
 * render copies. PrimeRaceHandover writes both sets at once for the race start. The copies are
 * plain assignments without locks, so they rely on the callers keeping the two threads out of the
 * same stage. A new quantity needs a line in the tick's half and one in the frame's half.
 */
#include "simulation/Handover.h"

#include <algorithm>
#include <cstring>

#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/ChaseCamera.h"
#include "simulation/ChasePose.h"
#include "simulation/HeavyVehicle.h"
#include "simulation/ObjectPoses.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/SimulationTick.h"
#include "simulation/TracksideObjects.h"

float g_SpeedFovFactor = 0.0f;

neV3 g_HandoverCamEye;
neV3 g_HandoverCamCentre;
// Up and direction start as perpendicular unit vectors, so a view built from them is valid even
// before a race has primed them.
neV3 g_HandoverCamUp(0.0f, 1.0f, 0.0f);
neV3 g_HandoverCamDir(1.0f, 0.0f, 0.0f);
float g_HandoverSpeedFovFactor = 0.0f;
float g_HandoverNitroFade = 0.0f;
Matrix4 g_HandoverCarMatrix[k_CarCount];
Matrix4 g_HandoverHeavyVehicleMatrix[k_HeavyVehicleSlots];
HeavyVehicleView g_HandoverHeavyVehicleView[k_HeavyVehicleSlots];
float g_HandoverAwardBannerTimer = 2.0f;
int32_t g_HandoverAwardCode = 0;
float g_HandoverTick = 0.0f;

neV3 g_RenderCamEye;
neV3 g_RenderCamCentre;
neV3 g_RenderCamUp(0.0f, 1.0f, 0.0f);
neV3 g_RenderCamDir(1.0f, 0.0f, 0.0f);
float g_RenderSpeedFovFactor = 0.0f;
float g_RenderNitroFade = 0.0f;
Matrix4 g_RenderCarMatrix[k_CarCount];
Matrix4 g_RenderHeavyVehicleMatrix[k_HeavyVehicleSlots];
HeavyVehicleView g_RenderHeavyVehicleView[k_HeavyVehicleSlots];
float g_RenderAwardBannerTimer = 2.0f;
int32_t g_RenderAwardCode = 0;
float g_RenderTick = 0.0f;

namespace {

template <typename T, size_t N>
void CopyArray(const T (&from)[N], T (&to)[N]) {
  std::copy(from, from + N, to);
}

// The count is clamped because it bounds loops over arrays of four slots; a negative count handles
// none.
int32_t HeavyVehiclesHandled() { return std::clamp(g_HeavyVehicleCount, 0, k_HeavyVehicleSlots); }

// The heading and distance the chase camera takes at the start, behind the
// player's grid place (the origin when the race has no bodies).
ChasePose StartChasePose() {
  neV3 position = g_Cars[0].body ? g_Cars[0].body->GetTransform().pos : neV3();
  // The smoothed heading and the speed factor are read as they stand, so they must hold their
  // start values before the race is primed. The kick is 0, as no gear change is under way.
  return RaceChasePose(position, g_ChaseHeadingX, g_ChaseHeadingZ, ChaseDistance(g_SpeedFovFactor, 0.0f));
}

}  // namespace

Matrix4 BodyMatrix(const neT3& transform) {
  Matrix4 m;  // starts as the identity, so the last row is already 0, 0, 0, 1
  for (int r = 0; r < 3; ++r) {
    // The indices are swapped because M[c] is the rotation's column c, while At takes the row
    // first.
    for (int c = 0; c < 3; ++c) m.At(r, c) = transform.rot.M[c][r];
    m.At(r, 3) = transform.pos[r];
  }
  return m;
}

// Packs the slot numbers at the front of the array and returns how many there are; entries beyond
// that count are not written. With bodies in slots 0 and 2 it writes 0, 2 and returns 2.
int32_t ShownHeavyVehicles(int32_t slots[k_HeavyVehicleSlots]) {
  int32_t shown = 0;
  for (int32_t k = 0; k < HeavyVehiclesHandled(); ++k)
    if (g_RenderHeavyVehicleView[k].hasBody) slots[shown++] = k;
  return shown;
}

void HandOverTickResults() {
  g_HandoverCamUp = g_ChaseUp;
  g_HandoverCamEye = g_ChaseEye;
  g_HandoverCamCentre = g_ChaseCentre;
  g_HandoverCamDir = g_ChaseDir;
  g_HandoverSpeedFovFactor = g_SpeedFovFactor;
  g_HandoverNitroFade = g_PlayerRun.nitroFade;

  for (int32_t slot = 0; slot < k_CarCount; ++slot)
    if (g_Cars[slot].body) g_HandoverCarMatrix[slot] = BodyMatrix(g_Cars[slot].body->GetTransform());
  for (int32_t k = 0; k < k_HeavyVehicleSlots; ++k) {
    const HeavyVehicle& vehicle = g_HeavyVehicles[k];
    HeavyVehicleView& view = g_HandoverHeavyVehicleView[k];
    // Written for all four slots, also as false, so a vehicle that loses its body stops being
    // drawn although its old matrix stays in the buffer.
    view.hasBody = k < HeavyVehiclesHandled() && vehicle.body;
    if (!view.hasBody) continue;
    g_HandoverHeavyVehicleMatrix[k] = BodyMatrix(vehicle.body->GetTransform());
    view.bodyType = vehicle.bodyType;
    CopyArray(vehicle.wheelOffset, view.wheelOffset);
  }
  HandOverObjectPoses();

  // The cars' wheel, skid and velocity fields have their own middle stage inside the record and
  // are copied for every car, with or without a body.
  for (Car& car : g_Cars) {
    CopyArray(car.wheelOffset, car.wheelOffsetSim);
    CopyArray(car.wheelRoll, car.wheelRollSim);
    CopyArray(car.skidHead, car.skidHeadSim);
    car.velocitySim = car.velocity;
  }
}

void HandOverBannerAndTick(float tick) {
  g_HandoverAwardBannerTimer = g_AwardBannerTimer;
  g_HandoverAwardCode = AwardOnBanner(g_AwardQueue, g_AwardQueueLast);
  g_HandoverTick = tick;
}

void PrimeRaceHandover() {
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    if (!g_Cars[slot].body) continue;
    // Both stages get the same matrix: the first tick may read the render copy before a frame has
    // taken anything, and the first take may not bring back an old one.
    g_HandoverCarMatrix[slot] = g_RenderCarMatrix[slot] = BodyMatrix(g_Cars[slot].body->GetTransform());
  }
  ChasePose pose = StartChasePose();
  g_HandoverCamEye = g_RenderCamEye = pose.eye;
  g_HandoverCamCentre = g_RenderCamCentre = pose.centre;
  g_HandoverCamDir = g_RenderCamDir = pose.dir;
  g_HandoverCamUp = g_RenderCamUp = neV3(0.0f, 1.0f, 0.0f);
  g_HandoverTick = g_RenderTick = 0.0f;
  ClearObjectPoses();
}

void TakeRaceHandover() {
  g_RenderCamUp = g_HandoverCamUp;
  g_RenderCamEye = g_HandoverCamEye;
  g_RenderCamCentre = g_HandoverCamCentre;
  g_RenderCamDir = g_HandoverCamDir;
  g_RenderSpeedFovFactor = g_HandoverSpeedFovFactor;
  g_RenderNitroFade = g_HandoverNitroFade;
  // Whole arrays are copied, empty slots included; hasBody in the views decides which
  // heavy-vehicle matrices count.
  CopyArray(g_HandoverCarMatrix, g_RenderCarMatrix);
  CopyArray(g_HandoverHeavyVehicleMatrix, g_RenderHeavyVehicleMatrix);
  CopyArray(g_HandoverHeavyVehicleView, g_RenderHeavyVehicleView);
  TakeObjectPoses();
  for (Car& car : g_Cars) {
    CopyArray(car.wheelOffsetSim, car.wheelOffsetRender);
    CopyArray(car.wheelRollSim, car.wheelRollRender);
    CopyArray(car.skidHeadSim, car.skidHeadRender);
    car.velocityRender = car.velocitySim;
  }
  g_RenderAwardBannerTimer = g_HandoverAwardBannerTimer;
  g_RenderAwardCode = g_HandoverAwardCode;
  g_RenderTick = g_HandoverTick;
}
