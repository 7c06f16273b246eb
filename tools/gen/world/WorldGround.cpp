/*
 * Turns the terrain, the lots and the street plan into textured quads. Shapes are worked out flat,
 * in x and z, and GroundCorner then raises each corner to the terrain plus a lift; the
 * axis-aligned strips and patches are cut at the terrain's knots so that they follow its slopes.
 * BuildRoads lets Junction fill the square around each node and PaveRoad cover the stretch between
 * two such squares, each layer set back by just the width the junction fills. Small differences in
 * lift keep layers that overlap apart.
 */
#include "tools/gen/world/WorldGround.h"

#include <algorithm>
#include <cmath>

#include "tools/gen/world/RoadNetwork.h"
#include "tools/gen/world/WorldProps.h"
#include "tools/gen/world/WorldPlan.h"
#include "tools/gen/world/WorldTextures.h"

namespace {

// Parameters 0..1 along the axis-aligned segment a -> b where it crosses the
// terrain knots, and the world coordinate that changes along it.
struct Cuts {
  // Runs upward from a to b, whichever way the segment points.
  std::vector<float> t;
  bool alongX;
};

// `a` and `b` must differ, since their distance divides. Knots come in rising order, so for a
// segment from 10 down to 0 with knots 0, 5, 10 the parameters come out as 1, 0.5, 0 and are
// reversed.
Cuts CutsOf(GenVec a, GenVec b) {
  Cuts cuts;
  cuts.alongX = std::fabs(b.x - a.x) >= std::fabs(b.z - a.z);
  float ca = cuts.alongX ? a.x : a.z, cb = cuts.alongX ? b.x : b.z;
  for (float c : KnotsBetween(std::min(ca, cb), std::max(ca, cb))) cuts.t.push_back((c - ca) / (cb - ca));
  if (cb < ca) std::reverse(cuts.t.begin(), cuts.t.end());
  return cuts;
}

// Same convention as RightOfHeading, heights ignored: +z for a segment heading +x.
GenVec Right(GenVec a, GenVec b) {
  GenVec d = Normalized(GenVec{b.x - a.x, 0, b.z - a.z});
  return {-d.z, 0, d.x};
}

// Only x and z of `p` count; the height comes from the terrain.
Corner GroundCorner(GenVec p, float lift, float u, float v) { return {OnTerrain(p.x, p.z, lift), u, v}; }

}  // namespace

// Offsets are measured to the right of a -> b, negative to the left. The texture runs along by
// world coordinate, so strips on the same line join without a seam.
void GroundStrip(WorldMeshBuilder& mesh, int material, GenVec a, GenVec b, float nearSide, float farSide, float lift,
                 float uAcross, float vScale) {
  // Ordering the sides keeps the quads facing up whichever side is nearer, and u is swapped to
  // match. With near 0, far -2 and uAcross 0.25, lo is -2 with u 0.25 and hi is 0 with u 0, so u
  // still starts at the near side.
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

// An upright strip following the ground, its front toward the right of a -> b; swapping the ends
// turns it round.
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

// Texture coordinates come from world position, so patches with the same scale continue each other
// across their borders.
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
  // Lies at the same lift, 0, as the ground BuildGround draws. Scale 0 puts all texture
  // coordinates at 0, as nothing here is textured.
  GroundPatch(mesh, CollisionGroup::Ground, -k_WorldHalfExtent, -k_WorldHalfExtent, k_WorldHalfExtent, k_WorldHalfExtent, 0.0f, 0.0f);
}

namespace {

// The first lot holding the point decides, edges included. Outside the lots it is concrete up to
// 40 beyond the outermost road lines, and grass past that.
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
      // The cell's centre picks one material for the whole cell, so a lot's border shows only to
      // the nearest cell edge.
      int material = GroundMaterialAt(x0 + 0.5f * k_TerrainStep, z0 + 0.5f * k_TerrainStep);
      GroundPatch(map, material, x0, z0, x0 + k_TerrainStep, z0 + k_TerrainStep, 0.0f, 1.0f / 20.0f);
    }
}

