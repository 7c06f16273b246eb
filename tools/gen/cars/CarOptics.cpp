// Head, tail, brake and reversing lamps with their housings and lenses, laid
// on the body's nose and tail around the family's lamp points.
#include <cmath>
#include <iterator>
#include <numbers>

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/CarTables.h"

namespace {

struct LampShape {
  float halfWidth, halfHeight, roundness, slant;
  int count;  // lamps side by side
};

struct OpticsDesign {
  LampShape head, tail, brake, reversing;
};

constexpr OpticsDesign k_OpticsDesigns[k_OpticsFiles] = {
    {{0.28f, 0.12f, 4.0f, 0.0f, 1}, {0.20f, 0.10f, 4.0f, 0.0f, 1}, {0.11f, 0.08f, 4.0f, 0.0f, 1}, {0.07f, 0.05f, 3.0f, 0.0f, 1}},
    {{0.09f, 0.09f, 2.0f, 0.0f, 2}, {0.10f, 0.10f, 2.0f, 0.0f, 1}, {0.08f, 0.08f, 2.0f, 0.0f, 1}, {0.05f, 0.05f, 2.0f, 0.0f, 1}},
    {{0.32f, 0.07f, 6.0f, 0.25f, 1}, {0.24f, 0.06f, 6.0f, 0.1f, 1}, {0.12f, 0.05f, 6.0f, 0.0f, 1}, {0.07f, 0.04f, 5.0f, 0.0f, 1}},
    {{0.25f, 0.14f, 2.4f, 0.0f, 1}, {0.17f, 0.12f, 2.4f, 0.0f, 1}, {0.10f, 0.09f, 2.4f, 0.0f, 1}, {0.06f, 0.05f, 2.0f, 0.0f, 1}},
    {{0.07f, 0.07f, 2.0f, 0.0f, 2}, {0.08f, 0.08f, 2.0f, 0.0f, 1}, {0.08f, 0.08f, 2.0f, 0.0f, 1}, {0.05f, 0.05f, 2.0f, 0.0f, 1}},
    {{0.30f, 0.10f, 8.0f, -0.2f, 1}, {0.22f, 0.09f, 8.0f, -0.1f, 1}, {0.11f, 0.08f, 8.0f, 0.0f, 1}, {0.07f, 0.05f, 6.0f, 0.0f, 1}},
    {{0.26f, 0.11f, 3.0f, 0.35f, 1}, {0.20f, 0.10f, 3.0f, 0.2f, 1}, {0.10f, 0.08f, 3.0f, 0.0f, 1}, {0.06f, 0.05f, 3.0f, 0.0f, 1}},
    {{0.18f, 0.15f, 5.0f, 0.0f, 1}, {0.14f, 0.14f, 5.0f, 0.0f, 1}, {0.10f, 0.10f, 5.0f, 0.0f, 1}, {0.06f, 0.06f, 4.0f, 0.0f, 1}},
    {{0.36f, 0.05f, 8.0f, 0.12f, 1}, {0.30f, 0.05f, 8.0f, 0.0f, 1}, {0.13f, 0.045f, 8.0f, 0.0f, 1}, {0.08f, 0.04f, 8.0f, 0.0f, 1}},
    {{0.12f, 0.12f, 2.0f, 0.0f, 1}, {0.12f, 0.12f, 2.0f, 0.0f, 1}, {0.08f, 0.08f, 2.0f, 0.0f, 1}, {0.05f, 0.05f, 2.0f, 0.0f, 1}},
};

// Texture quarters of the lamp atlas, lower-left corner and size.
struct AtlasCell {
  float s, t, size;
};
constexpr AtlasCell k_HeadCell{0.0f, 0.5f, 0.5f}, k_TailCell{0.5f, 0.5f, 0.5f}, k_BrakeCell{0.0f, 0.0f, 0.5f},
    k_ReverseCell{0.5f, 0.0f, 0.25f}, k_HousingCell{0.75f, 0.0f, 0.25f};

// A lamp is a few pixels tall at the race camera's distance: eight segments
// round it keep the corners of its outline (at every 45 degrees), one ring
// between its centre and its edge keeps its face on the body's curve, and
// its housing is one band around it.
constexpr float k_LampRings[] = {0.0f, 0.55f, 1.0f};
constexpr float k_HousingRings[] = {1.0f, 1.26f};
constexpr float k_LensRings[] = {0.0f, 0.6f, 1.1f};
constexpr int k_LampSegments = 8;

struct LampPlace {
  float y, z;       // centre
  float facing;     // +1 on the nose, -1 on the tail
  LampShape shape;
};

// A point on the body straight behind (y, z) as seen from the lamp's side.
GenVec OnBody(const CarProfile& profile, const Ms3dModelOut& body, float facing, float y, float z) {
  const CarShape& s = profile.Shape();
  const GenVec origin{facing > 0 ? s.front + 1.0f : s.rear - 1.0f, y, z};
  GenVec hit;
  if (RayHitModel(body, origin, {-facing, 0.0f, 0.0f}, hit)) return hit;
  return {facing > 0 ? s.front : s.rear, y, z};
}

// The outline point of a lamp at angle a and ring fraction f, on the lamp's face.
void OutlinePoint(const LampShape& shape, float a, float f, float& dz, float& dy) {
  const float c = std::cos(a), s = std::sin(a), e = 2.0f / shape.roundness;
  dz = f * shape.halfWidth * std::copysign(std::pow(std::fabs(c), e), c);
  dy = f * shape.halfHeight * std::copysign(std::pow(std::fabs(s), e), s) + shape.slant * dz;
}

// One lamp (or its housing ring, or its lens) on the side given by mirror.
void AddLampPatch(MeshBuilder& mesh, const CarProfile& profile, const Ms3dModelOut& body, const LampPlace& lamp,
                  float centreZ, float mirror, const float* rings, int ringCount, float lift, float bulge,
                  AtlasCell cell) {
  SurfaceGrid grid(ringCount, k_LampSegments, true);
  const float outward = lamp.facing;
  for (int r = 0; r < ringCount; ++r)
    for (int c = 0; c < k_LampSegments; ++c) {
      const float a = 2.0f * std::numbers::pi_v<float> * float(c) / float(k_LampSegments);
      float dz, dy;
      OutlinePoint(lamp.shape, a, rings[r], dz, dy);
      const float z = mirror * (centreZ + dz);
      GenVec p = OnBody(profile, body, outward, lamp.y + dy, z);
      p.x += outward * (lift + bulge * (1.0f - rings[r] * rings[r]));
      grid.At(r, c) = p;
    }
  const std::vector<GenVec> normals = grid.Normals();
  float votes = 0.0f;
  for (const GenVec& n : normals) votes += n.x * outward;
  AddGridCells(
      mesh, grid, normals, [](int, int) { return true; },
      [&](const GridCorner& k) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(k.column) / float(k_LampSegments);
        const float f = 0.48f * rings[k.row] / rings[ringCount - 1];
        return MeshUv{cell.s + cell.size * (0.5f + f * std::cos(a)), cell.t + cell.size * (0.5f + f * std::sin(a))};
      },
      votes < 0.0f);
}

