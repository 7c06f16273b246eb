/*
 * Holds the larger math functions: axis and angle of a quaternion, a rotation from three angles,
 * and box inertia.
 */
#include "physics/neMath.h"

#include <algorithm>

void neQ::GetAxisAngle(neV3& axis, float& angle) const {
  // Rounding can push W just past 1, where acos returns NaN.
  float w = std::clamp(W, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w);
  axis.Set(X, Y, Z);
  float length = axis.Length();
  if (length > 1e-12f)
    axis = axis / length;
  else
    axis.Set(1.0f, 0.0f, 0.0f);  // no rotation: any axis serves
}

void neM3::RotateXYZ(const neV3& angles) {
  auto about = [](int axis, float angle) {
    neM3 m;
    m.SetIdentity();
    int a = (axis + 1) % 3, b = (axis + 2) % 3;
    float c = std::cos(angle), s = std::sin(angle);
    // M[a] is a column: about z, a = 0 and b = 1 give (c, s, 0) and (-s, c, 0).
    m.M[a][a] = c, m.M[a][b] = s;
    m.M[b][a] = -s, m.M[b][b] = c;
    return m;
  };
  *this = about(2, angles.z) * about(1, angles.y) * about(0, angles.x);
}

neV3 neBoxInertiaTensor(float width, float height, float depth, float mass) {
  float side = std::max({width, height, depth});
  // A 1 x 2 x 4 box of mass 3 gives 2 * 16 * 3 / 3 = 32.
  float inertia = 2.0f * side * side * mass / 3.0f;
  return {inertia, inertia, inertia};
}

neV3 neBoxInertiaTensor(const neV3& boxSize, float mass) {
  return neBoxInertiaTensor(boxSize.x, boxSize.y, boxSize.z, mass);
}
