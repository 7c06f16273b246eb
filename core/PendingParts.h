// Stand-ins for pieces whose owners have not landed yet; each goes when its
// owner's header does.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "frontend/CarConfig.h"
#include "physics/neMath.h"

// The loading handshake between the front end and the worker.
enum class LoadState : int32_t {
  Pending = 0,
  Idle = 1,
  LoadRace = 10,
  RaceLoaded = 11,
  UnloadRace = 20,
  RaceUnloaded = 21
};
extern std::atomic<LoadState> g_LoadState;

// Per car slot, the configuration whose models and paint are loaded.
extern CarConfig g_LoadedCarConfig[4];

// The car-rebuild overlay of the front end.
extern float g_CarRebuildFade;
extern uint8_t g_CarRebuildFreeze;

// ---- core/MeshModel.h: the fields the world quadtree reads ------------------

struct MeshVertex {
  float position[3] = {};
};
struct MeshTriangle {
  float vertexNormals[3][3] = {};
  float s[3] = {};
  float t[3] = {};
  int32_t vertexIndices[3] = {};
};
struct MeshGroup {
  int32_t materialIndex = -1;
  int32_t numTriangles = 0;
  std::unique_ptr<int32_t[]> triangleIndices;
};
struct MeshData {
  int32_t numGroups = 0;
  std::unique_ptr<MeshGroup[]> groups;
  int32_t numTriangles = 0;
  std::unique_ptr<MeshTriangle[]> triangles;
  int32_t numVertices = 0;
  std::unique_ptr<MeshVertex[]> vertices;
};
class MeshModel : public MeshData {
 public:
  virtual ~MeshModel() = default;
  virtual bool LoadFromFile(const char* path) = 0;
};

// ---- core/WorldLoaders.h: the loaded race world ------------------------------

extern MeshModel* g_WorldModels[5];
extern MeshModel* g_ObjectLayoutModel;

// ---- core/MainLoop.h: sun camera tuning (main thread writes, worker reads) --

extern std::atomic<float> g_SunCameraTune[5];

// ---- frontend/ScreenId.h and frontend/FrontEnd.h: the screen state ----------

extern std::atomic<int32_t> g_Screen;
extern std::atomic<int32_t> g_NextScreen;
inline constexpr int32_t k_ScreenRace = 0;

// ---- simulation: chase camera, speed factors, render copies, trackside ------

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
// The orientation of the player car's body (g_Cars[0].body), identity while
// the car record has not landed.
neM3 PlayerCarBodyRotation();

// ---- render: far planes of the race frame, the garage camera ----------------

extern float g_RaceFarPlane;
extern float g_FarPlane;
extern float g_GarageCamera[7];
