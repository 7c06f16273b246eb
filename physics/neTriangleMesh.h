// The terrain handed to neSimulator::SetTerrainMesh, which copies it: the
// caller may free both arrays right after the call. Plain data, filled by
// whichever thread then hands it to the simulator (the worker).
#pragma once

#include <cstdint>

#include "physics/neMath.h"

struct neTriangle {
  int32_t indices[3] = {0, 0, 0};  // into neTriangleMesh::vertices
  int32_t materialID = 0;
  uint32_t flag = 0;  // 0: an ordinary triangle
  uintptr_t userData = 0;
};

struct neTriangleMesh {
  const neV3* vertices = nullptr;
  int32_t vertexCount = 0;
  const neTriangle* triangles = nullptr;
  int32_t triangleCount = 0;
};
