// Interface textures 21 and 14: the trackside objects' colour atlas and its
// normal map (ObjectAtlas.h).
#include "tools/gen/ObjectTextures.h"

#include "tools/gen/Generate.h"

namespace {

// Metres covered by each tile, in ObjectTile order.
constexpr Vec2 k_TileMetres[k_ObjectTileCount] = {
    {6, 3.6f},    {6, 3.6f},   {6, 3.6f},   {2.35f, 1},     {2.35f, 1},  {3.4f, 1.4f}, {3.4f, 1.4f},
    {3.6f, 2},    {3.6f, 2},   {3.6f, 2},   {1, 1},         {1, 1},      {1, 1},       {1.4f, 1.4f},
    {1, 1},       {1.4f, 2.2f}, {1.8f, 2.6f}, {1.4f, 2.6f}, {1.8f, 1.8f}, {1.15f, 1.15f}, {0.6f, 4},
    {0.8f, 2.2f}, {0.5f, 5.6f}, {1, 1},     {1, 1},         {3.4f, 0.9f}, {4, 1},      {4, 1.26f},
};

}  // namespace

// Combines two tables indexed by the same tile number: the first four values place the frame on
// the atlas in pixels, converted from cells, and the rest give its design area from 0, 0 to the
// tile's size in metres.
Frame ObjectTileFrame(ObjectTile tile) {
  const TileCells& t = k_ObjectTileCells[static_cast<int>(tile)];
  const Vec2 m = k_TileMetres[static_cast<int>(tile)];
  return {t.column * k_ObjectAtlasCell, t.row * k_ObjectAtlasCell, t.columns * k_ObjectAtlasCell,
          t.rows * k_ObjectAtlasCell, 0, 0, m.x, m.y};
}

bool MakeObjectTextures(const std::string& base) {
  SurfaceCanvas canvas(k_ObjectAtlasWidth, k_ObjectAtlasHeight);
  PaintObjectMaterials(canvas);
  PaintObjectSigns(canvas);
  // This colour encodes the normal (0, 0, 1), so areas no tile writes to stay flat.
  Image normals(k_ObjectAtlasWidth, k_ObjectAtlasHeight, {0.5f, 0.5f, 1, 1});
  // Runs after both painters, so the normals come from the finished canvas.
  for (int t = 0; t < k_ObjectTileCount; ++t) canvas.NormalsInto(normals, ObjectTileFrame(static_cast<ObjectTile>(t)));
  // If texture 21 cannot be saved, texture 14 is not attempted.
  return SaveTga(canvas.Colour(), UiTexturePath(base, 21)) && SaveTga(normals, UiTexturePath(base, 14));
}
