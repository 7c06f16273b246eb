#include "core/PendingParts.h"

#include "core/Gl.h"

// ==== Renderer initialisation and render targets (issue 6) ===================

int32_t g_GlowTexWidth = 0, g_GlowTexHeight = 0;
int32_t g_MinimapTexWidth = 0, g_MinimapTexHeight = 0;
int32_t g_ShadowMapSize = 1024;

bool InitRenderer() { return true; }

uint32_t g_FinalSceneTex = 0;
uint32_t g_MotionBlurTex = 0;
uint32_t g_GlowTex = 0;
uint32_t g_ScreenSnapshotTex = 0;
void DeleteRenderTargets() {}
int g_MaxAnisotropy = 0;

// ==== Inputs of the world quadtree and the view set-up (issue 10) ============

MeshModel* g_WorldModels[5] = {};
MeshModel* g_ObjectLayoutModel = nullptr;

neV3 g_ChaseEye;
neV3 g_ChaseCentre;
neV3 g_ChaseUp;
float g_SpeedFovFactor = 0.0f;
float g_NitroFade = 0.0f;
float g_RenderSpeedFovFactor = 0.0f;
float g_RenderNitroFade = 0.0f;
neV3 g_RenderCamEye;
neV3 g_RenderCamDir;
int32_t g_TracksideObjectCount = 0;

float g_RaceFarPlane = 420.0f;
float g_FarPlane = 15000.0f;
float g_GarageCamera[7] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};

// ==== Heavy vehicle (not yet assigned) ==========================================

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}

// ==== Paint baking, car loader, garage frame, player awards (later issues) =====

std::atomic<int32_t> g_PaintBakeRequest{0};
void BakeCarPaint(int32_t, const float[7][3]) {}
CarConfig g_CarLoadWork{};

void DrawGarageFrame() {}

float g_RaceAwardPoints[10] = {};
