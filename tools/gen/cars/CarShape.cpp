/*
 * Turns one row of numbers per car family into a closed body surface, with x running from rear to
 * front, y up and z out to the side. Small height and width functions of x feed Section, which
 * builds half a cross-section; Lattice picks the x stations, mirrors each half section and
 * computes the normals. ClassifyBodyCell then labels the lattice cells by position, using the same
 * shape numbers that placed the stations, so borders between paint, glass and hood fall on or near
 * rows. RayHitModel works on a finished model instead and finds where a ray first meets it.
 */
#include "tools/gen/cars/CarShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/CarWheelGeometry.h"

// The x values must keep the order front > wsBase > wsTop > roofRear >= rwBase > rear, because
// Belt and CabinTop divide by the gaps between them. Only the open car has roofRear equal to
// rwBase, and CabinTop returns before it would divide by that gap. A bPillar of -10 lies off the
// body and means no pillar; a sideGlassRear of 10 likewise leaves no side glass.
const std::array<CarShape, k_CarShapeFamilies> k_CarShapes{{
    // style, open, front, rear, halfW, bottom, noseTop, cowl, beltRear, deckTail,
    // wsBase, wsTop, roofRear, rwBase, roof, roofHalfW, bPillar, sideGlassRear, flare, noseR, tailR
    {"coupe", false, 3.80f, -3.55f, 1.58f, -0.62f, 0.10f, 0.40f, 0.46f, 0.44f,
     1.10f, -0.05f, -1.20f, -2.55f, 1.08f, 1.10f, -10.0f, -1.45f, 0.02f, 0.34f, 0.30f},
    {"saloon", false, 3.70f, -3.65f, 1.56f, -0.60f, 0.14f, 0.44f, 0.50f, 0.50f,
     1.20f, 0.15f, -1.15f, -2.15f, 1.32f, 1.16f, -0.42f, -1.55f, 0.0f, 0.32f, 0.26f},
    {"muscle", false, 4.05f, -3.70f, 1.66f, -0.60f, 0.30f, 0.46f, 0.50f, 0.50f,
     0.95f, -0.20f, -1.30f, -2.75f, 1.08f, 1.12f, -10.0f, -1.35f, 0.06f, 0.20f, 0.18f},
    {"hatchback", false, 3.45f, -3.35f, 1.56f, -0.58f, 0.16f, 0.42f, 0.50f, 0.46f,
     1.40f, 0.30f, -2.55f, -3.18f, 1.40f, 1.20f, -0.55f, -2.35f, 0.03f, 0.36f, 0.18f},
    {"roadster", true, 3.70f, -3.45f, 1.55f, -0.62f, 0.08f, 0.36f, 0.40f, 0.40f,
     0.80f, 0.15f, -1.25f, -1.25f, 0.95f, 1.15f, -10.0f, 10.0f, 0.04f, 0.40f, 0.30f},
    {"gt", false, 3.65f, -3.95f, 1.62f, -0.64f, 0.02f, 0.34f, 0.42f, 0.42f,
     0.70f, -0.55f, -1.50f, -3.00f, 0.92f, 1.04f, -10.0f, -1.75f, 0.07f, 0.45f, 0.22f},
}};

namespace {

// Stations are added between two others while the section half-way between
// them lies farther than this from the straight line joining theirs, down to
// the shortest span.
constexpr float k_BendTolerance = 0.05f;
// A span is halved only if it is at least twice this long, so halving never makes a piece shorter
// than 0.12. Key stations can still lie closer together.
constexpr float k_ShortestSpan = 0.12f;
constexpr float k_KeyMerge = 0.004f;
constexpr float k_SmallRounding = 0.25f;

constexpr float k_DeckCrown = 0.06f;
constexpr float k_RoofCrown = 0.05f;
// Added to the tyre radius for the wheel opening. Arch and Lattice both use it and must agree, or
// the stations miss the edges of the opening.
constexpr float k_ArchClearance = 0.15f;

}  // namespace

