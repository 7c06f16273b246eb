// Interface textures 21 and 14: the trackside objects' colour atlas and its
// normal map (ObjectAtlas.h).
#include "tools/gen/objects/ObjectTextures.h"

#include <filesystem>

#include "tools/gen/Generate.h"

namespace {

// file under `name` in `folder` too: a hard link, or a copy where the disk
// cannot link.
bool ShareInto(const std::string& file, const std::string& folder, const char* name) {
  namespace fs = std::filesystem;
  // The overloads taking an error_code report instead of throwing, and each call overwrites the
  // last result, so the returned value tells only how the final link or copy went. A folder that
  // could not be made shows up there too, since nothing can then be linked or copied into it.
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path to = fs::path(folder) / name;
  // A hard link cannot be made over an existing name, so the file of an earlier run goes first; a
  // missing one is no error.
  fs::remove(to, error);
  fs::create_hard_link(file, to, error);
  if (error) fs::copy_file(file, to, fs::copy_options::overwrite_existing, error);
  return !error;
}

// Metres covered by each tile, in ObjectTile order.
constexpr Vec2 k_TileMetres[k_ObjectTileCount] = {
    {6, 3.6f},    {6, 3.6f},   {6, 3.6f},   {2.35f, 1},     {2.35f, 1},  {3.4f, 1.4f}, {3.4f, 1.4f},
    {3.6f, 2},    {3.6f, 2},   {3.6f, 2},   {1, 1},         {1, 1},      {1, 1},       {1.4f, 1.4f},
    {1, 1},       {1.4f, 2.2f}, {1.8f, 2.6f}, {1.4f, 2.6f}, {1.8f, 1.8f}, {1.15f, 1.15f}, {0.6f, 4},
    {0.8f, 2.2f}, {0.5f, 5.6f}, {1, 1},     {1, 1},         {3.4f, 0.9f}, {4, 1},      {4, 1.26f},
};

}  // namespace

Frame ObjectTileFrame(ObjectTile tile) {
  const TileCells& t = k_ObjectTileCells[static_cast<int>(tile)];
  const Vec2 m = k_TileMetres[static_cast<int>(tile)];
  // The frame starts at the tile's first cell and its design units run from 0 to the tile's
  // metres, so a {6, 3.6f} tile is painted in coordinates up to 6 by 3.6.
  return {t.column * k_ObjectAtlasCell, t.row * k_ObjectAtlasCell, t.columns * k_ObjectAtlasCell,
          t.rows * k_ObjectAtlasCell, 0, 0, m.x, m.y};
}

bool MakeObjectTextures(const std::string& base) {
  SurfaceCanvas canvas(k_ObjectAtlasWidth, k_ObjectAtlasHeight);
  PaintObjectMaterials(canvas);
  PaintObjectSigns(canvas);
  // Pixels outside the tiles keep this value, the usual encoding of a normal pointing straight
  // out.
  Image normals(k_ObjectAtlasWidth, k_ObjectAtlasHeight, {0.5f, 0.5f, 1, 1});
  for (int t = 0; t < k_ObjectTileCount; ++t) canvas.NormalsInto(normals, ObjectTileFrame(static_cast<ObjectTile>(t)));
  const std::string colour = UiTexturePath(base, 21), normalMap = UiTexturePath(base, 14);
  return SaveTga(canvas.Colour(), colour) && SaveTga(normals, normalMap) &&
         ShareInto(colour, base + "/objects", k_ObjectAtlasTexture) &&
         ShareInto(normalMap, base + "/objects", k_ObjectAtlasNormalMap) &&
         ShareInto(colour, base + "/garage", k_ObjectAtlasTexture);
}
