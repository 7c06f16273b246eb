// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work, and nothing here may be relied on
// beyond the values it starts with.
//
// The stand-in bodies of functions that already have their real header
// (LoadRaceWorld, LoadGarage, LoadGarageModels, LoadCarModels) are in
// StandIns.cpp too; stand-ins of the upper layers are marked in their own
// files the same way (the simulation tick, the race sounds, the race frame).
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "physics/neMath.h"

class MeshModel;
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
// The direction the camera turns to and the smoothed one, whose length also
// scales the camera distance (x and z).
extern float g_ChaseHeadingTargetX;
extern float g_ChaseHeadingTargetZ;
extern float g_ChaseHeadingX;
extern float g_ChaseHeadingZ;

// ==== The player car's update and controls =====================================

extern float g_SpeedFovFactor;
extern float g_NitroFade;
extern float g_RaceAwardPoints[10];  // the player's award points of the race, by award code - 1

// ==== The simulation tick's hand-over ============================================

extern float g_RenderSpeedFovFactor;
extern float g_RenderNitroFade;
extern neV3 g_RenderCamEye;
extern neV3 g_RenderCamDir;

// ==== The collision handling ======================================================

struct neCollisionInfo;
void OnCollision(neCollisionInfo& contact);

// ==== The race frame and the shadow passes =======================================

extern float g_RaceFarPlane;
extern float g_FarPlane;

// ==== The garage frame and its cameras ===========================================

extern float g_GarageCamera[7];
void DrawGarageFrame();

// ==== The heavy vehicle ==============================================================

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};

// ==== The car paint compositor =====================================================

// 100 + slot while the worker waits for the main thread to bake that slot's paint.
extern std::atomic<int32_t> g_PaintBakeRequest;
void BakeCarPaint(int32_t slot, const float paint[7][3]);

// ==== The car model loader ===========================================================

extern CarConfig g_CarLoadWork;  // the design the car loader is building
