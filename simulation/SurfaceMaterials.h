// The four surfaces of the race's physics world. Every geometry carries one of
// these material indices; the collision handling tells what hit what by them.
// Constant data: any thread may read it.
#pragma once

#include <iterator>
#include <cstdint>

enum class SurfaceMaterial : int32_t {
  Terrain = 0,          // the terrain triangles
  CarChassis = 1,       // a car's chassis box
  TracksideObject = 2,  // the boxes of the trackside objects
  CarWheel = 3,         // a car's wheel spheres
};
inline constexpr int32_t k_SurfaceMaterialCount = 4;

constexpr int32_t MaterialIndex(SurfaceMaterial material) { return static_cast<int32_t>(material); }

struct SurfaceMaterialRow {
  float friction;
  float restitution;
};

// By material index. Two touching surfaces take the smaller of each value.
inline constexpr SurfaceMaterialRow k_SurfaceMaterials[] = {
    {0.8f, 0.25f},  // terrain
    {0.25f, 0.1f},  // car chassis
    {0.2f, 0.85f},  // trackside objects: light and bouncy
    {0.0f, 0.1f},   // wheels: the tyre forces come from the sensors, not from friction
};
static_assert(std::size(k_SurfaceMaterials) == k_SurfaceMaterialCount);
