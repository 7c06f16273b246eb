#include "tools/gen/cars/CarShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/CarWheelGeometry.h"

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

constexpr float k_FillStationSpacing = 0.5f;

constexpr float k_DeckCrown = 0.06f;
constexpr float k_RoofCrown = 0.05f;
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

float CarProfile::EndRounding(float x, float& endT) const {
  const CarShape& s = shape_;
  if (x > s.front - s.noseRound) {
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
  float w = s.halfWidth * (1.0f - 0.05f * std::pow(along, 4.0f)) * (1.0f - 0.08f * round);
  for (float axle : {wheels_.frontX, wheels_.rearX}) {
    const float d = (x - axle) / 0.75f;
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
    const float hub = centre == wheels_.frontX ? wheels_.frontHubY : wheels_.rearHubY;
    const float d = x - centre;
    y = std::max(y, hub + std::sqrt(radius * radius - d * d));
  }
  return y;
}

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
  constexpr float none = -1.0e9f;
  if (x > s.wsBase) return none;
  if (x >= s.wsTop) {
    const float t = (s.wsBase - x) / (s.wsBase - s.wsTop);
    const float foot = DeckCentre(s.wsBase);
    return foot + (s.roof - foot) * t * (1.35f - 0.35f * t);
  }
  if (s.openTop) return x >= s.wsTop - 0.07f ? s.roof - 0.02f : none;
  if (x >= s.roofRear)
    return s.roof + 0.03f * std::sin(std::numbers::pi_v<float> * (x - s.roofRear) / (s.wsTop - s.roofRear));
  if (x >= s.rwBase) {
    const float t = (s.roofRear - x) / (s.roofRear - s.rwBase);
    const float foot = DeckCentre(s.rwBase);
    return s.roof - (s.roof - foot) * t * (0.5f + 0.5f * t);
  }
  return none;
}

float CarProfile::TopCentre(float x) const { return std::max(DeckCentre(x), CabinTop(x)); }

std::array<GenVec, k_SectionHalf + 1> CarProfile::Section(float x) const {
  const CarShape& s = shape_;
  const float w = HalfWidth(x), yb = Bottom(x), belt = Belt(x), deck = DeckCentre(x);
  const float cabin = CabinTop(x);
  const bool glasshouse = cabin > deck + 1e-4f;
  const float top = glasshouse ? cabin : deck;
  const float k = glasshouse ? Clamp01((cabin - deck) / std::max(s.roof - deck, 0.05f)) : 0.0f;
  const float zBelt = 0.93f * w;
  const float zEdge = LerpF(zBelt, s.roofHalfWidth, k);
  const float yEdge = LerpF(belt, top - k_RoofCrown, k);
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
    p[13 + i] = {x, top - crown * topSteps[i] * topSteps[i], z};
  }
  p[16] = {x, top, 0.0f};
  return p;
}

BodyLattice CarProfile::Lattice() const {
  const CarShape& s = shape_;
  std::vector<float> keys = {s.rear, s.front, s.wsBase, s.wsTop, s.roofRear, s.rwBase,
                             HoodFront(), HoodRear(), s.wsTop - 0.07f, s.sideGlassRear,
                             s.bPillar - 0.07f, s.bPillar + 0.07f};
  for (int i = 1; i <= 3; ++i) {
    const float t = float(i) / 4.0f;
    keys.push_back(s.front - s.noseRound * (1.0f - std::sqrt(1.0f - t * t)));
    keys.push_back(s.rear + s.tailRound * (1.0f - std::sqrt(1.0f - t * t)));
  }
  const float axles[2] = {wheels_.frontX, wheels_.rearX};
  const float radii[2] = {wheels_.frontRadius + k_ArchClearance, wheels_.rearRadius + k_ArchClearance};
  for (int a = 0; a < 2; ++a)
    for (float f : {-0.999f, -0.9f, -0.5f, 0.0f, 0.5f, 0.9f, 0.999f})
      keys.push_back(axles[a] + f * radii[a]);
  std::vector<float> stations;
  for (float k : keys)
    if (k >= s.rear && k <= s.front) stations.push_back(k);
  // Between the bends (nose, tail, arches, glass lines) the body runs nearly
  // straight: a few fill stations keep its long curves.
  for (float x = s.rear; x < s.front; x += k_FillStationSpacing) stations.push_back(x);
  std::sort(stations.begin(), stations.end());
  // Fill stations too close to a kept one are dropped; the key ones came first in
  // value order, so a near pair keeps the lower one.
  std::vector<float> kept;
  for (float x : stations) {
    const bool key = std::find(keys.begin(), keys.end(), x) != keys.end();
    if (!kept.empty() && x - kept.back() < (key ? 0.004f : 0.05f)) {
      if (key) kept.back() = x;
      continue;
    }
    kept.push_back(x);
  }
  BodyLattice lattice;
  lattice.stations = kept;
  lattice.grid = SurfaceGrid(int(kept.size()), k_SectionColumns, true);
  for (int r = 0; r < lattice.grid.rows; ++r) {
    const auto half = Section(kept[r]);
    for (int c = 0; c < k_SectionColumns; ++c) {
      const GenVec p = half[SectionIndex(c)];
      lattice.grid.At(r, c) = RightSide(c) || c == k_SectionHalf ? p : MirrorZ(p);
    }
  }
  lattice.normals = lattice.grid.Normals();
  return lattice;
}

BodyCell ClassifyBodyCell(const CarProfile& profile, const BodyLattice& lattice, int row, int column) {
  const CarShape& s = profile.Shape();
  const int band = column < k_SectionHalf ? column : k_SectionColumns - 1 - column;
  const float x = lattice.StationMid(row);
  const bool top = band >= k_FirstTopCell + 1;
  if (band >= k_FirstTopCell && x > profile.HoodRear() && x < profile.HoodFront()) return BodyCell::Hood;
  if (top && x > s.wsTop + 0.03f && x < s.wsBase) return BodyCell::Glass;
  if (s.openTop) return top && x > s.roofRear && x < s.wsTop - 0.07f ? BodyCell::Open : BodyCell::Body;
  if (top && x > s.rwBase && x < s.roofRear - 0.03f) return BodyCell::Glass;
  if (band >= k_FirstGlasshouseCell && band < k_FirstGlasshouseCell + 3 && x > s.sideGlassRear &&
      x < s.wsBase && std::fabs(x - s.bPillar) > 0.07f)
    return BodyCell::Glass;
  return BodyCell::Body;
}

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
    if (std::fabs(a) < 1e-9f) continue;
    const float f = 1.0f / a;
    const GenVec sv = origin - p[0];
    const float u = f * Dot(sv, h);
    if (u < 0.0f || u > 1.0f) continue;
    const GenVec q = Cross(sv, e1);
    const float v = f * Dot(direction, q);
    if (v < 0.0f || u + v > 1.0f) continue;
    const float distance = f * Dot(e2, q);
    if (distance > 1e-5f && distance < best) best = distance;
  }
  if (best >= 1e30f) return false;
  hit = origin + direction * best;
  return true;
}
