#include "tools/gen/world/WorldGround.h"

#include <algorithm>
#include <cmath>

#include "tools/gen/world/WorldPlan.h"
#include "tools/gen/world/WorldTextures.h"

namespace {

// Parameters 0..1 along the axis-aligned segment a -> b where it crosses the
// terrain knots, and the world coordinate that changes along it.
struct Cuts {
  std::vector<float> t;
  bool alongX;
};

Cuts CutsOf(GenVec a, GenVec b) {
  Cuts cuts;
  cuts.alongX = std::fabs(b.x - a.x) >= std::fabs(b.z - a.z);
  float ca = cuts.alongX ? a.x : a.z, cb = cuts.alongX ? b.x : b.z;
  for (float c : KnotsBetween(std::min(ca, cb), std::max(ca, cb))) cuts.t.push_back((c - ca) / (cb - ca));
  if (cb < ca) std::reverse(cuts.t.begin(), cuts.t.end());
  return cuts;
}

GenVec Right(GenVec a, GenVec b) {
  GenVec d = Normalized(GenVec{b.x - a.x, 0, b.z - a.z});
  return {-d.z, 0, d.x};
}

Corner GroundCorner(GenVec p, float lift, float u, float v) { return {OnTerrain(p.x, p.z, lift), u, v}; }

}  // namespace

void GroundStrip(WorldMeshBuilder& mesh, int material, GenVec a, GenVec b, float nearSide, float farSide, float lift,
                 float uAcross, float vScale) {
  float lo = std::min(nearSide, farSide), hi = std::max(nearSide, farSide);
  float uLo = nearSide < farSide ? 0.0f : uAcross, uHi = uAcross - uLo;
  GenVec right = Right(a, b);
  Cuts cuts = CutsOf(a, b);
  for (size_t i = 0; i + 1 < cuts.t.size(); ++i) {
    GenVec p0 = Lerp(a, b, cuts.t[i]), p1 = Lerp(a, b, cuts.t[i + 1]);
    float v0 = (cuts.alongX ? p0.x : p0.z) * vScale, v1 = (cuts.alongX ? p1.x : p1.z) * vScale;
    mesh.Quad(material, GroundCorner(p0 + right * lo, lift, uLo, v0), GroundCorner(p0 + right * hi, lift, uHi, v0),
              GroundCorner(p1 + right * hi, lift, uHi, v1), GroundCorner(p1 + right * lo, lift, uLo, v1));
  }
}

void StandingStrip(WorldMeshBuilder& mesh, int material, GenVec a, GenVec b, float lateral, float bottomLift,
                   float height, float uScale, float vTop) {
  GenVec right = Right(a, b);
  Cuts cuts = CutsOf(a, b);
  for (size_t i = 0; i + 1 < cuts.t.size(); ++i) {
    GenVec p0 = Lerp(a, b, cuts.t[i]) + right * lateral, p1 = Lerp(a, b, cuts.t[i + 1]) + right * lateral;
    float u0 = (cuts.alongX ? p0.x : p0.z) * uScale, u1 = (cuts.alongX ? p1.x : p1.z) * uScale;
    mesh.Quad(material, GroundCorner(p0, bottomLift, u0, 0), GroundCorner(p1, bottomLift, u1, 0),
              GroundCorner(p1, bottomLift + height, u1, vTop), GroundCorner(p0, bottomLift + height, u0, vTop));
  }
}

void GroundPatch(WorldMeshBuilder& mesh, int material, float minX, float minZ, float maxX, float maxZ, float lift,
                 float scale) {
  std::vector<float> xs = KnotsBetween(minX, maxX), zs = KnotsBetween(minZ, maxZ);
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
      auto at = [&](float x, float z) { return GroundCorner({x, 0, z}, lift, x * scale, z * scale); };
      // Counter-clockwise seen from above.
      mesh.Quad(material, at(xs[i], zs[j]), at(xs[i], zs[j + 1]), at(xs[i + 1], zs[j + 1]), at(xs[i + 1], zs[j]));
    }
}

