// The shared material atlas of the trackside objects: interface texture 21
// holds the colours and texture 14 the matching tangent-space normal map.
// The atlas is a 16 x 8 grid of 128-pixel cells; each tile spans a block of
// cells shaped like the faces it covers (a billboard's picture is wide, a
// drum's wrap wider than tall). Object models take their texture
// coordinates from TileRect and SubRect. Constant data and plain functions:
// any thread may use them.
#pragma once

#include <array>

enum class ObjectTile {
  AdTyres, AdOil, AdMotors, TallSignFuel, TallSignService,
  BarrierStripes, BarrierChevrons, DrumBlue, DrumRed, DrumYellow,
  ChevronLeft, ChevronRight, SignWarning, CrateFace, Cardboard, TallCrateSide,
  BoothWindow, BoothDoor, BoothRoof, DrumLid, Galvanised, PostBands, RackBlue,
  SignBack, WhitePaint, Timber, RackOrange, RackDeck,
};
inline constexpr int k_ObjectTileCount = 28;
// The atlas as a material names it: a model names only files of its own
// folder, so the folders whose models use it (objects/, garage/) each hold it
// under these names, as links to the one image where the disk allows.
inline constexpr const char* k_ObjectAtlasTexture = "object_atlas.tga";
inline constexpr const char* k_ObjectAtlasNormalMap = "object_atlas_normals.tga";
inline constexpr int k_ObjectAtlasWidth = 2048, k_ObjectAtlasHeight = 1024, k_ObjectAtlasCell = 128;

struct TileCells {
  int column, row, columns, rows;  // in cells, rows counted from the top of the image
};

inline constexpr std::array<TileCells, k_ObjectTileCount> k_ObjectTileCells = {{
    {0, 0, 4, 2}, {4, 0, 4, 2}, {8, 0, 4, 2}, {12, 0, 4, 2}, {0, 2, 4, 2},
    {4, 2, 4, 2}, {8, 2, 4, 2}, {12, 2, 4, 2}, {0, 4, 4, 2}, {4, 4, 4, 2},
    {8, 4, 2, 2}, {10, 4, 2, 2}, {12, 4, 2, 2}, {14, 4, 2, 2}, {0, 6, 2, 2}, {2, 6, 1, 2},
    {3, 6, 2, 2}, {5, 6, 2, 2}, {7, 6, 1, 1}, {7, 7, 1, 1}, {8, 6, 1, 2}, {9, 6, 1, 2}, {10, 6, 1, 2},
    {11, 6, 1, 1}, {11, 7, 1, 1}, {12, 6, 4, 1}, {12, 7, 2, 1}, {14, 7, 2, 1},
}};

// No two tiles share a cell, and every tile lies inside the atlas.
consteval bool TilesApart() {
  bool used[8][16] = {};
  for (const TileCells& t : k_ObjectTileCells)
    for (int r = t.row; r < t.row + t.rows; ++r)
      for (int c = t.column; c < t.column + t.columns; ++c) {
        if (r >= k_ObjectAtlasHeight / k_ObjectAtlasCell || c >= k_ObjectAtlasWidth / k_ObjectAtlasCell || used[r][c])
          return false;
        used[r][c] = true;
      }
  return true;
}
static_assert(TilesApart());

struct TileUv {
  float u0, v0, u1, v1;  // texture coordinates as sent to GL (v counts from the image bottom)
};

// The tile's rectangle, shrunk by a few pixels so filtering never reaches
// into the neighbouring tile.
inline TileUv TileRect(ObjectTile tile) {
  const TileCells& t = k_ObjectTileCells[static_cast<int>(tile)];
  constexpr float margin = 3.0f, w = k_ObjectAtlasWidth, h = k_ObjectAtlasHeight, cell = k_ObjectAtlasCell;
  const float top = h - t.row * cell, bottom = top - t.rows * cell;
  return {(t.column * cell + margin) / w, (bottom + margin) / h, ((t.column + t.columns) * cell - margin) / w,
          (top - margin) / h};
}

// Part of a tile: fractions 0..1 of its width (from the left) and height
// (from the bottom).
inline TileUv SubRect(ObjectTile tile, float left, float bottom, float right, float top) {
  const TileUv r = TileRect(tile);
  const float w = r.u1 - r.u0, h = r.v1 - r.v0;
  return {r.u0 + w * left, r.v0 + h * bottom, r.u0 + w * right, r.v0 + h * top};
}