CarWheelPlace CarWheels(int family) {
  const float* g = k_BodyWheelGeometry[family];
  const float shift = k_CarBodyShiftX[family];
  CarWheelPlace w;
  w.frontX = g[0] / 1.67f * 0.77f - shift;
  w.rearX = -g[1] / 1.67f * 0.77f - shift;
  w.frontHubY = k_CarHubHeight + (g[4] - 1.0f) * 0.5f;
  w.rearHubY = k_CarHubHeight + (g[5] - 1.0f) * 0.5f;
  w.frontRadius = k_TyreRadius * g[4];
  w.rearRadius = k_TyreRadius * g[5];
  w.frontTrackZ = 1.09f + g[2];
  w.rearTrackZ = 1.09f + g[3];
  return w;
}

CarProfile::CarProfile(int family)
    : family_(family), shape_(k_CarShapes[family]), wheels_(CarWheels(family)) {}

// Follows a quarter circle: 0 where the rounding starts, 1 at the tip. endT is positive on the
// nose, negative on the tail and 0 between, so callers can tell the ends apart. For the coupe, x =
// 3.664 is 0.6 of the way through the nose rounding and gives 1 - sqrt(1 - 0.36) = 0.2.
float CarProfile::EndRounding(float x, float& endT) const {
  const CarShape& s = shape_;
  if (x > s.front - s.noseRound) {
    // The clamp keeps the square root real for an x beyond the tip.
    endT = Clamp01((x - (s.front - s.noseRound)) / s.noseRound);
    return 1.0f - std::sqrt(1.0f - endT * endT);
  }
  if (x < s.rear + s.tailRound) {
    endT = -Clamp01(((s.rear + s.tailRound) - x) / s.tailRound);
    return 1.0f - std::sqrt(1.0f - endT * endT);
  }
  endT = 0.0f;
  return 0.0f;
}

// Returns the opening's radius, or 0 away from both wheels; centreX is written only when a wheel
// is found. The comparison is strict, so a point exactly on the edge counts as outside.
float CarProfile::Arch(float x, float& centreX) const {
  const float centres[2] = {wheels_.frontX, wheels_.rearX};
  const float radii[2] = {wheels_.frontRadius + k_ArchClearance, wheels_.rearRadius + k_ArchClearance};
  for (int axle = 0; axle < 2; ++axle)
    if (std::fabs(x - centres[axle]) < radii[axle]) {
      centreX = centres[axle];
      return radii[axle];
    }
  return 0.0f;
}

float CarProfile::HalfWidth(float x) const {
  const CarShape& s = shape_;
  const float mid = 0.5f * (s.front + s.rear), half = 0.5f * (s.front - s.rear);
  const float along = (x - mid) / half;
  float endT;
  const float round = EndRounding(x, endT);
  // The fourth power keeps the sides almost parallel along the middle: halfway to an end the width
  // drops by about 0.3%, at the end by 5%, before the rounding takes its share.
  float w = s.halfWidth * (1.0f - 0.05f * std::pow(along, 4.0f)) * (1.0f - 0.08f * round);
  for (float axle : {wheels_.frontX, wheels_.rearX}) {
    const float d = (x - axle) / 0.75f;
    // A bell curve around each axle, full at the hub and down to 37% of the flare 0.75 away from
    // it.
    w += s.flare * std::exp(-d * d);
  }
  return w;
}

float CarProfile::Bottom(float x) const {
  const CarShape& s = shape_;
  float endT;
  const float round = EndRounding(x, endT);
  float y = s.bottom + (endT > 0.0f ? 0.16f : 0.12f) * round;
  float centre = 0.0f;
  const float radius = Arch(x, centre);
  if (radius > 0.0f) {
    // Exact comparison works here because Arch hands back an unchanged copy of the axle position.
    const float hub = centre == wheels_.frontX ? wheels_.frontHubY : wheels_.rearHubY;
    const float d = x - centre;
    // The upper half of the wheel circle cuts into the underside. At its edge the circle is at hub
    // height, so the opening starts with a steep step, not a gradual rise.
    y = std::max(y, hub + std::sqrt(radius * radius - d * d));
  }
  return y;
}

