// Interface textures 21 and 14: the trackside objects' colour atlas and its
// normal map, one tile per material (ObjectAtlas.h), row 0 at the top.
#include "tools/gen/Generate.h"
#include "tools/gen/ObjectAtlas.h"
#include "tools/gen/TextureStyle.h"

namespace {
// Pixels along a tile's edge; with four columns the atlas is 1024 pixels square.
constexpr int k_Tile = 256;

struct Surface {
  Rgba colour;
  float height;  // relief in tile units, for the normal map
};

// Floor keeps the result in 0..1 for negative input too: -0.25 gives 0.75. The hazard stripes need
// this, as u - v goes below zero.
float Fract(float v) { return v - std::floor(v); }

// Each material as a function of the position in its tile (0..1, y up).
Surface Material(ObjectTile tile, float u, float v) {
  const float grit = TileFractal(u * 8, v * 8, 8, 4, 7 + static_cast<int>(tile));
  switch (tile) {
    case ObjectTile::Concrete:
      return {Scale({0.62f, 0.62f, 0.6f, 1}, 0.8f + 0.35f * grit), 0.01f * grit};
    case ObjectTile::RedWhiteStripes: {
      // A whole number of repeats, three along each axis, makes the stripes meet when the tile
      // repeats.
      const bool red = Fract((u + v) * 3.0f) < 0.5f;
      return {Scale(red ? Rgba{0.8f, 0.08f, 0.06f, 1} : Rgba{0.93f, 0.93f, 0.9f, 1}, 0.9f + 0.15f * grit), 0.002f * grit};
    }
    case ObjectTile::HazardStripes: {
      const bool yellow = Fract((u - v) * 4.0f) < 0.5f;
      return {Scale(yellow ? Rgba{0.95f, 0.75f, 0.05f, 1} : Rgba{0.07f, 0.07f, 0.07f, 1}, 0.85f + 0.2f * grit), 0.002f * grit};
    }
    case ObjectTile::RustyMetal: {
      // One factor drives both colour and relief, so the rust patches stand slightly above the
      // bare metal.
      const float rust = SmoothStep(0.4f, 0.7f, grit);
      return {Mix(Rgba{0.35f, 0.36f, 0.38f, 1}, Rgba{0.5f, 0.24f, 0.1f, 1}, rust), 0.01f * rust};
    }
    case ObjectTile::ContainerBlue:
    case ObjectTile::ContainerRed: {
      // Eight full cosine waves across the tile, so the ribs join up at its edges.
      const float rib = 0.5f + 0.5f * std::cos(u * 6.2831853f * 8.0f);
      const Rgba paint = tile == ObjectTile::ContainerBlue ? Rgba{0.1f, 0.27f, 0.55f, 1} : Rgba{0.62f, 0.12f, 0.08f, 1};
      return {Scale(paint, 0.75f + 0.25f * rib + 0.1f * grit), 0.02f * rib};
    }
    case ObjectTile::WoodPlanks: {
      // Five planks stacked in v. The two edge factors are multiplied, so either edge of a plank
      // can darken the joint and lower it.
      const float plank = Fract(v * 5.0f), groove = SmoothStep(0.0f, 0.05f, plank) * SmoothStep(1.0f, 0.95f, plank);
      // The noise shifts the phase of the sine, which makes the grain lines waver instead of
      // running straight.
      const float grain = 0.5f + 0.5f * std::sin((u * 40.0f + grit * 6.0f));
      return {Scale({0.62f, 0.45f, 0.26f, 1}, (0.7f + 0.2f * grain) * (0.55f + 0.45f * groove)), 0.012f * groove};
    }
    case ObjectTile::OrangePlastic:
      return {Scale({1.0f, 0.42f, 0.05f, 1}, 0.92f + 0.1f * grit), 0.0f};
    case ObjectTile::TyreRubber: {
      const float tread = 0.5f + 0.5f * std::cos(v * 6.2831853f * 10.0f);
      return {Scale({0.08f, 0.08f, 0.09f, 1}, 0.7f + 0.5f * tread), 0.02f * tread};
    }
    case ObjectTile::GalvanisedSteel:
      return {Scale({0.72f, 0.74f, 0.76f, 1}, 0.85f + 0.2f * TileNoise(u * 32, v * 32, 32, 9)), 0.003f * grit};
    case ObjectTile::GreenPaint: {
      // Splits the tile into 2 x 2 panels with q measured from each panel's centre. The bolt at
      // (0.4, 0.4) therefore appears four times, at 0.45 and 0.95 along both axes.
      const Vec2 q{Fract(u * 2) - 0.5f, Fract(v * 2) - 0.5f};
      const float bolt = 1.0f - SmoothStep(0.03f, 0.05f, Length(q - Vec2{0.4f, 0.4f}));
      return {Scale({0.16f, 0.4f, 0.2f, 1}, 0.85f + 0.2f * grit + 0.3f * bolt), 0.008f * bolt};
    }
    case ObjectTile::WhitePlastic:
      return {Scale({0.9f, 0.9f, 0.88f, 1}, 0.92f + 0.1f * grit), 0.0f};
    case ObjectTile::SignChevrons: {
      const float x = Fract(u * 2.0f), y = std::fabs(v - 0.5f);
      // The shift grows with the distance from mid-height, which bends the stripes into chevrons.
      // With x = 0.2 the middle is white, while at the tile's edge 0.2 - 0.4 wraps to 0.8 and is
      // red.
      const bool white = Fract(x - y * 0.8f) < 0.35f;
      return {white ? Rgba{0.95f, 0.95f, 0.95f, 1} : Rgba{0.75f, 0.06f, 0.05f, 1}, 0.0f};
    }
    case ObjectTile::Brick: {
      const float row = v * 8.0f, course = std::floor(row);
      // Every second course moves by half a brick to give the bond.
      const float col = u * 4.0f + (int(course) % 2 ? 0.5f : 0.0f);
      // Distance to the nearest joint. A brick is 1/4 tile wide and 1/8 high, so the factors 8 and
      // 4 bring both directions to the same scale, 32 per tile, and joints come out equally wide.
      const float mortar = std::min(std::min(Fract(row), 1 - Fract(row)) * 4, std::min(Fract(col), 1 - Fract(col)) * 8);
      const float inBrick = SmoothStep(0.1f, 0.25f, mortar);
      // The noise is sampled at the brick's whole-number position, so each brick has one even
      // shade.
      const Rgba brick = Scale({0.55f, 0.22f, 0.15f, 1}, 0.8f + 0.3f * TileNoise(std::floor(col) * 3, course, 64, 13));
      return {Mix(Rgba{0.7f, 0.68f, 0.64f, 1}, brick, inBrick), 0.015f * inBrick};
    }
    case ObjectTile::Cardboard: {
      const float flute = 0.5f + 0.5f * std::cos(v * 6.2831853f * 24.0f);
      return {Scale({0.68f, 0.52f, 0.32f, 1}, 0.9f + 0.1f * flute + 0.1f * grit), 0.004f * flute};
    }
    // Sharing the default label gives every tile value a result.
    case ObjectTile::LampGlass:
    default:
      return {Mix(Rgba{1.0f, 0.95f, 0.8f, 1}, Rgba{1, 1, 1, 1}, grit), 0.0f};
  }
}
}  // namespace

