#include "core/StandIns.h"

#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Worker.h"
#include "platform/Platform.h"

// ==== The player car's update and controls =====================================

float g_NitroFade = 0.0f;
float g_RaceAwardPoints[10] = {};
int32_t g_AwardQueue[10] = {};
int32_t g_AwardQueueLast = -1;
float g_AwardBannerTimer = 2.0f;
float g_AwardTimers[10] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

// ==== The collision handling ======================================================

void OnCollision(neCollisionInfo&) {}
std::atomic<float> g_ImpactFlash{0.0f};

// ==== The race scene passes: reflection cube map, shadow map =====================

void UpdateCarReflectionCubeMap(bool) {}
void RenderShadowMap() {}

// ==== The trackside object and skid mark drawing ====================================

void DrawTracksideObjects() {}
void DrawSkidMarks() {}

// ==== Car effects, course markers, light flares, sky and sun glare ==================

void DrawCarEffects() {}
void DrawCourseMarkers() {}
Matrix4 g_FlareVehicleMatrix;
void DrawVehicleLightFlares(const Vector3&, int32_t) {}
float g_SkyFarPlane = 15000.0f;
void DrawSkyDome(float) {}
void DrawSunGlare() {}

// ==== The garage frame and its cameras ===========================================

float g_GarageCamera[7] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};

void DrawGarageFrame() {}
uint8_t g_NoWidgetHovered = 1;


// ==== The heavy vehicle ==============================================================

HeavyVehicle g_HeavyVehicles[4];

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}

// ==== The car paint compositor =====================================================

std::atomic<int32_t> g_PaintBakeRequest{0};
void BakeCarPaint(int32_t, const float[7][3]) {}

void LoadCarPaintSources(int32_t slot, int32_t, int32_t, int32_t, int32_t, int32_t) {
  glFinish();
  WaitForPaintBake(slot);
}

void WaitForPaintBake(int32_t slot) {
  const int32_t request = 100 + slot;
  g_PaintBakeRequest.store(request, std::memory_order_release);
  while (g_PaintBakeRequest.load(std::memory_order_acquire) == request &&
         !g_MainLoopDone.load(std::memory_order_acquire))
    PlatformYield();
}
