// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work, and nothing here may be relied on
// beyond the values it starts with.
//
// The stand-in bodies of functions that already have their real header
// (LoadRaceWorld, LoadGarage, LoadGarageModels, LoadCarModels) are in
// StandIns.cpp too; stand-ins of the upper layers are marked in their own
// files the same way (the chase camera, the race sounds and the heads-up
// display).
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "physics/neMath.h"

class MeshModel;
class neRigidBody;
class neRigidBodyController;

// ==== The race-world loader =====================================================
// The world models the quadtree is built over and the track's object layout.

extern MeshModel* g_WorldModels[5];
extern MeshModel* g_ObjectLayoutModel;
// The collision model, which the physics set-up turns into the terrain and deletes.
extern MeshModel* g_WorldPhysicsModel;

// ==== The chase camera ============================================================

extern neV3 g_ChaseEye;
extern neV3 g_ChaseCentre;
extern neV3 g_ChaseUp;
extern neV3 g_ChaseDir;  // normalised look-at point - eye
// The direction the camera turns to and the smoothed one, whose length also
// scales the camera distance (x and z).
extern float g_ChaseHeadingTargetX;
extern float g_ChaseHeadingTargetZ;
extern float g_ChaseHeadingX;
extern float g_ChaseHeadingZ;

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

// ==== The race scene passes: reflection cube map, shadow map, scene =============

void UpdateCarReflectionCubeMap(bool race);
void RenderShadowMap();
void RenderRaceScene();  // leaves the finished scene in g_FinalSceneTex

// ==== The race heads-up display ======================================================

extern float g_CountdownPulse;  // 0..1 flash of the start countdown (main thread)

// ==== The garage frame and its cameras ===========================================

extern float g_GarageCamera[7];
void DrawGarageFrame();
// Set by the garage camera each frame; every widget under the mouse clears it,
// so a drag on the scene starts only where no widget is.
extern uint8_t g_NoWidgetHovered;

// ==== The graphics settings screen =================================================

// The resolution or the shadow detail changed since the graphics screen opened.
extern uint8_t g_ResolutionChanged;

// ==== The small widgets of the menu screens ========================================

// The two-layer banner that pops in behind a screen title, centred at (x, y);
// the cells pick each layer's picture, phase runs its pop-in.
void DrawPopupBanner(float x, float y, int32_t column1, int32_t row1, int32_t column2,
                     int32_t row2, float phase);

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

// ==== The car model loader ===========================================================

extern CarConfig g_CarLoadWork;  // the design the car loader is building