bool MakeObjectTextures(const std::string& base) {
  constexpr int size = k_Tile * k_ObjectAtlasColumns;
  Image colour(size, size), normals(size, size);
  std::vector<float> height(size_t(size) * size);
  for (int t = 0; t < k_ObjectTileCount; ++t) {
    const int x0 = (t % k_ObjectAtlasColumns) * k_Tile, y0 = (t / k_ObjectAtlasColumns) * k_Tile;
    for (int y = 0; y < k_Tile; ++y)
      for (int x = 0; x < k_Tile; ++x) {
        // Samples at pixel centres and turns the row over, because v runs upward while rows run
        // down: row 0 gives v of about 0.998.
        const Surface s = Material(static_cast<ObjectTile>(t), (x + 0.5f) / k_Tile, 1.0f - (y + 0.5f) / k_Tile);
        colour.At(x0 + x, y0 + y) = {s.colour.r, s.colour.g, s.colour.b, 1};
        height[size_t(y0 + y) * size + x0 + x] = s.height;
      }
    // Normals from the height's slopes, wrapping inside the tile.
    const auto h = [&](int x, int y) {
      return height[size_t(y0 + (y + k_Tile) % k_Tile) * size + x0 + (x + k_Tile) % k_Tile];
    };
    // Needs a second pass, since a pixel's slope reads neighbours on all sides, including the
    // opposite edge of the tile.
    for (int y = 0; y < k_Tile; ++y)
      for (int x = 0; x < k_Tile; ++x) {
        // The neighbours are two pixels apart, so the difference times 256 / 2 is the slope in
        // tile units: a step of 0.01 gives 1.28.
        const float dx = (h(x + 1, y) - h(x - 1, y)) * k_Tile * 0.5f;
        const float dy = (h(x, y - 1) - h(x, y + 1)) * k_Tile * 0.5f;  // image rows run downward
        const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
        // Tilts the normal against the slope and maps -1..1 to 0..1, so a flat pixel becomes (0.5,
        // 0.5, 1).
        normals.At(x0 + x, y0 + y) = {(-dx / len) * 0.5f + 0.5f, (-dy / len) * 0.5f + 0.5f, (1.0f / len) * 0.5f + 0.5f, 1};
      }
  }
  return SaveTga(colour, UiTexturePath(base, 21)) && SaveTga(normals, UiTexturePath(base, 14));
}
