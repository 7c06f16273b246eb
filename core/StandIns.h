// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work but the paint-bake handshake, which the
// car loader waits on, and nothing here may be relied on beyond the values it
// starts with.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"
#include "physics/neMath.h"

class MeshModel;
class neRigidBody;
class neRigidBodyController;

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

extern float g_GarageCamera[7];
void DrawGarageFrame();
// Set by the garage camera each frame; every widget under the mouse clears it,
// so a drag on the scene starts only where no widget is.
extern uint8_t g_NoWidgetHovered;


// ==== The heavy vehicle ==============================================================

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
  neRigidBody* body = nullptr;  // never given one
};
extern HeavyVehicle g_HeavyVehicles[4];

// ==== The car paint compositor =====================================================

// 100 + slot while the worker waits for the main thread to bake that slot's paint.
extern std::atomic<int32_t> g_PaintBakeRequest;
void BakeCarPaint(int32_t slot, const float paint[7][3]);

// Worker thread, loader context current: makes what the loader context drew
// visible to the render context, then hands the slot's bake to the main
// thread and waits for it. Loads no paint sources yet.
void LoadCarPaintSources(int32_t slot, int32_t bodyGroup, int32_t hood, int32_t bodyKit,
                         int32_t topVinyl, int32_t sideVinyl);
// The handshake alone, on any thread but the main one: posts 100 + slot and
// yields until the main thread has changed the word or the game ends.
void WaitForPaintBake(int32_t slot);
