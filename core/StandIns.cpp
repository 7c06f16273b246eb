#include "core/StandIns.h"

#include "core/CarModelLoader.h"
#include "core/WorldLoaders.h"

// ==== The race-world loader =====================================================

MeshModel* g_WorldModels[5] = {};
MeshModel* g_ObjectLayoutModel = nullptr;
MeshModel* g_WorldPhysicsModel = nullptr;

void LoadRaceWorld(int) {}
void LoadGarage() {}
void LoadGarageModels() {}

// ==== The chase camera ============================================================

neV3 g_ChaseEye;
neV3 g_ChaseCentre;
neV3 g_ChaseUp;
neV3 g_ChaseDir;
float g_ChaseHeadingTargetX = 1.0f;
float g_ChaseHeadingTargetZ = 0.0f;
float g_ChaseHeadingX = 1.0f;
float g_ChaseHeadingZ = 0.0f;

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

// ==== The race scene passes: reflection cube map, shadow map, scene =============

void UpdateCarReflectionCubeMap(bool) {}
void RenderShadowMap() {}
void RenderRaceScene() {}

// ==== The race heads-up display ======================================================

float g_CountdownPulse = 0.0f;

// ==== The garage frame and its cameras ===========================================

float g_GarageCamera[7] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};

void DrawGarageFrame() {}
uint8_t g_NoWidgetHovered = 1;

// ==== The graphics settings screen =================================================

uint8_t g_ResolutionChanged = 0;

// ==== The small widgets of the menu screens ========================================

void DrawPopupBanner(float, float, int32_t, int32_t, int32_t, int32_t, float) {}

// ==== The heavy vehicle ==============================================================

HeavyVehicle g_HeavyVehicles[4];

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}

// ==== The car paint compositor =====================================================

std::atomic<int32_t> g_PaintBakeRequest{0};
void BakeCarPaint(int32_t, const float[7][3]) {}

// ==== The car model loader ===========================================================

CarConfig g_CarLoadWork{};
CarConfig g_LoadedCarConfig[4];

// Until the models are built, slot 0 counts as holding the live car it was
// asked for, so the front end's rebuild request settles instead of freezing
// the menus.
void LoadCarModels(int slot) {
  if (slot == 0) g_LoadedCarConfig[0] = g_CarConfig;
}
