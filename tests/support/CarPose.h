// A car's matrix as the race hands it over, for the drivers' tests.
#pragma once

#include "core/VecMath.h"

// A car at (x, 0, z) whose forward (+x of the body) points along (fx, 0, fz).
inline Matrix4 CarAt(float x, float z, float fx, float fz) {
  Matrix4 m;
  m.At(0, 0) = fx, m.At(2, 0) = fz;   // forward
  m.At(0, 2) = -fz, m.At(2, 2) = fx;  // right
  m.At(0, 3) = x, m.At(2, 3) = z;
  return m;
}
