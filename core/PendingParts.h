// Temporary stand-ins for pieces whose owners have not landed yet. Each block
// names the file that will replace it; delete the block and point the includes
// there when the real piece arrives.
#pragma once

#include <atomic>
#include <cstdint>

#include "physics/neMath.h"

// ---- core/VecMath.h: Vector3 and Matrix4 -------------------------------------

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  Vector3() = default;
  Vector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
  void Set(float ax, float ay, float az) { x = ax, y = ay, z = az; }
  float Length() const;
  void Normalize();
  Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
};
float Vector3Dot(const Vector3& a, const Vector3& b);
Vector3 Vector3Cross(const Vector3& a, const Vector3& b);

// Column-major: element (row r, column c) at m[r + 4c].
struct Matrix4 {
  float m[16];
  Matrix4() { SetIdentity(); }
  void SetIdentity();
  void SetTranslation(const Vector3& t);
  void SetLookAt(Vector3 eye, Vector3 target, Vector3 up);
  void SetPerspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  void SetRotationX(const float& degrees);
  void SetRotationY(const float& degrees);
  void SetRotationZ(const float& degrees);
  Vector3 TransformPoint(float x, float y, float z) const;
};

// ---- core/Settings.h: screen modes -------------------------------------------

struct Resolution {
  int32_t width;
  int32_t height;
};
inline constexpr int32_t k_ResolutionCount = 10;
inline constexpr Resolution k_Resolutions[] = {{800, 600},   {1024, 768},  {1280, 768},  {1280, 960},
                                               {1600, 900},  {1600, 1000}, {1600, 1200}, {1680, 1050},
                                               {1920, 1080}, {1920, 1200}};
static_assert(sizeof(k_Resolutions) / sizeof(k_Resolutions[0]) == k_ResolutionCount);
extern int32_t g_ResolutionIndex;

// ---- core/MeshModel.h: the fields the world quadtree reads ------------------

struct MeshVertex {
  float position[3];
};
struct MeshTriangle {
  float vertexNormals[3][3];
  float s[3];
  float t[3];
  int32_t vertexIndices[3];
};
struct MeshGroup {
  int32_t materialIndex = -1;
  int32_t numTriangles = 0;
  int32_t* triangleIndices = nullptr;
};
class MeshModel {
 public:
  virtual ~MeshModel() = default;
  virtual bool LoadFromFile(const char* path) = 0;
  int32_t numGroups = 0;
  MeshGroup* groups = nullptr;
  int32_t numTriangles = 0;
  MeshTriangle* triangles = nullptr;
  int32_t numVertices = 0;
  MeshVertex* vertices = nullptr;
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
