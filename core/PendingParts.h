// Stand-ins for what other parts of the game provide until their code lands.
// Each block belongs to one owner, who deletes it and points the includes at
// the real header. Nothing here does real work.
#pragma once

#include <atomic>
#include <cstdint>

#include "frontend/CarConfig.h"
#include "physics/neMath.h"

// ==== Renderer initialisation and render targets (issue 6) ===================

extern int32_t g_GlowTexWidth, g_GlowTexHeight;
extern int32_t g_MinimapTexWidth, g_MinimapTexHeight;
extern int32_t g_ShadowMapSize;

bool InitRenderer();

// Rectangle textures of screen size, the glow texture and the screen snapshot.
extern uint32_t g_FinalSceneTex;
extern uint32_t g_MotionBlurTex;
extern uint32_t g_GlowTex;
extern uint32_t g_ScreenSnapshotTex;
// Deletes the render textures, framebuffers and renderbuffers (main thread,
// render context current).
void DeleteRenderTargets();

// The driver's integer maximum anisotropy, read once at initialisation (main
// thread, before any loading job); the material texture loaders read it.
extern int g_MaxAnisotropy;

// ==== Inputs of the world quadtree and the view set-up (issue 10) ============
// Owned by the race-world loader, the chase camera, the tick's hand-over, the
// trackside objects, the race frame and the garage camera.

class MeshModel;
extern MeshModel* g_WorldModels[5];
extern MeshModel* g_ObjectLayoutModel;

extern neV3 g_ChaseEye;
extern neV3 g_ChaseCentre;
extern neV3 g_ChaseUp;
extern float g_SpeedFovFactor;
extern float g_NitroFade;
extern float g_RenderSpeedFovFactor;
extern float g_RenderNitroFade;
extern neV3 g_RenderCamEye;
extern neV3 g_RenderCamDir;
extern int32_t g_TracksideObjectCount;

extern float g_RaceFarPlane;
extern float g_FarPlane;
extern float g_GarageCamera[7];

// ==== Heavy vehicle (not yet assigned) ==========================================

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};

// ==== Paint baking, car loader, garage frame, player awards (later issues) =====

// 100 + slot while the worker waits for the main thread to bake that slot's paint.
extern std::atomic<int32_t> g_PaintBakeRequest;
void BakeCarPaint(int32_t slot, const float paint[7][3]);
extern CarConfig g_CarLoadWork;  // the design the car loader is building

void DrawGarageFrame();

extern float g_RaceAwardPoints[10];  // the player's award points of the race, by award code - 1
