#include "physics/neMath.h"

#include <algorithm>

void neQ::GetAxisAngle(neV3& axis, float& angle) const {
  float w = std::clamp(W, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w);
  axis.Set(X, Y, Z);
  float length = axis.Length();
  if (length > 1e-12f)
    axis = axis / length;
  else
    axis.Set(1.0f, 0.0f, 0.0f);  // no rotation: any axis serves
}
