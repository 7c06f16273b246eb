#include "simulation/ChaseCamera.h"

#include "core/Gl.h"
#include "core/StandIns.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/ChasePose.h"
#include "simulation/Handover.h"

// ==== Stand-in until the chase camera lands: no smoothing, listener or sounds ====
void UpdateChaseCamera(int car, bool apply) {
  if (apply) {
    gluLookAt(g_RenderCamEye.x, g_RenderCamEye.y, g_RenderCamEye.z, g_RenderCamCentre.x, g_RenderCamCentre.y,
              g_RenderCamCentre.z, g_RenderCamUp.x, g_RenderCamUp.y, g_RenderCamUp.z);
    return;
  }
  neV3 position = g_Cars[car].body ? g_Cars[car].body->GetTransform().pos : neV3();
  ChasePose pose =
      RaceChasePose(position, g_ChaseHeadingX, g_ChaseHeadingZ, ChaseDistance(g_SpeedFovFactor, 0.0f));
  g_ChaseEye = pose.eye;
  g_ChaseCentre = pose.centre;
  g_ChaseDir = pose.dir;
  g_ChaseUp.Set(0.0f, 1.0f, 0.0f);
}
