/*
 * Adds buildings, containers, tanks, walls and lamp posts to a drawn mesh and, for the pieces that
 * take a `solid` model, a plainer outline to the collision mesh. Pieces that look up the terrain
 * sink their foot below it, and buildings and walls measure their level top from the highest
 * ground sampled. Containers, tanks and chimneys use the height of the point passed in, so the
 * caller decides where they stand. The outlines are upright faces only, except that GroundBox's
 * also has a top.
 */
#include "tools/gen/world/WorldProps.h"

#include <algorithm>
#include <cmath>

#include "tools/gen/world/WorldPlan.h"
#include "tools/gen/world/WorldTextures.h"

// Only the corners are sampled. That finds the lowest point where the ground slopes one way across
// the footprint, but not a hollow inside it.
float GroundLow(const Footprint& f) {
  return std::min({TerrainHeight(f.minX, f.minZ), TerrainHeight(f.maxX, f.minZ), TerrainHeight(f.minX, f.maxZ),
                   TerrainHeight(f.maxX, f.maxZ)});
}

float GroundHigh(const Footprint& f) {
  return std::max({TerrainHeight(f.minX, f.minZ), TerrainHeight(f.maxX, f.minZ), TerrainHeight(f.minX, f.maxZ),
                   TerrainHeight(f.maxX, f.maxZ)});
}

namespace {

// Corners clockwise seen from above, so each wall a -> b shows outward.
void Corners(const Footprint& f, GenVec (&p)[4]) {
  // This order also fixes the wall numbers Warehouse uses. Heights stay 0 because Wall reads only
  // x and z.
  p[0] = {f.minX, 0, f.minZ};
  p[1] = {f.minX, 0, f.maxZ};
  p[2] = {f.maxX, 0, f.maxZ};
  p[3] = {f.maxX, 0, f.minZ};
}

// The upright faces of a prism over the corners, each p[i] -> p[i + 1]
// showing outward, from y0 to y1, into the collision model.
template <size_t N>
void SolidSides(WorldMeshBuilder* solid, const GenVec (&p)[N], float y0, float y1) {
  if (!solid) return;
  for (size_t i = 0; i < N; ++i) solid->Wall(CollisionGroup::Solid, p[i], p[(i + 1) % N], y0, y1, 0.0f, 0.0f);
}

// A round prop's solid outline: the corners of the drawn cylinder with that
// many sides, ordered so each face shows outward.
template <size_t N>
void SolidRound(WorldMeshBuilder* solid, GenVec c, float radius, float y0, float y1) {
  GenVec p[N];
  for (size_t i = 0; i < N; ++i) {
    // The angle counts down to give the order SolidSides needs. With N = 16, corner 0 is at angle
    // 0 and corner 1 at 15/16 of a turn.
    const float a = 6.2831853f * static_cast<float>((N - i) % N) / N;
    p[i] = c + GenVec{std::cos(a), 0, std::sin(a)} * radius;
  }
  SolidSides(solid, p, y0, y1);
}

void FlatRoof(WorldMeshBuilder& map, const Footprint& f, float y, float scale) {
  auto at = [&](float x, float z) { return Corner{{x, y, z}, x * scale, z * scale}; };
  map.Quad(MapMat::Roof, at(f.minX, f.minZ), at(f.minX, f.maxZ), at(f.maxX, f.maxZ), at(f.maxX, f.minZ));
}

}  // namespace