// The three stretches share their end values, cowl at wsBase and beltRear at rwBase, so the line
// has no jumps. The rounding then pulls the ends down, by 0.42 * 0.34 = 0.14 at the tip of the
// coupe's nose.
float CarProfile::Belt(float x) const {
  const CarShape& s = shape_;
  float y;
  if (x >= s.wsBase) {
    const float t = (x - s.wsBase) / (s.front - s.wsBase);
    y = s.cowl + (s.noseTop - s.cowl) * std::pow(t, 1.6f);
  } else if (x >= s.rwBase) {
    y = LerpF(s.beltRear, s.cowl, (x - s.rwBase) / (s.wsBase - s.rwBase));
  } else {
    y = LerpF(s.deckTail, s.beltRear, (x - s.rear) / (s.rwBase - s.rear));
  }
  float endT;
  const float round = EndRounding(x, endT);
  return y - (endT > 0.0f ? 0.42f * s.noseRound : 0.6f * s.tailRound) * round;
}

float CarProfile::DeckCentre(float x) const { return Belt(x) + k_DeckCrown; }

float CarProfile::CabinTop(float x) const {
  const CarShape& s = shape_;
  // Low enough that TopCentre's maximum picks the deck, and Section sees no glasshouse.
  constexpr float none = -1.0e9f;
  if (x > s.wsBase) return none;
  if (x >= s.wsTop) {
    const float t = (s.wsBase - x) / (s.wsBase - s.wsTop);
    const float foot = DeckCentre(s.wsBase);
    // Starts at the deck and reaches the roof exactly, bowing above the straight line between:
    // halfway along, the screen has climbed 59% of the height.
    return foot + (s.roof - foot) * t * (1.35f - 0.35f * t);
  }
  // An open car keeps only a strip 0.07 long behind the screen top, as the screen's upper frame;
  // behind it there is no cabin.
  if (s.openTop) return x >= s.wsTop - 0.07f ? s.roof - 0.02f : none;
  // The sine is zero at both ends of the roof, so the extra 0.03 in the middle leaves the joins to
  // the screens level.
  if (x >= s.roofRear)
    return s.roof + 0.03f * std::sin(std::numbers::pi_v<float> * (x - s.roofRear) / (s.wsTop - s.roofRear));
  if (x >= s.rwBase) {
    const float t = (s.roofRear - x) / (s.roofRear - s.rwBase);
    const float foot = DeckCentre(s.rwBase);
    // Halfway down the rear screen only 37.5% of the drop is used, so the glass bulges above the
    // straight line yet still lands on the deck at rwBase.
    return s.roof - (s.roof - foot) * t * (0.5f + 0.5f * t);
  }
  return none;
}

float CarProfile::TopCentre(float x) const { return std::max(DeckCentre(x), CabinTop(x)); }

// Runs from the bottom centre, up the side, to the top centre, with the same number of points at
// every x so that neighbouring sections join point to point.
std::array<GenVec, k_SectionHalf + 1> CarProfile::Section(float x) const {
  const CarShape& s = shape_;
  const float w = HalfWidth(x), yb = Bottom(x), belt = Belt(x), deck = DeckCentre(x);
  const float cabin = CabinTop(x);
  const bool glasshouse = cabin > deck + 1e-4f;
  const float top = glasshouse ? cabin : deck;
  // k is 0 at deck height and 1 at full roof height. At 0 the cabin edge coincides with the belt
  // and points 9 to 12 all fall on point 8; the cells between them have no area, and the mesh
  // builder leaves such triangles out.
  const float k = glasshouse ? Clamp01((cabin - deck) / std::max(s.roof - deck, 0.05f)) : 0.0f;
  const float zBelt = 0.93f * w;
  const float zEdge = LerpF(zBelt, s.roofHalfWidth, k);
  const float yEdge = LerpF(belt, top - k_RoofCrown, k);
  // The floor keeps points 3 to 6 rising from the bottom where a wheel arch lifts it close to the
  // belt.
  const float span = std::max(belt - 0.07f - yb, 0.02f);

  std::array<GenVec, k_SectionHalf + 1> p;
  p[0] = {x, yb, 0.0f};
  p[1] = {x, yb, 0.55f * w};
  p[2] = {x, yb + 0.01f, 0.88f * w};
  p[3] = {x, yb + 0.07f * span, 0.965f * w};
  p[4] = {x, yb + 0.28f * span, 0.995f * w};
  p[5] = {x, yb + 0.58f * span, 1.0f * w};
  p[6] = {x, yb + 0.86f * span, 0.993f * w};
  p[7] = {x, belt - 0.025f, 0.972f * w};
  p[8] = {x, belt, zBelt};
  const float glassSteps[3] = {0.2f, 0.58f, 0.9f};
  for (int i = 0; i < 3; ++i) {
    const float f = glassSteps[i];
    p[9 + i] = {x, LerpF(belt, yEdge, f),
                LerpF(zBelt, zEdge, f) + 0.05f * k * std::sin(std::numbers::pi_v<float> * f)};
  }
  p[12] = {x, yEdge, zEdge};
  const float crown = top - yEdge;
  const float topSteps[3] = {0.86f, 0.58f, 0.29f};
  for (int i = 0; i < 3; ++i) {
    const float z = zEdge * topSteps[i];
    // A parabola across the top: the full crown is lost at the edge and none at the centre, so at
    // 0.58 of the half width the surface is 34% of the crown below the top.
    p[13 + i] = {x, top - crown * topSteps[i] * topSteps[i], z};
  }
  p[16] = {x, top, 0.0f};
  return p;
}

