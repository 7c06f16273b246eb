// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work, and nothing here may be relied on
// beyond the values it starts with.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"
#include "physics/neMath.h"

class MeshModel;

// ==== The player car's update and controls =====================================

extern float g_NitroFade;
extern float g_RaceAwardPoints[10];  // the player's award points of the race, by award code - 1
extern int32_t g_AwardQueue[10];     // award codes waiting for the banner, the head at 0
extern int32_t g_AwardQueueLast;     // the newest entry, -1 when empty
extern float g_AwardBannerTimer;     // seconds left for the head's banner
extern float g_AwardTimers[10];      // seconds per award, by award code - 1

// ==== The collision handling ======================================================

struct neCollisionInfo;
void OnCollision(neCollisionInfo& contact);
// 0..1, set to 1 by hard impacts (worker) and faded by the race frame's bright
// pass (main thread, by compare-exchange so a set is never lost).
extern std::atomic<float> g_ImpactFlash;
static_assert(std::atomic<float>::is_always_lock_free);

// ==== The race scene passes: reflection cube map, shadow map =====================

void UpdateCarReflectionCubeMap(bool race);
void RenderShadowMap();

// ==== The trackside object and skid mark drawing ====================================

// Main thread, inside the opaque car pass with its texture units bound.
void DrawTracksideObjects();
// Main thread, in the opaque scene pass with alpha writes off.
void DrawSkidMarks();

// ==== Car effects, course markers, light flares, sky and sun glare ==================

void DrawCarEffects();
void DrawCourseMarkers();
extern Matrix4 g_FlareVehicleMatrix;  // the car whose flares are drawn next
// forward: the car's x axis in the world, normalised.
void DrawVehicleLightFlares(const Vector3& forward, int32_t car);
extern float g_SkyFarPlane;  // the far plane the sky dome is drawn with
void DrawSkyDome(float brightness);
void DrawSunGlare();

// ==== The garage frame and its cameras ===========================================

void DrawGarageFrame();

