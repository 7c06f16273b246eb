// The physics layer's vector, matrix, transform and quaternion types, used by
// the race simulation and much of the rendering. Plain values: every function
// is thread-safe.
#pragma once

#include <cmath>

// x, y, z in a 16-byte slot; the fourth float is padding and carries nothing.
struct alignas(16) neV3 {
  float x = 0.0f, y = 0.0f, z = 0.0f, pad = 0.0f;

  neV3() = default;
  neV3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
  void Set(float ax, float ay, float az) { x = ax, y = ay, z = az; }
  void SetZero() { Set(0.0f, 0.0f, 0.0f); }
  float& operator[](int i) { return (&x)[i]; }
  float operator[](int i) const { return (&x)[i]; }

  neV3 operator+(const neV3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  neV3 operator-(const neV3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  neV3 operator-() const { return {-x, -y, -z}; }
  neV3 operator*(float s) const { return {x * s, y * s, z * s}; }
  neV3 operator/(float s) const { return {x / s, y / s, z / s}; }
  neV3& operator+=(const neV3& o) { return *this = *this + o; }
  neV3& operator-=(const neV3& o) { return *this = *this - o; }
  neV3& operator*=(float s) { return *this = *this * s; }

  float Dot(const neV3& o) const { return x * o.x + y * o.y + z * o.z; }
  neV3 Cross(const neV3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // A zero vector stays zero instead of becoming NaN.
  void Normalize() {
    float length = Length();
    if (length > 0.0f) *this = *this / length;
  }
};
static_assert(sizeof(neV3) == 16);

inline neV3 operator*(float s, const neV3& v) { return v * s; }

// Three columns; column c is body axis c in world space, so element (row r,
// column c) is component r of column c.
struct neM3 {
  neV3 M[3];

  void SetIdentity() {
    M[0].Set(1, 0, 0);
    M[1].Set(0, 1, 0);
    M[2].Set(0, 0, 1);
  }
  neV3& operator[](int c) { return M[c]; }
  const neV3& operator[](int c) const { return M[c]; }
  neV3 operator*(const neV3& v) const { return M[0] * v.x + M[1] * v.y + M[2] * v.z; }
  neM3 operator*(const neM3& o) const {
    neM3 r;
    for (int c = 0; c < 3; ++c) r.M[c] = *this * o.M[c];
    return r;
  }
  // Turns about x by angles.x, then about y by angles.y, then about z by
  // angles.z (radians, right-handed).
  void RotateXYZ(const neV3& angles);
};

// A rigid transform: rotation, then position.
struct neT3 {
  neT3() { SetIdentity(); }
  neT3(const neM3& r, const neV3& p) : rot(r), pos(p) {}

  neM3 rot;
  neV3 pos;

  void SetIdentity() {
    rot.SetIdentity();
    pos.SetZero();
  }
  neV3 operator*(const neV3& v) const { return rot * v + pos; }
  neT3 operator*(const neT3& o) const { return {rot * o.rot, rot * o.pos + pos}; }
};

// A unit quaternion (x, y, z imaginary, w real).
struct neQ {
  float X = 0.0f, Y = 0.0f, Z = 0.0f, W = 1.0f;

  // Normalised axis and the angle 2·acos(w) in radians.
  void GetAxisAngle(neV3& axis, float& angle) const;
};

// Diagonal inertia of a box, by the rule the driving model was tuned with
// rather than the textbook one: isotropic, 2·m²·mass/3 on every axis with m the
// longest side.
neV3 neBoxInertiaTensor(float width, float height, float depth, float mass);
neV3 neBoxInertiaTensor(const neV3& boxSize, float mass);
