// The shared material atlas of the trackside objects: interface texture 21
// holds the colours and texture 14 the matching tangent-space normal map, in
// a 4 x 4 grid of tiles. Object models take their texture coordinates from
// TileRect; each tile repeats within itself, so a face may use any part of it.
#pragma once

#include <array>

enum class ObjectTile {
  Concrete, RedWhiteStripes, HazardStripes, RustyMetal,
  ContainerBlue, ContainerRed, WoodPlanks, OrangePlastic,
  TyreRubber, GalvanisedSteel, GreenPaint, WhitePlastic,
  SignChevrons, Brick, Cardboard, LampGlass,
};
inline constexpr int k_ObjectTileCount = 16;
inline constexpr int k_ObjectAtlasColumns = 4;

struct TileUv {
  float u0, v0, u1, v1;  // texture coordinates as sent to GL (v counts from the image bottom)
};

// The tile's rectangle, shrunk by a small margin so filtering never reaches
// into the neighbouring tile.
inline TileUv TileRect(ObjectTile tile) {
  const int n = static_cast<int>(tile);
  const float size = 1.0f / k_ObjectAtlasColumns, margin = size / 64.0f;
  const float u0 = (n % k_ObjectAtlasColumns) * size, top = 1.0f - (n / k_ObjectAtlasColumns) * size;
  return {u0 + margin, top - size + margin, u0 + size - margin, top - margin};
}
