#include "core/StandIns.h"

#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Worker.h"
#include "platform/Platform.h"

// ==== The particle emitters =======================================================

EmitterInputs g_WheelDustEmitters[8];
EmitterInputs g_ExhaustFireEmitters[4];
EmitterInputs g_ExhaustSmokeEmitters[4];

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