void BuildCollisionTerrain(WorldMeshBuilder& mesh) {
  GroundPatch(mesh, 0, -k_WorldHalfExtent, -k_WorldHalfExtent, k_WorldHalfExtent, k_WorldHalfExtent, 0.0f, 0.0f);
}

namespace {

int GroundMaterialAt(float x, float z) {
  for (const Lot& lot : Lots()) {
    if (x < lot.minX || x > lot.maxX || z < lot.minZ || z > lot.maxZ) continue;
    switch (lot.kind) {
      case LotKind::ContainerYard:
      case LotKind::TankFarm:
        return MapMat::Gravel;
      case LotKind::Park:
        return MapMat::Grass;
      default:
        return MapMat::Concrete;
    }
  }
  bool insideSite =
      x > k_RoadX.front() - 40 && x < k_RoadX.back() + 40 && z > k_RoadZ.front() - 40 && z < k_RoadZ.back() + 40;
  return insideSite ? MapMat::Concrete : MapMat::Grass;
}

}  // namespace

void BuildGround(WorldMeshBuilder& map) {
  const int n = static_cast<int>(2 * k_WorldHalfExtent / k_TerrainStep);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float x0 = -k_WorldHalfExtent + i * k_TerrainStep, z0 = -k_WorldHalfExtent + j * k_TerrainStep;
      int material = GroundMaterialAt(x0 + 0.5f * k_TerrainStep, z0 + 0.5f * k_TerrainStep);
      GroundPatch(map, material, x0, z0, x0 + k_TerrainStep, z0 + k_TerrainStep, 0.0f, 1.0f / 20.0f);
    }
}