// Appends the stations after a up to and including b, in rising order. Leaving out a lets
// consecutive spans be chained without duplicates, but the caller must have stored the first
// station itself.
void CarProfile::AddBendStations(float a, float b, std::vector<float>& stations) const {
  const float mid = 0.5f * (a + b);
  if (b - a >= 2.0f * k_ShortestSpan) {
    const auto sa = Section(a), sb = Section(b), sm = Section(mid);
    float off = 0.0f;
    for (int i = 0; i <= k_SectionHalf; ++i) {
      const GenVec chord = (sa[i] + sb[i]) * 0.5f;
      off = std::max({off, std::fabs(sm[i].y - chord.y), std::fabs(sm[i].z - chord.z)});
    }
    if (off > k_BendTolerance) {
      AddBendStations(a, mid, stations);
      AddBendStations(mid, b, stations);
      return;
    }
  }
  stations.push_back(b);
}

BodyLattice CarProfile::Lattice() const {
  const CarShape& s = shape_;
  std::vector<float> keys = {s.rear,       s.front,    s.wsBase,          s.wsTop,          s.roofRear, s.rwBase,
                             HoodFront(),  HoodRear(), s.sideGlassRear,   s.bPillar - 0.07f, s.bPillar + 0.07f};
  if (s.openTop) keys.push_back(s.wsTop - 0.07f);  // where an open cockpit begins
  // Stations across the rounded nose and tail: two across a full rounding,
  // one across a small one.
  for (float round : {s.noseRound, -s.tailRound}) {
    const int count = std::fabs(round) < k_SmallRounding ? 1 : 2;
    for (int i = 1; i <= count; ++i) {
      const float t = float(i) / float(count + 1);
      // Equal steps of t crowd the stations towards the tip, where the outline turns fastest. The
      // coupe's nose, with t = 1/3 and 2/3, gets about 3.78 and 3.71. The negative sign on the
      // tail's rounding moves its stations forward from the rear.
      keys.push_back((round > 0 ? s.front : s.rear) - round * (1.0f - std::sqrt(1.0f - t * t)));
    }
  }
  const float axles[2] = {wheels_.frontX, wheels_.rearX};
  const float radii[2] = {wheels_.frontRadius + k_ArchClearance, wheels_.rearRadius + k_ArchClearance};
  for (int a = 0; a < 2; ++a)
    for (float f : {-0.999f, -0.8f, 0.0f, 0.8f, 0.999f})
      keys.push_back(axles[a] + f * radii[a]);
  // Merging compares a key only with the last one kept, so the keys have to be sorted first.
  std::sort(keys.begin(), keys.end());
  std::vector<float> kept;
  for (float k : keys) {
    // Also drops the off-body values that stand for a missing pillar or side glass.
    if (k < s.rear || k > s.front) continue;
    // Of a near pair of key stations the higher one stays.
    if (!kept.empty() && k - kept.back() < k_KeyMerge) {
      kept.back() = k;
      continue;
    }
    kept.push_back(k);
  }
  // Between the key stations the body runs nearly straight: stations are
  // added only where the section between two neighbours bends away from
  // their straight join.
  std::vector<float> stations{kept.front()};
  for (size_t i = 0; i + 1 < kept.size(); ++i) AddBendStations(kept[i], kept[i + 1], stations);
  kept = stations;
  BodyLattice lattice;
  lattice.stations = kept;
  lattice.grid = SurfaceGrid(int(kept.size()), k_SectionColumns, true);
  for (int r = 0; r < lattice.grid.rows; ++r) {
    const auto half = Section(kept[r]);
    for (int c = 0; c < k_SectionColumns; ++c) {
      const GenVec p = half[SectionIndex(c)];
      // Only one half is computed and the other is its mirror image, so the two sides match
      // exactly.
      lattice.grid.At(r, c) = RightSide(c) || c == k_SectionHalf ? p : MirrorZ(p);
    }
  }
  lattice.normals = lattice.grid.Normals();
  return lattice;
}