void Warehouse(WorldMeshBuilder& map, WorldMeshBuilder* solid, const Footprint& f, float height, int wallMaterial,
               int doorSide, int doorCount) {
  // `height` counts from the highest corner: with ground from 2 to 5 and height 8 the walls run
  // from 1.5 to 13, and the wall image, 8 units tall, starts to repeat.
  float y0 = GroundLow(f) - 0.5f, y1 = GroundHigh(f) + height;
  GenVec p[4];
  Corners(f, p);
  SolidSides(solid, p, y0, y1);
  // Walls 0: -x side, 1: +z, 2: +x, 3: -z.
  constexpr int k_WallOfSide[4] = {0, 2, 3, 1};
  for (int i = 0; i < 4; ++i) map.Wall(wallMaterial, p[i], p[(i + 1) % 4], y0, y1, 1.0f / 12.0f, 1.0f / height);
  // A parapet rim above the roof edge.
  FlatRoof(map, f, y1 - 0.4f, 1.0f / 16.0f);
  // The roof lies 0.4 below the wall tops, so the rim needs a face on its inner side too; the same
  // edges taken in reverse show inward.
  for (int i = 0; i < 4; ++i) {
    GenVec a = p[(i + 1) % 4], b = p[i];  // inside face of the rim
    map.Wall(MapMat::Cladding, a, b, y1 - 0.4f, y1, 1.0f / 12.0f, 0.05f, 0.0f, 0.9f);
  }
  // Roller doors, standing a little proud of their wall.
  int wall = k_WallOfSide[doorSide];
  GenVec a = p[wall], b = p[(wall + 1) % 4];
  GenVec d = b - a, out{-d.z, 0, d.x};  // the wall's outside, to the right of a -> b
  // Flush with the wall, the two faces would share a plane and flicker.
  out = Normalized(out) * 0.08f;
  float doorBottom = std::max(TerrainHeight(a.x, a.z), TerrainHeight(b.x, b.z)) - 0.3f;
  for (int k = 0; k < doorCount; ++k) {
    // A fraction of the wall's length, like t0 and t1. On a wall 40 long it is 0.0625, so the
    // first of two doors runs from 0.1875 to 0.3125, or 7.5 to 12.5 units along.
    const float halfDoor = 2.5f / Length(d);  // doors 5 wide
    float t0 = (k + 0.5f) / doorCount - halfDoor, t1 = (k + 0.5f) / doorCount + halfDoor;
    GenVec da = a + d * t0 + out, db = a + d * t1 + out;
    map.Wall(MapMat::Door, da, db, doorBottom, doorBottom + std::min(6.0f, height * 0.6f), 1.0f / Length(db - da),
             1.0f / std::min(6.0f, height * 0.6f));
  }
}

void Shed(WorldMeshBuilder& map, WorldMeshBuilder* solid, const Footprint& f, float wallHeight, float roofRise,
          int wallMaterial) {
  float y0 = GroundLow(f) - 0.5f, y1 = GroundHigh(f) + wallHeight, ridge = y1 + roofRise;
  GenVec p[4];
  Corners(f, p);
  // Collision stops at the eaves; the roof slopes and gables are only drawn.
  SolidSides(solid, p, y0, y1);
  for (int i = 0; i < 4; ++i) map.Wall(wallMaterial, p[i], p[(i + 1) % 4], y0, y1, 1.0f / 10.0f, 1.0f / wallHeight);
  bool ridgeAlongX = (f.maxX - f.minX) >= (f.maxZ - f.minZ);
  float s = 1.0f / 10.0f;
  if (ridgeAlongX) {
    float zm = 0.5f * (f.minZ + f.maxZ);
    Corner r0{{f.minX, ridge, zm}, f.minX * s, 1}, r1{{f.maxX, ridge, zm}, f.maxX * s, 1};
    map.Quad(MapMat::Roof, {{f.minX, y1, f.minZ}, f.minX * s, 0}, r0, r1, {{f.maxX, y1, f.minZ}, f.maxX * s, 0});
    // The ridge ends are passed in reverse here, so that this slope faces outward on its own side.
    map.Quad(MapMat::Roof, {{f.maxX, y1, f.maxZ}, f.maxX * s, 0}, r1, r0, {{f.minX, y1, f.maxZ}, f.minX * s, 0});
    map.Triangle(wallMaterial, {{f.minX, y1, f.minZ}, 0, 1}, {{f.minX, y1, f.maxZ}, 1, 1}, {r0.p, 0.5f, 1.2f});
    map.Triangle(wallMaterial, {{f.maxX, y1, f.maxZ}, 0, 1}, {{f.maxX, y1, f.minZ}, 1, 1}, {r1.p, 0.5f, 1.2f});
  } else {
    float xm = 0.5f * (f.minX + f.maxX);
    Corner r0{{xm, ridge, f.minZ}, f.minZ * s, 1}, r1{{xm, ridge, f.maxZ}, f.maxZ * s, 1};
    map.Quad(MapMat::Roof, {{f.minX, y1, f.maxZ}, f.maxZ * s, 0}, r1, r0, {{f.minX, y1, f.minZ}, f.minZ * s, 0});
    map.Quad(MapMat::Roof, {{f.maxX, y1, f.minZ}, f.minZ * s, 0}, r0, r1, {{f.maxX, y1, f.maxZ}, f.maxZ * s, 0});
    map.Triangle(wallMaterial, {{f.maxX, y1, f.minZ}, 0, 1}, {{f.minX, y1, f.minZ}, 1, 1}, {r0.p, 0.5f, 1.2f});
    map.Triangle(wallMaterial, {{f.minX, y1, f.maxZ}, 0, 1}, {{f.maxX, y1, f.maxZ}, 1, 1}, {r1.p, 0.5f, 1.2f});
  }
}