// Every lamp of one kind on both sides.
template <typename Patch>
void ForEachLamp(const LampPlace& lamp, Patch patch) {
  for (float mirror : {1.0f, -1.0f})
    for (int i = 0; i < lamp.shape.count; ++i) {
      const float spread = lamp.shape.count == 1 ? 0.0f : (float(i) - 0.5f) * 2.3f * lamp.shape.halfWidth;
      patch(lamp.z + spread, mirror);
    }
}

struct FamilyLamps {
  LampPlace head, tail, brake, reversing;
};

FamilyLamps Lamps(int family, int optics) {
  const CarLampPoints& p = k_CarLampPoints[family];
  const OpticsDesign& d = k_OpticsDesigns[optics];
  return {{p.head[1], p.head[2], 1.0f, d.head},
          {p.tail[1], p.tail[2], -1.0f, d.tail},
          {p.brake[1], p.brake[2], -1.0f, d.brake},
          {p.reversing[1], p.reversing[2], -1.0f, d.reversing}};
}

}  // namespace

Ms3dModelOut BuildOptics(const CarProfile& profile, const Ms3dModelOut& body, int optics) {
  const FamilyLamps lamps = Lamps(profile.Family(), optics);
  MeshBuilder mesh;
  const int material = mesh.AddMaterial(BumpMaterial("lamps", k_OpticsTexture, k_OpticsNormalMap, 80.0f));
  auto lampGroup = [&](const LampPlace& lamp, AtlasCell cell) {
    ForEachLamp(lamp, [&](float z, float mirror) {
      AddLampPatch(mesh, profile, body, lamp, z, mirror, k_LampRings, int(std::size(k_LampRings)), 0.012f, 0.0f,
                   cell);
    });
  };
  mesh.BeginGroup("head and tail", material);
  lampGroup(lamps.head, k_HeadCell);
  lampGroup(lamps.tail, k_TailCell);
  mesh.BeginGroup("brake", material);
  lampGroup(lamps.brake, k_BrakeCell);
  mesh.BeginGroup("reversing", material);
  lampGroup(lamps.reversing, k_ReverseCell);
  mesh.BeginGroup("housing", material);
  for (const LampPlace* lamp : {&lamps.head, &lamps.tail, &lamps.brake, &lamps.reversing})
    ForEachLamp(*lamp, [&](float z, float mirror) {
      AddLampPatch(mesh, profile, body, *lamp, z, mirror, k_HousingRings, int(std::size(k_HousingRings)), 0.008f, 0.0f,
                   k_HousingCell);
    });
  return mesh.Take();
}

Ms3dModelOut BuildOpticsGlass(const CarProfile& profile, const Ms3dModelOut& body, int optics) {
  const FamilyLamps lamps = Lamps(profile.Family(), optics);
  MeshBuilder mesh;
  mesh.BeginGroup("lenses", mesh.AddMaterial(BumpMaterial("lenses", k_OpticsGlassTexture, k_FlatNormalMap, 100.0f)));
  for (const LampPlace* lamp : {&lamps.head, &lamps.tail, &lamps.brake, &lamps.reversing})
    ForEachLamp(*lamp, [&](float z, float mirror) {
      AddLampPatch(mesh, profile, body, *lamp, z, mirror, k_LensRings, int(std::size(k_LensRings)), 0.018f, 0.012f,
                   {0.0f, 0.0f, 1.0f});
    });
  return mesh.Take();
}
