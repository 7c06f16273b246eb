/*
 * Does the vector, matrix and heading arithmetic, keeping no state between calls. Matrix builders
 * write through At(row, column), which hides the column-by-column storage. Turns are found in two
 * steps: each vector becomes an angle, then ShorterTurn folds the difference of the two angles.
 * HeadingDelta does this in double precision, HeadingTurn in single precision on headings that can
 * be reused. Zero vectors are caught along the way so that no NaN comes out of them.
 */
#include "core/VecMath.h"

#include <climits>
#include <cmath>

namespace {

constexpr float k_DegreesToRadians = 0.0174532924f;
// ShorterTurn uses these float values for doubles too, so a folded double is off by about 1e-7.
constexpr float k_PiF = 3.14159274f;
constexpr float k_TwoPiF = 6.28318548f;

// Heading of a vector on the ground plane: atan2(-z, x), written as the
// cosine against +x so that y only enters through the length.
double Heading(double x, double z, double length) {
  // acos gives only 0 to pi, so the sign of z picks the side: (0, 0, -1) gives +pi/2 and (0, 0, 1)
  // gives -pi/2. Since the length includes y, (1, 1, 0) gives pi/4. A zero length gives NaN, which
  // the caller must handle.
  double h = std::acos(x / length);
  return z > 0.0 ? -h : h;
}

// A difference of two headings as the shorter turn, in [-pi, pi].
template <typename T>
T ShorterTurn(T d) {
  // A turn of 4 becomes -(6.283 - 4) = -2.283, and -4 becomes 2.283. One fold is enough because
  // two headings within [-pi, pi] differ by at most 2 pi. NaN fails both tests and passes through.
  if (d > T(k_PiF)) d = -std::fabs(T(k_TwoPiF) - d);
  if (d < -T(k_PiF)) d = std::fabs(T(k_TwoPiF) + d);
  return d;
}

}  // namespace

float Vector3::Length() const { return std::sqrt(x * x + y * y + z * z); }

void Vector3::Normalize() {
  float length = Length();
  if (length > 0.0f) x /= length, y /= length, z /= length;
}

float Vector3Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Vector3Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The initialiser transposes the row-by-row arguments into column order: m03, the x translation,
// lands in m[12].
Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                 float m20, float m21, float m22, float m23, float m30, float m31, float m32,
                 float m33)
    : m{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33} {}

void Matrix4::SetIdentity() {
  // Diagonal elements sit at r + 4r, so at 0, 5, 10 and 15, the multiples of 5.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void Matrix4::SetTranslation(const Vector3& t) {
  SetIdentity();
  m[12] = t.x, m[13] = t.y, m[14] = t.z;
}

void Matrix4::SetLookAt(Vector3 eye, Vector3 target, Vector3 up) {
  Vector3 f = eye - target;  // from the target back to the eye
  f.Normalize();
  // An up vector parallel to the line of sight gives a zero s, and then a zero u, instead of NaN.
  Vector3 s = Vector3Cross(up, f);
  s.Normalize();
  Vector3 u = Vector3Cross(f, s);
  u.Normalize();
  const Vector3* rows[3] = {&s, &u, &f};
  SetIdentity();
  for (int r = 0; r < 3; ++r) {
    At(r, 0) = rows[r]->x;
    At(r, 1) = rows[r]->y;
    At(r, 2) = rows[r]->z;
    // The last column moves the eye to the origin. With the eye at (0, 0, 5), the target at the
    // origin and up along +y, the third row is (0, 0, 1, -5), so the target lands at z = -5, in
    // front of the camera.
    At(r, 3) = -Vector3Dot(*rows[r], eye);
  }
}

void Matrix4::SetPerspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  // The cotangent of half the field of view: 90 degrees gives 1.
  float k = 1.0f / std::tan(fovYDegrees / 2.0f * k_PiF / 180.0f);
  for (float& e : m) e = 0.0f;
  At(0, 0) = k / aspect;
  At(1, 1) = k;
  // Depth runs from -1 at the near plane to 1 at the far one after division by w = -z. With near 1
  // and far 3 the row is (0, 0, -2, -3): z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
  At(2, 2) = (nearZ + farZ) / (nearZ - farZ);
  At(2, 3) = 2.0f * nearZ * farZ / (nearZ - farZ);
  At(3, 2) = -1.0f;
}

