// Frustum tests of world boxes and the collection of the visible cells. No GL
// and no shared state: the race tick runs them on the worker while the main
// thread draws.
#pragma once

#include <cstdint>

// The order of the six planes of a frustum; (a, b, c) of each has unit length
// and a x + b y + c z + d > 0 is the inner side.
enum FrustumPlane : int32_t {
  k_PlaneRight = 0,
  k_PlaneLeft = 1,
  k_PlaneFar = 2,
  k_PlaneNear = 3,
  k_PlaneBottom = 4,
  k_PlaneTop = 5,
  k_FrustumPlaneCount = 6,
};

// Heights a cell box spans around its centre: the world lies within -20..250;
// for shadows the box reaches 50 down, for casters standing above the ground.
inline constexpr float k_ViewBoxBelow = 20.0f;
inline constexpr float k_ShadowBoxBelow = 50.0f;
inline constexpr float k_BoxAbove = 250.0f;

// False when, for one of the listed planes, no corner of the box from `low`
// to `high` lies strictly inside (a box exactly on a plane is rejected).
bool BoxPassesPlanes(const float planes[6][4], const int32_t* planeIndices, int32_t planeCount,
                     const float low[3], const float high[3]);