// The order of the tests matters: hood comes first, and an open car returns before the rear screen
// and side glass are considered. A cell is judged by the x of its middle.
BodyCell ClassifyBodyCell(const CarProfile& profile, const BodyLattice& lattice, int row, int column) {
  const CarShape& s = profile.Shape();
  // Folds the far side onto the near one, so column 0 and the last column share band 0.
  const int band = column < k_SectionHalf ? column : k_SectionColumns - 1 - column;
  const float x = lattice.StationMid(row);
  // Screens start one cell further in than the hood does, which leaves a painted strip along their
  // side edges.
  const bool top = band >= k_FirstTopCell + 1;
  if (band >= k_FirstTopCell && x > profile.HoodRear() && x < profile.HoodFront()) return BodyCell::Hood;
  if (top && x > s.wsTop + 0.03f && x < s.wsBase) return BodyCell::Glass;
  if (s.openTop) return top && x > s.roofRear && x < s.wsTop - 0.07f ? BodyCell::Open : BodyCell::Body;
  if (top && x > s.rwBase && x < s.roofRear - 0.03f) return BodyCell::Glass;
  // The 0.07 equals the offset of the pillar's key stations in Lattice, so the painted pillar
  // begins and ends on lattice rows.
  if (band >= k_FirstGlasshouseCell && band < k_FirstGlasshouseCell + 3 && x > s.sideGlassRear &&
      x < s.wsBase && std::fabs(x - s.bPillar) > 0.07f)
    return BodyCell::Glass;
  return BodyCell::Body;
}

// Tests every triangle from either side, so winding doesn't matter, and keeps the nearest hit. hit
// is left untouched when nothing is struck, which OnBody relies on to choose its fallback point.
bool RayHitModel(const Ms3dModelOut& model, GenVec origin, GenVec direction, GenVec& hit) {
  float best = 1e30f;
  for (const Ms3dTriangleOut& t : model.triangles) {
    GenVec p[3];
    for (int k = 0; k < 3; ++k) {
      const auto& v = model.vertices[t.vertexIndices[k]].position;
      p[k] = {v[0], v[1], v[2]};
    }
    const GenVec e1 = p[1] - p[0], e2 = p[2] - p[0];
    const GenVec h = Cross(direction, e2);
    const float a = Dot(e1, h);
    // The ray runs parallel to the triangle, or the triangle has no area; dividing by a would blow
    // up.
    if (std::fabs(a) < 1e-9f) continue;
    const float f = 1.0f / a;
    const GenVec sv = origin - p[0];
    const float u = f * Dot(sv, h);
    if (u < 0.0f || u > 1.0f) continue;
    const GenVec q = Cross(sv, e1);
    const float v = f * Dot(direction, q);
    if (v < 0.0f || u + v > 1.0f) continue;
    const float distance = f * Dot(e2, q);
    // Distance counts in lengths of direction, which need not be a unit vector. Hits behind the
    // origin or practically on it are ignored.
    if (distance > 1e-5f && distance < best) best = distance;
  }
  if (best >= 1e30f) return false;
  hit = origin + direction * best;
  return true;
}