void Matrix4::SetRotationX(const float& degrees) {
  float s = std::sin(degrees * k_DegreesToRadians), c = std::cos(degrees * k_DegreesToRadians);
  SetIdentity();
  At(1, 1) = c, At(1, 2) = -s, At(2, 1) = s, At(2, 2) = c;
}

void Matrix4::SetRotationY(const float& degrees) {
  float s = std::sin(degrees * k_DegreesToRadians), c = std::cos(degrees * k_DegreesToRadians);
  SetIdentity();
  // At 90 degrees +x turns to -z, the same sense in which headings grow.
  At(0, 0) = c, At(0, 2) = s, At(2, 0) = -s, At(2, 2) = c;
}

void Matrix4::SetRotationZ(const float& degrees) {
  float s = std::sin(degrees * k_DegreesToRadians), c = std::cos(degrees * k_DegreesToRadians);
  SetIdentity();
  At(0, 0) = c, At(0, 1) = -s, At(1, 0) = s, At(1, 1) = c;
}

void Matrix4::SetRotationAxis(const float& degrees, Vector3& axis) {
  axis.Normalize();
  SetIdentity();
  // Normalize leaves a zero axis at zero, so this test still catches it afterwards.
  if (axis.Length() == 0.0f) return;  // no axis, no turn
  float s = std::sin(degrees * k_DegreesToRadians), c = std::cos(degrees * k_DegreesToRadians);
  float t = 1.0f - c;
  float x = axis.x, y = axis.y, z = axis.z;
  // The general axis-angle rotation; with axis (0, 0, 1) it reduces to the matrix of SetRotationZ.
  At(0, 0) = t * x * x + c, At(0, 1) = t * x * y - s * z, At(0, 2) = t * x * z + s * y;
  At(1, 0) = t * x * y + s * z, At(1, 1) = t * y * y + c, At(1, 2) = t * y * z - s * x;
  At(2, 0) = t * x * z - s * y, At(2, 1) = t * y * z + s * x, At(2, 2) = t * z * z + c;
}

Vector3 Matrix4::TransformPoint(float x, float y, float z) const {
  return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[2] * x + m[6] * y + m[10] * z + m[14]};
}

Vec3d Vec3dSub(Vec3d a, Vec3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vec3d Vec3dCross(Vec3d a, Vec3d b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Vec3dLength(Vec3d v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3d Vec3dNormalize(Vec3d v) {
  double length = Vec3dLength(v);
  if (length == 0.0) return v;
  return {v.x / length, v.y / length, v.z / length};
}

float VecLength(neV3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float VecDistance(neV3 a, neV3 b) { return VecLength(b - a); }

double FlatDistance(neV3 a, neV3 b) {
  // Widened before subtracting, so the difference is not rounded to float.
  const double dx = double(a.x) - b.x, dz = double(a.z) - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

double HeadingDelta(neV3 a, neV3 b) {
  auto length = [](neV3 v) {
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
  };
  const double d = ShorterTurn(Heading(b.x, b.z, length(b)) - Heading(a.x, a.z, length(a)));
  // A zero vector makes its heading NaN, which ends here as no turn.
  return std::isnan(d) ? 0.0 : d;
}

NormalizedHeading HeadingOfNormalized(neV3 v) {
  v.Normalize();
  const float length = VecLength(v);
  // Marked invalid instead of relying on the angle, because 0 is a real heading, along +x.
  if (length == 0.0f) return {0.0f, false};
  // A unit vector's x can round just past 1; clamping keeps acos defined.
  const float h = std::acos(std::fmax(-1.0f, std::fmin(1.0f, v.x / length)));
  return {v.z > 0.0f ? -h : h, true};
}

float HeadingTurn(NormalizedHeading from, NormalizedHeading to) {
  // From 3 to -3 radians the difference of -6 folds to a turn of about 0.283.
  return from.valid && to.valid ? ShorterTurn(to.angle - from.angle) : 0.0f;
}

float HeadingDeltaNormalized(neV3 a, neV3 b) {
  return HeadingTurn(HeadingOfNormalized(a), HeadingOfNormalized(b));
}

float AbsF(float x) { return x < 0.0f ? -x : x; }

int FloatToInt(float x) {
  if (std::isnan(x)) return 0;
  // INT_MAX has no exact float, so the test is against 2^31. Casting a value outside the int range
  // would be undefined behaviour.
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}