namespace {

constexpr float k_KerbHeight = 0.12f;
constexpr float k_PavementLift = 0.1f;
constexpr float k_TarmacLift = 0.015f;       // under the drawn road, over the ground
constexpr float k_KerbRepeat = 1.0f / 3.0f;  // one red and one white block every 3 units

// Kerb along a -> b at lateral 7..8 on both sides, with the face toward the road.
void KerbsAlong(WorldMeshBuilder& road, int material, GenVec a, GenVec b) {
  for (float side : {1.0f, -1.0f}) {
    GroundStrip(road, material, a, b, side * k_RoadHalfWidth, side * k_KerbOuter, k_KerbHeight, 0.25f, k_KerbRepeat);
    // The face toward the road shows to the right of the direction that has the road on its right.
    if (side > 0)
      StandingStrip(road, material, b, a, -k_RoadHalfWidth, 0.0f, k_KerbHeight, k_KerbRepeat, 0.1f);
    else
      StandingStrip(road, material, a, b, -k_RoadHalfWidth, 0.0f, k_KerbHeight, k_KerbRepeat, 0.1f);
  }
}

// Painted kerbs where the roads meet, plain stone between.
constexpr float k_PaintedKerbLength = 30.0f;

void PaveStretch(WorldMeshBuilder& road, WorldMeshBuilder& map, GenVec a, GenVec b) {
  GenVec d = Normalized(b - a);
  GroundStrip(road, RoadMat::Asphalt, a + d * k_RoadHalfWidth, b - d * k_RoadHalfWidth, -k_RoadHalfWidth,
              k_RoadHalfWidth, k_RoadSurfaceLift, 1.0f, 1.0f / 28.0f);
  GroundStrip(map, MapMat::Tarmac, a + d * k_RoadHalfWidth, b - d * k_RoadHalfWidth, -k_RoadHalfWidth,
              k_RoadHalfWidth, k_TarmacLift, 1.0f, 1.0f / 14.0f);
  GenVec from = a + d * k_KerbOuter, to = b - d * k_KerbOuter;
  GenVec paintEnd = from + d * k_PaintedKerbLength, paintStart = to - d * k_PaintedKerbLength;
  KerbsAlong(road, RoadMat::Kerb, from, paintEnd);
  KerbsAlong(road, RoadMat::KerbStone, paintEnd, paintStart);
  KerbsAlong(road, RoadMat::Kerb, paintStart, to);
  for (float side : {1.0f, -1.0f})
    GroundStrip(map, MapMat::Pavement, a + d * k_PavementOuter, b - d * k_PavementOuter, side * k_KerbOuter,
                side * k_PavementOuter, k_PavementLift, 1.0f, 1.0f / 8.0f);
}

void Junction(WorldMeshBuilder& road, WorldMeshBuilder& map, int i, int j) {
  GenVec c = NodePosition(i, j);
  const float w = k_RoadHalfWidth, k = k_KerbOuter, p = k_PavementOuter;
  GroundPatch(road, RoadMat::Junction, c.x - w, c.z - w, c.x + w, c.z + w, k_RoadSurfaceLift, 1.0f / 28.0f);
  GroundPatch(map, MapMat::Tarmac, c.x - w, c.z - w, c.x + w, c.z + w, k_TarmacLift, 1.0f / 14.0f);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      GroundPatch(road, RoadMat::Kerb, std::min(c.x + sx * w, c.x + sx * k), std::min(c.z + sz * w, c.z + sz * k),
                  std::max(c.x + sx * w, c.x + sx * k), std::max(c.z + sz * w, c.z + sz * k), k_KerbHeight, 0.3f);
      GroundPatch(map, MapMat::Pavement, std::min(c.x + sx * k, c.x + sx * p), std::min(c.z + sz * k, c.z + sz * p),
                  std::max(c.x + sx * k, c.x + sx * p), std::max(c.z + sz * k, c.z + sz * p), k_PavementLift,
                  1.0f / 8.0f);
    }
  // A side without a road is closed by a kerb and a pavement.
  struct Arm {
    bool present;
    GenVec dir;
  };
  const Arm arms[4] = {{HasRoadAlongX(i, j), {1, 0, 0}},
                       {HasRoadAlongX(i - 1, j), {-1, 0, 0}},
                       {HasRoadAlongZ(i, j), {0, 0, 1}},
                       {HasRoadAlongZ(i, j - 1), {0, 0, -1}}};
  const int armCount = static_cast<int>(arms[0].present) + arms[1].present + arms[2].present + arms[3].present;
  for (const Arm& arm : arms) {
    if (arm.present && armCount >= 3) {
      // A stop line across the lane that comes into the junction (traffic keeps right).
      GenVec from = c + arm.dir * (w + 1.0f), to = c + arm.dir * (w + 1.6f);
      GroundStrip(road, RoadMat::Paint, from, to, -0.3f, -w + 0.6f, k_RoadSurfaceLift + 0.01f, 1.0f, 1.0f);
    }
    if (arm.present) continue;
    GenVec side{-arm.dir.z, 0, arm.dir.x};
    GenVec a = c + arm.dir * w - side * w, b = c + arm.dir * w + side * w;
    // Along a -> b the junction lies to the right; the closed side is on the left.
    GroundStrip(road, RoadMat::Kerb, a, b, 0.0f, -(k - w), k_KerbHeight, 0.25f, k_KerbRepeat);
    StandingStrip(road, RoadMat::Kerb, a, b, 0.0f, 0.0f, k_KerbHeight, k_KerbRepeat, 0.1f);
    GroundStrip(map, MapMat::Pavement, c + arm.dir * k - side * k, c + arm.dir * k + side * k, 0.0f, -(p - k),
                k_PavementLift, 1.0f, 1.0f / 8.0f);
  }
}

}  // namespace

void BuildRoads(WorldMeshBuilder& road, WorldMeshBuilder& map) {
  for (int i = 0; i < k_RoadLinesX; ++i)
    for (int j = 0; j < k_RoadLinesZ; ++j) Junction(road, map, i, j);
  for (const RoadStretch& stretch : RoadStretches()) PaveStretch(road, map, stretch.from, stretch.to);
}
