#include "core/PendingParts.h"

#include <cmath>

float Vector3::Length() const { return std::sqrt(x * x + y * y + z * z); }

void Vector3::Normalize() {
  float length = Length();
  x /= length, y /= length, z /= length;
}

float Vector3Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Vector3Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void Matrix4::SetIdentity() {
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void Matrix4::SetTranslation(const Vector3& t) {
  SetIdentity();
  m[12] = t.x, m[13] = t.y, m[14] = t.z;
}

void Matrix4::SetLookAt(Vector3 eye, Vector3 target, Vector3 up) {
  Vector3 f = eye - target;
  f.Normalize();
  Vector3 s = Vector3Cross(up, f);
  s.Normalize();
  Vector3 u = Vector3Cross(f, s);
  u.Normalize();
  SetIdentity();
  m[0] = s.x, m[4] = s.y, m[8] = s.z, m[12] = -Vector3Dot(s, eye);
  m[1] = u.x, m[5] = u.y, m[9] = u.z, m[13] = -Vector3Dot(u, eye);
  m[2] = f.x, m[6] = f.y, m[10] = f.z, m[14] = -Vector3Dot(f, eye);
}

void Matrix4::SetPerspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  float k = 1.0f / std::tan(fovYDegrees / 2.0f * 3.14159274f / 180.0f);
  for (float& e : m) e = 0.0f;
  m[0] = k / aspect;
  m[5] = k;
  m[10] = (nearZ + farZ) / (nearZ - farZ);
  m[14] = 2.0f * nearZ * farZ / (nearZ - farZ);
  m[11] = -1.0f;
}

void Matrix4::SetRotationX(const float& degrees) {
  float s = std::sin(degrees * 0.0174532924f), c = std::cos(degrees * 0.0174532924f);
  SetIdentity();
  m[5] = c, m[9] = -s, m[6] = s, m[10] = c;
}

void Matrix4::SetRotationY(const float& degrees) {
  float s = std::sin(degrees * 0.0174532924f), c = std::cos(degrees * 0.0174532924f);
  SetIdentity();
  m[0] = c, m[8] = s, m[2] = -s, m[10] = c;
}

void Matrix4::SetRotationZ(const float& degrees) {
  float s = std::sin(degrees * 0.0174532924f), c = std::cos(degrees * 0.0174532924f);
  SetIdentity();
  m[0] = c, m[4] = -s, m[1] = s, m[5] = c;
}

Vector3 Matrix4::TransformPoint(float x, float y, float z) const {
  return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[2] * x + m[6] * y + m[10] * z + m[14]};
}

int32_t g_ResolutionIndex = 0;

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
