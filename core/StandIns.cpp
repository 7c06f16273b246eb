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

void DrawGarageFrame() {}

