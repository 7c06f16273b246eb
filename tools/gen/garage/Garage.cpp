/*
 * Builds the garage hall from boxes, wall quads and turned profiles and writes it as four models
 * with their textures. MakeGarage is the entry: BuildGarageModels runs the four builders, each
 * filling its own ObjectMesh, and the files are written after that. Within a builder, UseGroup
 * picks the group and material index for the geometry that follows, and Finish takes the materials
 * in that index order. Wall-mounted parts are placed through WallPoint, so the same code serves
 * all four sides.
 */
#include "tools/gen/garage/Garage.h"

#include <cmath>
#include <filesystem>

#include "tools/gen/cars/CarMesh.h"
#include "tools/gen/Generate.h"
#include "tools/gen/objects/ObjectMesh.h"

namespace {

constexpr float k_Y0 = k_GarageFloorY, k_H = k_GarageHalfSize, k_Top = k_GarageFloorY + k_GarageWallHeight;
constexpr float k_Pi = 3.14159265f;

// A material drawn plain: the bump material's colours without a normal map or shine.
Ms3dMaterialOut Plain(const std::string& name, const std::string& texture) {
  Ms3dMaterialOut m = BumpMaterial(name, texture, "", 0);
  m.specular = {0, 0, 0, 1};
  return m;
}

// A point on the wall of the given side (0 +x, 1 -z, 2 -x, 3 +z) at `along`
// metres (counter-clockwise seen from above) and height y, `inset` in from it.
GenVec WallPoint(int side, float along, float y, float inset = 0) {
  // The signs of along below make the walls join end to start: side 0 at k_H and side 3 at -k_H
  // are the same corner.
  const float w = k_H - inset;
  switch (side) {
    case 0: return {w, y, along};
    case 1: return {along, y, -w};
    case 2: return {-w, y, -along};
    default: return {-along, y, w};
  }
}

// A rectangle on a wall, facing into the hall: from `from` to `to` along it, y0 to y1.
void WallQuad(ObjectMesh& mesh, int side, float from, float to, float y0, float y1, float inset, TileUv uv) {
  // Going along the wall and then up makes the right-hand normal point into the hall; swapping
  // from and to would turn the quad outward.
  mesh.Quad(WallPoint(side, from, y0, inset), WallPoint(side, to, y0, inset), WallPoint(side, to, y1, inset),
            WallPoint(side, from, y1, inset), uv);
}

// The values index the material list that Hall passes to Finish, so both must keep the same order.
enum HallMaterial { k_Wall, k_Steel, k_Shutter, k_Props, k_Tyres, k_HallMaterials };

void Walls(ObjectMesh& mesh) {
  mesh.UseGroup("walls", k_Wall);
  for (int side = 0; side < 4; ++side)
    WallQuad(mesh, side, -k_H, k_H, k_Y0, k_Top, 0, {0, 0, 2 * k_H / 4.0f, 1});
  // Steel columns along the walls and a ring beam on top.
  mesh.UseGroup("steel", k_Steel);
  const BoxFaces steel = AllFaces({0, 0, 1, 1});
  for (int side = 0; side < 4; ++side)
    for (float along = -16; along <= 16; along += 8) {
      // The inset is half the column's depth, so its back touches the wall and its front stands
      // 0.5 out.
      const GenVec at = WallPoint(side, along, k_Y0 + k_GarageWallHeight * 0.5f, 0.25f);
      mesh.Box(at, {0.5f, k_GarageWallHeight, 0.5f}, steel);
    }
  for (int side = 0; side < 4; ++side) {
    // Half of the beam's 0.4 is taken off both ways, so it ends level with k_Top and flush with
    // the wall.
    const GenVec a = WallPoint(side, 0, k_Top - 0.2f, 0.2f);
    const bool alongZ = side == 0 || side == 2;
    mesh.Box(a, alongZ ? GenVec{0.4f, 0.4f, 2 * k_H} : GenVec{2 * k_H, 0.4f, 0.4f}, steel);
  }
  // Two roller doors in the wall ahead of the car, with striped frames.
  for (float centre : {-4.0f, 4.0f}) {
    mesh.UseGroup("doors", k_Shutter);
    // The doors span -7 to -1 and 1 to 7, between the columns at -8, 0 and 8. The 0.02 inset keeps
    // them out of the wall's own plane, where the two would flicker.
    WallQuad(mesh, 0, centre - 3, centre + 3, k_Y0, k_Y0 + 4.2f, 0.02f, {0, 0, 1, 1});
    mesh.UseGroup("props", k_Props);
    const TileUv post = TileRect(ObjectTile::PostBands);
    for (float edge : {-3.15f, 3.15f}) mesh.Box(WallPoint(0, centre + edge, k_Y0 + 2.2f, 0.1f), {0.2f, 4.4f, 0.3f}, AllFaces(post));
    mesh.Box(WallPoint(0, centre, k_Y0 + 4.35f, 0.1f), {0.2f, 0.3f, 6.5f},
             AllFaces(SubRect(ObjectTile::BarrierChevrons, 0, 0.3f, 1, 0.6f)));
  }
}

// Hazard markings on the floor along the walls, clear of the doors.
void Markings(ObjectMesh& mesh) {
  mesh.UseGroup("props", k_Props);
  const TileUv stripe = SubRect(ObjectTile::BarrierChevrons, 0.05f, 0.45f, 0.95f, 0.7f);
  for (int side = 1; side < 4; ++side)
    for (float along = -k_H + 2.6f; along < k_H - 3; along += 3.0f) {
      // Lifted 0.004 so the band does not share the floor's plane. It lies 2.25 to 2.6 from the
      // wall, in front of the racks, which reach 1.65.
      const GenVec a = WallPoint(side, along, k_Y0 + 0.004f, 2.6f), b = WallPoint(side, along + 3, k_Y0 + 0.004f, 2.6f);
      const GenVec c = WallPoint(side, along + 3, k_Y0 + 0.004f, 2.25f),
                   d = WallPoint(side, along, k_Y0 + 0.004f, 2.25f);
      mesh.Quad(a, b, c, d, stripe);
    }
}

// Posters mounted on the walls between the columns.
void Posters(ObjectMesh& mesh) {
  mesh.UseGroup("props", k_Props);
  const struct {
    int side;
    float along;
    ObjectTile ad;
  } posters[] = {{2, -4, ObjectTile::AdOil},     {2, 4, ObjectTile::AdMotors}, {1, -12, ObjectTile::AdTyres},
                 {1, 12, ObjectTile::TallSignService}, {3, 4, ObjectTile::AdTyres}, {3, 12, ObjectTile::AdMotors}};
  for (const auto& p : posters) {
    const bool wide = p.ad != ObjectTile::TallSignService;
    // These are half sizes: a wide poster is 6 x 3.6 metres, and centred 4 from the columns on
    // either side it stays 1 metre off their centre lines.
    const float w = wide ? 3.0f : 1.9f, h = wide ? 1.8f : 0.8f, y = k_Y0 + 2.9f;
    WallQuad(mesh, p.side, p.along - w, p.along + w, y - h, y + h, 0.05f, TileRect(p.ad));
  }
}

// A pallet rack against a wall, loaded with cartons and drums.
void Rack(ObjectMesh& mesh, int side, float along) {
  mesh.UseGroup("props", k_Props);
  const TileUv blue = TileRect(ObjectTile::RackBlue), orange = TileRect(ObjectTile::RackOrange);
  const TileUv deck = TileRect(ObjectTile::RackDeck), carton = TileRect(ObjectTile::Cardboard);
  const bool alongZ = side == 0 || side == 2;
  const auto size = [&](float a, float y, float depth) { return alongZ ? GenVec{depth, y, a} : GenVec{a, y, depth}; };
  // The rear posts begin 0.55 from the wall, clear of the 0.5 deep columns, so a rack can stand in
  // front of one.
  for (float end : {-2.0f, 2.0f})
    for (float d : {0.6f, 1.6f}) mesh.Box(WallPoint(side, along + end, k_Y0 + 1.8f, d), size(0.1f, 3.6f, 0.1f), AllFaces(blue));
  for (float level : {0.15f, 1.6f, 3.0f}) {
    for (float d : {0.6f, 1.6f}) mesh.Box(WallPoint(side, along, k_Y0 + level, d), size(4.0f, 0.12f, 0.08f), AllFaces(orange));
    mesh.Box(WallPoint(side, along, k_Y0 + level + 0.07f, 1.1f), size(3.9f, 0.03f, 1.0f), AllFaces(deck));
    for (int k = 0; k < 4; ++k) {
      // Leaves one gap per shelf: level * 3 truncates to 0, 4 and 9, which drops cartons 2, 1 and
      // 2.
      if ((k + static_cast<int>(level * 3)) % 3 == 2) continue;
      const float s = 0.55f + 0.1f * ((k + side) % 3);
      // The deck's top lies 0.07 + 0.015 = 0.085 above the level; adding half the carton's height
      // sets it on the deck.
      mesh.Box(WallPoint(side, along - 1.4f + k * 0.95f, k_Y0 + level + 0.085f + s * 0.5f, 1.1f), size(s, s, s), AllFaces(carton));
    }
  }
}

void Drums(ObjectMesh& mesh, GenVec at) {
  mesh.UseGroup("props", k_Props);
  const ObjectTile colours[] = {ObjectTile::DrumBlue, ObjectTile::DrumRed, ObjectTile::DrumBlue, ObjectTile::DrumYellow};
  const GenVec offsets[] = {{0, 0, 0}, {0.7f, 0, 0.1f}, {0.3f, 0, 0.7f}, {-0.5f, 0, 0.6f}};
  for (int i = 0; i < 4; ++i)
    mesh.Lathe(at + offsets[i] + GenVec{0, 0.45f, 0}, {{0.27f, -0.45f}, {0.29f, -0.42f}, {0.29f, 0.42f}, {0.27f, 0.45f}}, 12,
               TileRect(colours[i]), TileRect(ObjectTile::DrumLid), false, true);
}

void Crates(ObjectMesh& mesh, GenVec at) {
  mesh.UseGroup("props", k_Props);
  const BoxFaces crate = AllFaces(TileRect(ObjectTile::CrateFace));
  mesh.Box(at + GenVec{0, 0.7f, 0}, {1.4f, 1.4f, 1.4f}, crate);
  mesh.Box(at + GenVec{1.5f, 0.7f, 0.2f}, {1.4f, 1.4f, 1.4f}, crate);
  // Rests across both lower crates, whose tops are at 1.4, and bridges the 0.1 gap between them.
  mesh.Box(at + GenVec{0.7f, 2.1f, 0.1f}, {1.4f, 1.4f, 1.4f}, crate);
  mesh.Box(at + GenVec{0.2f, 0.5f, 1.6f}, {1, 1, 1}, AllFaces(TileRect(ObjectTile::Cardboard)));
}

// Stacks of new tyres.
void Tyres(ObjectMesh& mesh, GenVec at, int count) {
  mesh.UseGroup("tyres", k_Tyres);
  // Pairs of radius and height. The first and last are the same, which closes the section round
  // the open middle, and the height of 0.28 is also the stacking step below.
  const std::vector<std::array<float, 2>> profile = {{0.36f, 0},      {0.58f, 0.01f}, {0.63f, 0.06f}, {0.64f, 0.14f},
                                                     {0.63f, 0.22f},  {0.58f, 0.27f}, {0.36f, 0.28f}, {0.34f, 0.14f},
                                                     {0.36f, 0.0f}};
  for (int i = 0; i < count; ++i) mesh.Lathe(at + GenVec{0, i * 0.28f, 0}, profile, 18, {0, 0, 4, 1}, {}, false, false);
}

Ms3dModelOut Hall() {
  ObjectMesh mesh;
  Walls(mesh);
  Posters(mesh);
  Markings(mesh);
  Rack(mesh, 1, 0);
  Rack(mesh, 2, 11);
  Rack(mesh, 2, -11);
  // These spots are fixed coordinates and do not follow k_GarageHalfSize as the WallPoint parts
  // do, so a change of hall size means placing them again.
  Drums(mesh, {14.5f, k_Y0, -15.5f});
  Drums(mesh, {-16, k_Y0, 15});
  Crates(mesh, {-17, k_Y0, -17});
  Crates(mesh, {15, k_Y0, 15.5f});
  Tyres(mesh, {16.5f, k_Y0, -1.5f}, 6);
  Tyres(mesh, {17.8f, k_Y0, -0.3f}, 4);
  Tyres(mesh, {16.6f, k_Y0, 1.2f}, 5);
  Tyres(mesh, {-6, k_Y0, 17.8f}, 5);
  Tyres(mesh, {-4.6f, k_Y0, 17.9f}, 3);
  return mesh.Finish({Plain("wall", "wall.tga"), Plain("steel", "steel.tga"), Plain("shutter", "shutter.tga"),
                      Plain("props", k_ObjectAtlasTexture), Plain("tyres", "tyre.tga")});
}

// The floor round the turntable, out to the walls, in rings of quads.
Ms3dModelOut Floor() {
  ObjectMesh mesh;
  mesh.UseGroup("floor", 0);
  constexpr int k_Around = 64;
  // k_H has to exceed 11 and the first radius stay below 7, or the rings would fold over each
  // other.
  const float rings[] = {k_TurntableRadius + 0.15f, 7.0f, 11.0f, 1.0f};  // the last: out to the walls
  const auto point = [&](int ring, int k) {
    const float a = 2 * k_Pi * k / k_Around, c = std::cos(a), s = std::sin(a);
    float r = rings[ring];
    // Stretches the circle to a square: at 45 degrees the divisor is 0.707, so r is 1.414 k_H, the
    // corner. With 64 steps k = 8 lands on that angle, so the corner is not cut off.
    if (ring == 3) r = k_H / std::max(std::fabs(c), std::fabs(s));
    return GenVec{r * c, k_Y0, -r * s};
  };
  // Taken from the position, not the ring, so the pattern runs on across ring borders, one repeat
  // per 4 metres.
  const auto uv = [](GenVec p) { return std::array<float, 2>{p.x / 4.0f, -p.z / 4.0f}; };
  for (int ring = 0; ring < 3; ++ring)
    for (int k = 0; k < k_Around; ++k) {
      const GenVec a = point(ring, k), b = point(ring + 1, k), c = point(ring + 1, k + 1), d = point(ring, k + 1);
      mesh.Quad(a, b, c, d, {uv(a), uv(b), uv(c), uv(d)});
    }
  return mesh.Finish({Plain("floor", "floor.tga")});
}

// The turntable: a chequer-plate disc flush with the floor in a polished steel ring.
Ms3dModelOut Turntable() {
  ObjectMesh mesh;
  mesh.UseGroup("turntable", 0);
  const float r = k_TurntableRadius;
  // The profile starts 0.05 below the floor and rises by 0.05, which brings the plate's top to
  // k_Y0.
  mesh.Lathe({0, k_Y0 - 0.05f, 0}, {{r, 0}, {r, 0.05f}}, 64, {0, 0, 8, 0.02f}, {0, 0, r, r}, false, true);
  mesh.UseGroup("ring", 1);
  // The outer edge meets Floor's inner ring: both use r + 0.15 and 64 segments, so changing one
  // alone would open gaps.
  mesh.Lathe({0, k_Y0, 0}, {{r + 0.15f, 0}, {r + 0.12f, 0.012f}, {r + 0.02f, 0.012f}, {r, 0.004f}}, 64, {0, 0, 16, 1},
             {}, false, false);
  return mesh.Finish({BumpMaterial("plate", "turntable.tga", "turntable_n.tga", 60),
                      BumpMaterial("ring", "ring.tga", "ring_n.tga", 60)});
}

// Mesh cages and the lattice trusses along the wall tops.
Ms3dModelOut Cutouts() {
  ObjectMesh mesh;
  mesh.UseGroup("mesh", 0);
  // Four panels run from -16 to -4, and with the two ends added below they fence off 12 x 4 metres
  // against side 3. The texture repeats once per metre.
  for (float along = -16; along < -4; along += 3) {
    const GenVec a = WallPoint(3, along, k_Y0, 4), b = WallPoint(3, along + 3, k_Y0, 4);
    mesh.Quad(a, b, b + GenVec{0, 2.6f, 0}, a + GenVec{0, 2.6f, 0}, TileUv{0, 0, 3, 2.6f});
  }
  for (float along : {-16.0f, -4.0f}) {
    const GenVec a = WallPoint(3, along, k_Y0, 0), b = WallPoint(3, along, k_Y0, 4);
    mesh.Quad(a, b, b + GenVec{0, 2.6f, 0}, a + GenVec{0, 2.6f, 0}, TileUv{0, 0, 4, 2.6f});
  }
  mesh.UseGroup("truss", 1);
  // The truss fills the metre just under the ring beam, whose underside is at k_Top - 0.4.
  for (int side = 0; side < 4; ++side)
    WallQuad(mesh, side, -k_H + 0.4f, k_H - 0.4f, k_Top - 1.4f, k_Top - 0.4f, 0.45f, {0, 0, 2 * k_H / 2.0f, 1});
  return mesh.Finish({Plain("mesh", "mesh.tga"), Plain("truss", "truss.tga")});
}

}  // namespace

// The calls must stand in the order in which GarageModels declares its members.
GarageModels BuildGarageModels() { return {Hall(), Turntable(), Floor(), Cutouts()}; }

bool MakeGarage(const std::string& base) {
  const std::string folder = base + "/garage/";
  const GarageModels models = BuildGarageModels();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The chain stops at the first failure, so files already written stay behind while the job
  // reports false. A folder that exists already is no error.
  return !error && WriteMs3d(folder + "garage.sbm", models.hall) && WriteMs3d(folder + "special.sbm", models.turntable) &&
         WriteMs3d(folder + "ground.sbm", models.floor) && WriteMs3d(folder + "transparency.sbm", models.transparency) &&
         WriteGarageTextures(folder);
}