namespace {

// Stands 0.02 above the pavement behind it.
constexpr float k_KerbHeight = 0.12f;
constexpr float k_PavementLift = 0.1f;
constexpr float k_TarmacLift = 0.015f;       // under the drawn road, over the ground
constexpr float k_KerbRepeat = 1.0f / 3.0f;  // one red and one white block every 3 units

// Painted kerbs where the roads meet and all round the curves, plain stone between.
constexpr float k_PaintedKerbLength = 30.0f;

// A cross-section of a road a distance along it.
struct Section {
  GenVec p, right;
  // Distance along the whole road, not the piece; the textures run by it.
  float s;
};

// Cross-sections between two distances along the road: at every piece's ends,
// where a straight along an axis crosses the terrain's knot lines (so the road
// lies exactly on the terrain), and along curves and diagonals (which stay on
// level ground) close enough that the chords keep within a few centimetres of
// the curve.
std::vector<Section> SectionsOf(const Road& road, float from, float to) {
  // Starting with both ends makes the strips reach the full range asked for, even where a piece is
  // cut short by it.
  std::vector<float> cuts{from, to};
  float pieceStart = 0;
  for (const PathPiece& piece : road.pieces) {
    const float lo = std::max(from, pieceStart), hi = std::min(to, pieceStart + piece.length);
    if (lo < hi) {
      cuts.push_back(lo);
      cuts.push_back(hi);
      const GenVec d = HeadingVector(piece.heading);
      if (piece.Straight() && ArmOf(d) >= 0) {
        const bool alongX = std::fabs(d.x) > 0.5f;
        const float c0 = alongX ? piece.start.x : piece.start.z, sign = (alongX ? d.x : d.z) > 0 ? 1.0f : -1.0f;
        const float a = c0 + sign * (lo - pieceStart), b = c0 + sign * (hi - pieceStart);
        // Turns a knot's world coordinate into a distance along the road. For a piece that starts
        // 40 along the road at x 100 and heads -x, the knot at 85 gives 40 + (85 - 100) * -1 = 55.
        for (float knot : KnotsBetween(std::min(a, b), std::max(a, b))) cuts.push_back(pieceStart + (knot - c0) * sign);
      } else {
        // A chord of length c on radius R strays c * c / 8R from the arc, so c = sqrt(0.4 * R)
        // keeps it to 0.05: about 3.5 long on radius 30, 7.7 on radius 150. The floor of 2.5 takes
        // over below a radius of about 15.6.
        const float step = piece.Straight() ? 10.0f : std::max(2.5f, std::sqrt(0.4f / std::fabs(piece.curvature)));
        for (float s = lo + step; s < hi; s += step) cuts.push_back(s);
      }
    }
    pieceStart += piece.length;
  }
  // Neighbouring pieces both add their common end, and knots may fall on it. Sorting brings these
  // together, and the 0.01 test drops the repeats, which would make sliver quads.
  std::sort(cuts.begin(), cuts.end());
  PathWalker walk(road.pieces);
  std::vector<Section> sections;
  for (float s : cuts) {
    if (s < from || s > to || (!sections.empty() && s - sections.back().s < 0.01f)) continue;
    PathPoint at = walk.At(s, false);
    sections.push_back({at.p, RightOfHeading(at.heading), s});
  }
  return sections;
}

// A strip lying on the terrain between two sections, from `nearSide` to
// `farSide` to the right of the road; u across from 0 at `near` to uAcross at
// `far`, v along by vScale per unit of road.
void Ribbon(WorldMeshBuilder& mesh, int material, const Section& a, const Section& b, float nearSide, float farSide,
            float lift, float uAcross, float vScale) {
  const float lo = std::min(nearSide, farSide), hi = std::max(nearSide, farSide);
  const float uLo = nearSide < farSide ? 0.0f : uAcross, uHi = uAcross - uLo;
  // Measured along the road, unlike GroundStrip's world coordinates, so the texture follows the
  // curves.
  const float v0 = a.s * vScale, v1 = b.s * vScale;
  mesh.Quad(material, GroundCorner(a.p + a.right * lo, lift, uLo, v0), GroundCorner(a.p + a.right * hi, lift, uHi, v0),
            GroundCorner(b.p + b.right * hi, lift, uHi, v1), GroundCorner(b.p + b.right * lo, lift, uLo, v1));
}

// An upright face `height` high at `lateral`, showing toward the road's centre.
void Face(WorldMeshBuilder& mesh, int material, const Section& a, const Section& b, float lateral, float height,
          float uScale, float vTop) {
  // A quad built this way fronts to the right of first -> second. On the right-hand side of the
  // road the sections are swapped, so the face looks back at the centre from either side.
  const Section& first = lateral > 0 ? b : a;
  const Section& second = lateral > 0 ? a : b;
  GenVec p0 = first.p + first.right * lateral, p1 = second.p + second.right * lateral;
  float u0 = first.s * uScale, u1 = second.s * uScale;
  mesh.Quad(material, GroundCorner(p0, 0, u0, 0), GroundCorner(p1, 0, u1, 0), GroundCorner(p1, height, u1, vTop),
            GroundCorner(p0, height, u0, vTop));
}

// A distance on the border of two pieces belongs to the later one; at or past the road's end the
// answer is false.
bool OnCurve(const Road& road, float s) {
  float pieceStart = 0;
  for (const PathPiece& piece : road.pieces) {
    if (s < pieceStart + piece.length) return !piece.Straight();
    pieceStart += piece.length;
  }
  return false;
}

// Lays three sets of strips with different cuts. Tarmac starts at w, kerb at k and pavement at p
// from the node centres, because Junction covers the centre square up to w, the kerb corners from
// w to k and the pavement corners from k to p.
void PaveRoad(WorldMeshBuilder& road, WorldMeshBuilder& map, const Road& r) {
  const float w = k_RoadHalfWidth, k = k_KerbOuter, p = k_PavementOuter, length = r.length;
  std::vector<Section> surface = SectionsOf(r, w, length - w);
  for (size_t i = 0; i + 1 < surface.size(); ++i) {
    // The road surface goes to both models: asphalt in the road layer, with tarmac beneath it in
    // the map.
    Ribbon(road, RoadMat::Asphalt, surface[i], surface[i + 1], -w, w, k_RoadSurfaceLift, 1.0f, 1.0f / 28.0f);
    Ribbon(map, MapMat::Tarmac, surface[i], surface[i + 1], -w, w, k_TarmacLift, 1.0f, 1.0f / 14.0f);
  }
  std::vector<Section> kerb = SectionsOf(r, k, length - k);
  for (size_t i = 0; i + 1 < kerb.size(); ++i) {
    // One material per strip, chosen at its middle, so paint changes only at a section.
    const float middle = 0.5f * (kerb[i].s + kerb[i + 1].s);
    const bool painted = middle < k + k_PaintedKerbLength || middle > length - k - k_PaintedKerbLength ||
                         OnCurve(r, middle);
    const int material = painted ? RoadMat::Kerb : RoadMat::KerbStone;
    for (float side : {1.0f, -1.0f}) {
      Ribbon(road, material, kerb[i], kerb[i + 1], side * w, side * k, k_KerbHeight, 0.25f, k_KerbRepeat);
      Face(road, material, kerb[i], kerb[i + 1], side * w, k_KerbHeight, k_KerbRepeat, 0.1f);
    }
  }
  std::vector<Section> pavement = SectionsOf(r, p, length - p);
  for (size_t i = 0; i + 1 < pavement.size(); ++i)
    for (float side : {1.0f, -1.0f})
      Ribbon(map, MapMat::Pavement, pavement[i], pavement[i + 1], side * k, side * p, k_PavementLift, 1.0f,
             1.0f / 8.0f);
}

void Junction(WorldMeshBuilder& road, WorldMeshBuilder& map, const RoadNode& node) {
  const GenVec c = node.position;
  const float w = k_RoadHalfWidth, k = k_KerbOuter, p = k_PavementOuter;
  GroundPatch(road, RoadMat::Junction, c.x - w, c.z - w, c.x + w, c.z + w, k_RoadSurfaceLift, 1.0f / 28.0f);
  GroundPatch(map, MapMat::Tarmac, c.x - w, c.z - w, c.x + w, c.z + w, k_TarmacLift, 1.0f / 14.0f);
  // The four corners between the arms are there whether or not the arms carry roads. The min and
  // max are needed because a negative side puts the outer edge at the smaller coordinate.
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
  Arm arms[k_ArmCount];
  int armCount = 0;
  for (int a = 0; a < k_ArmCount; ++a) {
    arms[a] = {node.arms[a], ArmDirection(a)};
    armCount += node.arms[a] ? 1 : 0;
  }
  for (const Arm& arm : arms) {
    // Stop lines need three arms or more: with two, the road simply passes through or bends.
    if (arm.present && armCount >= 3) {
      // A stop line across the lane that comes into the junction (traffic keeps right).
      GenVec from = c + arm.dir * (w + 1.0f), to = c + arm.dir * (w + 1.6f);
      // Looking outward along the arm, the lane coming in is on the left, hence the negative
      // offsets: from 0.3 off the centre line to 0.6 short of the road's edge. The extra 0.01 of
      // lift keeps the paint above the asphalt.
      GroundStrip(road, RoadMat::Paint, from, to, -0.3f, -w + 0.6f, k_RoadSurfaceLift + 0.01f, 1.0f, 1.0f);
    }
    if (arm.present) continue;
    // The right of the arm's outward direction, so `a` and `b` are the ends of the closed edge.
    GenVec side{-arm.dir.z, 0, arm.dir.x};
    GenVec a = c + arm.dir * w - side * w, b = c + arm.dir * w + side * w;
    // Along a -> b the junction lies to the right; the closed side is on the left.
    GroundStrip(road, RoadMat::Kerb, a, b, 0.0f, -(k - w), k_KerbHeight, 0.25f, k_KerbRepeat);
    // The upright fronts to the right of a -> b, which is toward the junction's centre.
    StandingStrip(road, RoadMat::Kerb, a, b, 0.0f, 0.0f, k_KerbHeight, k_KerbRepeat, 0.1f);
    // Spans k to either side, not w, to meet the corner pavements, which begin at k.
    GroundStrip(map, MapMat::Pavement, c + arm.dir * k - side * k, c + arm.dir * k + side * k, 0.0f, -(p - k),
                k_PavementLift, 1.0f, 1.0f / 8.0f);
  }
}

}  // namespace

void BuildRoads(WorldMeshBuilder& road, WorldMeshBuilder& map) {
  // A node without arms has no road reaching it, such as a corner opened into a curve, and gets no
  // paving.
  for (const RoadNode& node : RoadNodes())
    if (node.arms[0] || node.arms[1] || node.arms[2] || node.arms[3]) Junction(road, map, node);
  for (const Road& r : Roads()) PaveRoad(road, map, r);
}