void ShippingContainer(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec c, float yaw, int colour, bool roof) {
  const float length = 12.2f, width = 2.45f, height = 2.6f;
  GenVec ax = Along(yaw) * (length * 0.5f), az = RightOf(yaw) * (width * 0.5f);
  GenVec p[4] = {c - ax - az, c + ax - az, c + ax + az, c - ax + az};
  // p runs the opposite way round from what SolidSides expects, hence the reversed list; the drawn
  // walls below swap their two ends instead.
  SolidSides(solid, {p[3], p[2], p[1], p[0]}, c.y, c.y + height);
  // The texture is divided into equal bands by v, one per colour, and vScale spreads one band over
  // the container's height. Numbers past the last colour wrap round; a negative one would fall
  // outside the bands.
  float band = static_cast<float>(colour % k_ContainerColours) / k_ContainerColours;
  float vScale = (1.0f / k_ContainerColours) / height;
  for (int i = 0; i < 4; ++i)
    map.Wall(MapMat::Container, p[(i + 1) % 4], p[i], c.y, c.y + height, 2.0f / length, vScale, 0.0f, band);
  if (!roof) return;
  auto at = [&](GenVec q, float u, float v) { return Corner{{q.x, c.y + height, q.z}, u, v}; };
  // The lid reads a strip only 0.01 high, starting at the middle of the colour's band.
  float vb = band + 0.5f / k_ContainerColours;
  map.Quad(MapMat::Container, at(p[0], 0, vb), at(p[3], 0, vb + 0.01f), at(p[2], 2, vb + 0.01f), at(p[1], 2, vb));
}

void StorageTank(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec c, float radius, float height) {
  map.Cylinder(MapMat::ConcreteWall, {c.x, c.y - 0.5f, c.z}, radius + 0.6f, 1.0f, 16, 0.5f);
  map.Cylinder(MapMat::Tank, {c.x, c.y + 0.5f, c.z}, radius, height, 20, 1.0f / height);
  // One outline with the base's radius covers the full height, so collision stands 0.6 outside the
  // tank's shell.
  SolidRound<16>(solid, c, radius + 0.6f, c.y - 0.5f, c.y + 0.5f + height);
}

void Chimney(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec c, float radius, float height) {
  map.Cylinder(MapMat::ConcreteWall, c, radius, height, 12, 1.0f / 6.0f);
  SolidRound<12>(solid, c, radius, c.y, c.y + height);
}

