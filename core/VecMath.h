// The game's small math kit beside the physics layer's types: Vector3 and
// Matrix4 for cameras, lights, frusta and tangent frames, Vec3d for generated
// camera-facing geometry, and helpers on neV3 and single floats.
// Every function is pure and may be called from the main and the worker thread.
#pragma once

#include "physics/neMath.h"

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  Vector3() = default;
  Vector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  void Set(float ax, float ay, float az) { x = ax, y = ay, z = az; }
  float Length() const;
  // Divides by the length; a zero vector stays zero instead of becoming NaN.
  void Normalize();
  Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
};

float Vector3Dot(const Vector3& a, const Vector3& b);
Vector3 Vector3Cross(const Vector3& a, const Vector3& b);

// Sixteen floats column by column, element (row r, column c) at r + 4c: the
// order OpenGL's matrix calls take, so `m` goes to glLoadMatrixf as it is.
// Builders take degrees and overwrite all sixteen elements.
struct Matrix4 {
  float m[16];

  Matrix4() { SetIdentity(); }
  // Sixteen values given row by row.
  Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
          float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33);

  float& At(int row, int column) { return m[row + 4 * column]; }
  float At(int row, int column) const { return m[row + 4 * column]; }

  void SetIdentity();
  void SetTranslation(const Vector3& t);
  // The viewing matrix of GLU's look-at. Eye on the target leaves the rotation
  // rows zero rather than NaN.
  void SetLookAt(Vector3 eye, Vector3 target, Vector3 up);
  // The projection matrix of GLU's perspective.
  void SetPerspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  void SetRotationX(const float& degrees);
  void SetRotationY(const float& degrees);
  void SetRotationZ(const float& degrees);
  // Normalises the caller's axis in place; a zero axis gives the identity.
  void SetRotationAxis(const float& degrees, Vector3& axis);
  // x, y, z of M times (x, y, z, 1), without the division by w.
  Vector3 TransformPoint(float x, float y, float z) const;
};

struct Vec3d {
  double x = 0.0, y = 0.0, z = 0.0;
};

Vec3d Vec3dSub(Vec3d a, Vec3d b);
Vec3d Vec3dCross(Vec3d a, Vec3d b);
double Vec3dLength(Vec3d v);
Vec3d Vec3dNormalize(Vec3d v);  // a zero vector stays zero

float VecLength(neV3 v);
float VecDistance(neV3 a, neV3 b);
// The distance on the ground plane (x and z alone), in double precision.
double FlatDistance(neV3 a, neV3 b);
// The signed turn in radians, in [-pi, pi], from the heading of a to the
// heading of b on the ground plane; heading 0 looks along +x and +pi/2 along
// -z. 0 when either vector has no heading.
double HeadingDelta(neV3 a, neV3 b);
// The same turn in single precision on normalised copies; 0 for a zero vector,
// since opponent steering feeds on it every tick.
float HeadingDeltaNormalized(neV3 a, neV3 b);
// The heading of a normalised copy of v as HeadingDeltaNormalized takes it,
// for a vector that several turns are measured against; none for a zero vector.
struct NormalizedHeading {
  float angle;
  bool valid;
};
NormalizedHeading HeadingOfNormalized(neV3 v);
// HeadingDeltaNormalized(a, b) is HeadingTurn(HeadingOfNormalized(a), HeadingOfNormalized(b)).
float HeadingTurn(NormalizedHeading from, NormalizedHeading to);
float AbsF(float x);  // only values below zero are negated, so -0.0 stays -0.0
// Truncation toward zero; NaN gives 0 and values beyond the int range clamp.
int FloatToInt(float x);
