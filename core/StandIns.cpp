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
float g_ChaseHeadingTargetX = 1.0f;
float g_ChaseHeadingTargetZ = 0.0f;
float g_ChaseHeadingX = 1.0f;
float g_ChaseHeadingZ = 0.0f;

// ==== The player car's update and controls =====================================

float g_SpeedFovFactor = 0.0f;
float g_NitroFade = 0.0f;
float g_RaceAwardPoints[10] = {};

// ==== The simulation tick's hand-over ============================================

float g_RenderSpeedFovFactor = 0.0f;
float g_RenderNitroFade = 0.0f;
neV3 g_RenderCamEye;
neV3 g_RenderCamDir;

// ==== The collision handling ======================================================

void OnCollision(neCollisionInfo&) {}

// ==== The race frame and the shadow passes =======================================

float g_RaceFarPlane = 420.0f;
float g_FarPlane = 15000.0f;

// ==== The garage frame and its cameras ===========================================

float g_GarageCamera[7] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};

void DrawGarageFrame() {}

// ==== The heavy vehicle ==============================================================

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}

// ==== The car paint compositor =====================================================

std::atomic<int32_t> g_PaintBakeRequest{0};
void BakeCarPaint(int32_t, const float[7][3]) {}

// ==== The car model loader ===========================================================

CarConfig g_CarLoadWork{};
CarConfig g_LoadedCarConfig[4];

void LoadCarModels(int) {}
