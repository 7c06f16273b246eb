#include "core/PendingParts.h"

std::atomic<LoadState> g_LoadState{LoadState::Pending};
CarConfig g_LoadedCarConfig[4];
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;

MeshModel* g_WorldModels[5] = {};
MeshModel* g_ObjectLayoutModel = nullptr;

std::atomic<float> g_SunCameraTune[5] = {50.0f, 1.0f, 1.2f, 3000.0f, 100000.0f};

std::atomic<int32_t> g_Screen{100};
std::atomic<int32_t> g_NextScreen{100};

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

neM3 PlayerCarBodyRotation() {
  neM3 rotation;
  rotation.SetIdentity();
  return rotation;
}

float g_RaceFarPlane = 420.0f;
float g_FarPlane = 15000.0f;
float g_GarageCamera[7] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};
