// The math kit against the known results of its operations, including the
// inputs that have no direction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/VecMath.h"

namespace {

constexpr double k_Pi = 3.14159265358979;

// The value is a function, so nothing is computed until the test runs. Int and float results both
// widen to double without loss, which lets one table hold them all.
struct MathCase {
  const char* name;
  std::function<double()> value;
  double expected;
  // Zero demands exact equality and is kept for results that involve no rounding.
  double tolerance;
};

// Heading 0 is +x and positive angles turn toward -z: pi / 2 gives (0, 0, -1), the same direction
// the quarter turn left uses.
neV3 FromHeading(double radians) {
  return {float(std::cos(radians)), 0.0f, float(-std::sin(radians))};
}

// The eye looks down -z with y up, so the rotation part is the identity and only the move of -5
// along z remains.
Matrix4 LookAtFrom005() {
  Matrix4 m;
  m.SetLookAt({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
  return m;
}

// Half of 90 degrees has a tangent of 1, so both scales are 1. With near 1 and far 100 the depth
// terms are -(100 + 1) / (100 - 1) and -2 x 100 x 1 / (100 - 1).
Matrix4 Perspective90() {
  Matrix4 m;
  m.SetPerspective(90, 1, 1, 100);
  return m;
}

Vector3 RotateY90(float x, float y, float z) {
  Matrix4 m;
  m.SetRotationY(90.0f);
  return m.TransformPoint(x, y, z);
}

// The cases across the back check wrapping: from -3 to 3 the plain difference is 6, beyond pi, so
// 6 - 2 pi, about -0.28, is expected. The integer cases cover NaN and values too large for an int,
// where a plain C++ cast is undefined; they expect 0 for NaN and the nearest int limit otherwise.
const MathCase k_MathCases[] = {
    {"quarter turn left", [] { return HeadingDelta({1, 0, 0}, {0, 0, -1}); }, k_Pi / 2, 1e-6},
    {"quarter turn right", [] { return HeadingDelta({1, 0, 0}, {0, 0, 1}); }, -k_Pi / 2, 1e-6},
    {"swapped arguments", [] { return HeadingDelta({0, 0, -1}, {1, 0, 0}); }, -k_Pi / 2, 1e-6},
    {"half turn stays +pi", [] { return HeadingDelta({1, 0, 0}, {-1, 0, 0}); }, k_Pi, 1e-6},
    {"across the back", [] { return HeadingDelta(FromHeading(-3), FromHeading(3)); }, 6 - 2 * k_Pi, 1e-5},
    {"back across", [] { return HeadingDelta(FromHeading(3), FromHeading(-3)); }, 2 * k_Pi - 6, 1e-5},
    {"zero vector first", [] { return HeadingDelta({0, 0, 0}, {1, 0, 0}); }, 0, 0},
    {"zero vector second", [] { return HeadingDelta({1, 0, 0}, {0, 0, 0}); }, 0, 0},
    {"normalized quarter turn", [] { return HeadingDeltaNormalized({3, 0, 0}, {0, 0, -0.5f}); }, k_Pi / 2, 1e-6},
    {"normalized across the back", [] { return HeadingDeltaNormalized(FromHeading(-3), FromHeading(3)); }, 6 - 2 * k_Pi, 1e-5},
    {"normalized back across", [] { return HeadingDeltaNormalized(FromHeading(3), FromHeading(-3)); }, 2 * k_Pi - 6, 1e-5},
    {"normalized zero vector", [] { return HeadingDeltaNormalized({0, 0, 0}, {0, 0, 1}); }, 0, 0},
    {"normalized both zero", [] { return HeadingDeltaNormalized({0, 0, 0}, {0, 0, 0}); }, 0, 0},
    {"distance", [] { return VecDistance({1, 2, 3}, {4, 6, 3}); }, 5, 1e-6},
    {"look-at x axis", [] { return LookAtFrom005().m[0]; }, 1, 1e-6},
    {"look-at y axis", [] { return LookAtFrom005().m[5]; }, 1, 1e-6},
    {"look-at z axis", [] { return LookAtFrom005().m[10]; }, 1, 1e-6},
    {"look-at no shear", [] { return std::fabs(LookAtFrom005().m[1]) + std::fabs(LookAtFrom005().m[8]); }, 0, 1e-6},
    {"look-at moves back", [] { return LookAtFrom005().m[14]; }, -5, 1e-6},
    {"look-at eye on target", [] {
       Matrix4 m;
       m.SetLookAt({1, 1, 1}, {1, 1, 1}, {0, 1, 0});
       // With no viewing direction the expected sum is 1, as from a matrix that is zero but for
       // its last corner; an identity would give 4. A single NaN element would turn the whole sum
       // into NaN.
       double sum = 0;
       for (float e : m.m) sum += e;
       return sum;
     }, 1, 0},
    {"perspective x scale", [] { return Perspective90().At(0, 0); }, 1, 1e-6},
    {"perspective y scale", [] { return Perspective90().At(1, 1); }, 1, 1e-6},
    {"perspective depth", [] { return Perspective90().At(2, 2); }, -101.0 / 99, 1e-6},
    {"perspective depth offset", [] { return Perspective90().At(2, 3); }, -200.0 / 99, 1e-5},
    {"perspective w", [] { return Perspective90().At(3, 2); }, -1, 0},
    {"perspective no w constant", [] { return Perspective90().At(3, 3); }, 0, 0},
    {"rotate y maps -z to -x", [] { return RotateY90(0, 0, -1).x; }, -1, 1e-6},
    {"rotate y keeps height", [] { return RotateY90(0, 0, -1).y; }, 0, 1e-6},
    {"rotate y lands on the axis", [] { return RotateY90(0, 0, -1).z; }, 0, 1e-6},
    {"rotate x maps y to z", [] {
       Matrix4 m;
       m.SetRotationX(90.0f);
       return m.TransformPoint(0, 1, 0).z;
     }, 1, 1e-6},
    {"rotate z maps x to y", [] {
       Matrix4 m;
       m.SetRotationZ(90.0f);
       return m.TransformPoint(1, 0, 0).y;
     }, 1, 1e-6},
    {"axis rotation matches rotate y", [] {
       Matrix4 m;
       // The axis has length 2 on purpose: the result must still equal that of RotateY90.
       Vector3 axis(0, 2, 0);
       m.SetRotationAxis(90.0f, axis);
       return m.TransformPoint(0, 0, -1).x;
     }, -1, 1e-6},
    {"axis rotation normalises the axis", [] {
       Matrix4 m;
       Vector3 axis(0, 2, 0);
       // The call normalises the caller's own vector, so axis.y goes from 2 to 1. That is why the
       // axis is a named variable here.
       m.SetRotationAxis(30.0f, axis);
       return axis.y;
     }, 1, 0},
    {"zero axis is no turn", [] {
       Matrix4 m;
       Vector3 axis;
       m.SetRotationAxis(45.0f, axis);
       // The point must stay put, so x + z remains 1 + 3 = 4.
       return m.TransformPoint(1, 2, 3).x + m.TransformPoint(1, 2, 3).z;
     }, 4, 0},
    {"translation applied to points", [] {
       Matrix4 m;
       m.SetTranslation({1, 2, 3});
       return m.TransformPoint(1, 1, 1).z;
     }, 4, 0},
    {"row-wise constructor, element 1", [] {
       // Arguments are given row by row but stored column by column: argument 4 opens the second
       // row and lands in element 1.
       Matrix4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
       return m.m[1];
     }, 4, 0},
    {"row-wise constructor, element 3", [] {
       Matrix4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
       return m.m[3];
     }, 12, 0},
    {"row-wise constructor, translation", [] {
       // Argument 3 ends the first row and lands in element 12, where the x translation is stored.
       Matrix4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
       return m.m[12];
     }, 3, 0},
    {"zero vector normalises to zero", [] {
       Vector3 v;
       v.Normalize();
       // Dividing by the zero length would give NaN, which would carry through this sum.
       return v.x + v.y + v.z;
     }, 0, 0},
    {"normalise", [] {
       // The length is 5, so z becomes 4 / 5. Since 0.8 has no exact float value, this case needs
       // a tolerance.
       Vector3 v(0, 3, 4);
       v.Normalize();
       return v.z;
     }, 0.8, 1e-6},
    {"zero double vector normalises to zero", [] { return Vec3dLength(Vec3dNormalize({})); }, 0, 0},
    {"double cross", [] { return Vec3dCross({1, 0, 0}, {0, 1, 0}).z; }, 1, 0},
    {"cross", [] { return Vector3Cross({0, 1, 0}, {0, 0, 1}).x; }, 1, 0},
    {"truncation of -2.7", [] { return FloatToInt(-2.7f); }, -2, 0},
    {"truncation of 2.7", [] { return FloatToInt(2.7f); }, 2, 0},
    {"NaN to int", [] { return FloatToInt(std::numeric_limits<float>::quiet_NaN()); }, 0, 0},
    {"huge to int", [] { return FloatToInt(1e20f); }, std::numeric_limits<int>::max(), 0},
    {"infinity to int", [] { return FloatToInt(-INFINITY); }, std::numeric_limits<int>::min(), 0},
    {"absolute value", [] { return AbsF(-1.5f); }, 1.5, 0},
};

}  // namespace

TEST(VecMath, KnownResults) {
  for (const MathCase& c : k_MathCases) {
    double value = c.value();
    // Reports NaN as a failure of its own, apart from a value that is merely off.
    EXPECT_FALSE(std::isnan(value)) << c.name;
    EXPECT_NEAR(value, c.expected, c.tolerance) << c.name;
  }
}

// Needs signbit because -0.0 equals 0.0, so a comparison as in the table could not tell them
// apart. std::fabs would clear the sign and fail here.
TEST(VecMath, AbsoluteValueKeepsNegativeZero) {
  EXPECT_TRUE(std::signbit(AbsF(-0.0f)));
}