void GroundWall(WorldMeshBuilder& map, WorldMeshBuilder* solid, int material, GenVec a, GenVec b, float height,
                float thickness) {
  // Pass a and b with the same y: a difference shortens the horizontal part of d, and with it the
  // wall's thickness.
  GenVec d = Normalized(b - a), right{-d.z, 0, d.x};
  GenVec off = right * (thickness * 0.5f);
  float low = std::min(TerrainHeight(a.x, a.z), TerrainHeight(b.x, b.z)) - 0.5f;
  float high = std::max(TerrainHeight(a.x, a.z), TerrainHeight(b.x, b.z)) + height;
  SolidSides(solid, {a + off, b + off, b - off, a - off}, low, high);  // with its ends
  float u = 1.0f / 8.0f, v = 1.0f / (high - low);
  map.Wall(material, a + off, b + off, low, high, u, v);
  map.Wall(material, b - off, a - off, low, high, u, v);
  map.Quad(material, {{a.x - off.x, high, a.z - off.z}, 0, 0}, {{a.x + off.x, high, a.z + off.z}, 0, 0.05f},
           {{b.x + off.x, high, b.z + off.z}, Length(b - a) * u, 0.05f},
           {{b.x - off.x, high, b.z - off.z}, Length(b - a) * u, 0});
}

void GroundBox(WorldMeshBuilder& map, WorldMeshBuilder* solid, int material, GenVec foot, float sx, float sy,
               float sz, float yaw, float texScale) {
  float half = 0.5f * std::max(sx, sz);
  float low = GroundLow({foot.x - half, foot.z - half, foot.x + half, foot.z + half});
  const GenVec bottom{foot.x, low - 0.2f, foot.z};
  // The extra height makes up for the sunken bottom, so the top is sy above the terrain at foot:
  // ground 3 there, low 2.5 and sy 2 give a bottom of 2.3, a height of 2.7 and a top at 5.
  const float height = sy + (TerrainHeight(foot.x, foot.z) - low) + 0.2f;
  map.Box(material, bottom, sx, height, sz, yaw, texScale);
  if (solid) solid->Box(CollisionGroup::Solid, bottom, sx, height, sz, yaw, 0.0f);
}

void LampPost(WorldMeshBuilder& map, GenVec foot, GenVec reach) {
  const float height = 8.5f;
  float base = TerrainHeight(foot.x, foot.z);
  GenVec d = Normalized(GenVec{reach.x, 0, reach.z});
  // The inverse of Along: a reach toward +z gives -pi/2, which Along turns back into +z. Only the
  // direction of `reach` counts, and it needs a horizontal part.
  float yaw = std::atan2(-d.z, d.x);
  map.Box(MapMat::Metal, {foot.x, base - 0.2f, foot.z}, 0.25f, height + 0.2f, 0.25f, yaw, 0.5f, false);
  // The arm is 2.4 long and centred 1.1 out, so it starts 0.1 behind the post's axis and ends at
  // 2.3, within the head's span of 1.75 to 2.65.
  GenVec arm = foot + d * 1.1f;
  map.Box(MapMat::Metal, {arm.x, base + height - 0.15f, arm.z}, 2.4f, 0.15f, 0.15f, yaw, 0.5f);
  GenVec head = foot + d * 2.2f;
  map.Box(MapMat::Metal, {head.x, base + height - 0.35f, head.z}, 0.9f, 0.25f, 0.45f, yaw, 0.5f);
}

void CrossedQuads(WorldMeshBuilder& see, int material, GenVec foot, float height, float width, float turn) {
  float base = TerrainHeight(foot.x, foot.z) - 0.2f;
  for (int k = 0; k < 2; ++k) {
    GenVec a = Along(turn + k * 1.5707963f) * (width * 0.5f);
    // A normal tilted upward lights the quad more like the ground than like an upright wall. Its
    // sideways part grows with the width: 4 wide gives 0.8 against 1 upward.
    GenVec n = Normalized(GenVec{a.z, 0, -a.x} * 0.4f + GenVec{0, 1, 0});
    Corner c0{{foot.x - a.x, base, foot.z - a.z}, 0, 0}, c1{{foot.x + a.x, base, foot.z + a.z}, 1, 0},
        c2{{foot.x + a.x, base + height, foot.z + a.z}, 1, 1}, c3{{foot.x - a.x, base + height, foot.z - a.z}, 0, 1};
    see.SmoothTriangle(material, c0, c1, c2, n, n, n);
    see.SmoothTriangle(material, c0, c2, c3, n, n, n);
  }
}
