// The body shell, its glass and the hoods, all cut from the family's lattice so
// their edges meet exactly.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/PaintLayout.h"

namespace {

constexpr float k_CabinFloorLift = 0.16f;  // the cabin floor over the underside

int CellBand(int column) { return column < k_SectionHalf ? column : k_SectionColumns - 1 - column; }

GenVec CellNormal(const SurfaceGrid& grid, int r, int c) {
  const int n = grid.Next(c);
  return Normalized(Cross(grid.At(r + 1, n) - grid.At(r, c), grid.At(r, n) - grid.At(r + 1, c)));
}

// The texture mapping of a body lattice cell by where it lies.
MeshUv BodyCellUv(const CarProfile& profile, const BodyUvFrame& frame, const SurfaceGrid& grid,
                  int r, int c, GenVec p) {
  const int band = CellBand(c);
  if (band < k_FirstSideCell) return BodyDarkUv(frame, p, CellNormal(grid, r, c));
  if (band >= k_FirstTopCell) {
    if (p.x > profile.HoodFront() - 1e-4f && grid.At(r, c).x >= profile.HoodFront() - 1e-4f)
      return BodyCapUv(frame, p, true);
    return BodyTopUv(frame, p);
  }
  return BodySideUv(frame, p, RightSide(c));
}

// Closes an end ring with a fan around its centre pushed a little outward.
void AddEndCap(MeshBuilder& mesh, const SurfaceGrid& grid, int row, bool front, const BodyUvFrame& frame) {
  GenVec centre{};
  for (int c = 0; c < grid.columns; ++c) centre = centre + grid.At(row, c);
  centre = centre * (1.0f / float(grid.columns));
  const GenVec outward{front ? 1.0f : -1.0f, 0.0f, 0.0f};
  const GenVec apex = centre + outward * 0.04f;
  const uint16_t apexVertex = mesh.AddVertex(apex);
  std::vector<uint16_t> ring(grid.columns);
  for (int c = 0; c < grid.columns; ++c) ring[c] = mesh.AddVertex(grid.At(row, c));
  for (int c = 0; c < grid.columns; ++c) {
    const int n = grid.Next(c);
    GenVec a = grid.At(row, c), b = grid.At(row, n);
    uint16_t va = ring[c], vb = ring[n];
    if (Dot(Cross(a - apex, b - apex), outward) < 0.0f) std::swap(a, b), std::swap(va, vb);
    // The rim leans back into the body so the face reads as rounded.
    const GenVec na = Normalized(outward * 2.0f + Normalized(a - centre));
    const GenVec nb = Normalized(outward * 2.0f + Normalized(b - centre));
    mesh.AddTriangle({apexVertex, va, vb}, {outward, na, nb},
                     {BodyCapUv(frame, apex, front), BodyCapUv(frame, a, front), BodyCapUv(frame, b, front)});
  }
}

// A vertical wall inside each wheel arch, so no one looks through the car.
void AddWheelWells(MeshBuilder& mesh, const CarProfile& profile, const BodyUvFrame& frame) {
  const CarWheelPlace& w = profile.Wheels();
  const float axles[2] = {w.frontX, w.rearX};
  const float tracks[2] = {w.frontTrackZ, w.rearTrackZ};
  for (int a = 0; a < 2; ++a)
    for (int side = -1; side <= 1; side += 2) {
      const float z = float(side) * (tracks[a] - 0.3f);
      float centre = 0.0f;
      const float radius = profile.Arch(axles[a], centre);
      constexpr int steps = 8;  // the arch is dark and mostly behind the tyre
      SurfaceGrid grid(steps + 1, 2, false);
      for (int i = 0; i <= steps; ++i) {
        const float x = axles[a] - radius + 2.0f * radius * float(i) / float(steps);
        grid.At(i, 0) = {x, profile.Shape().bottom, z};
        grid.At(i, 1) = {x, std::max(profile.Bottom(x) + 0.02f, profile.Shape().bottom), z};
      }
      // Both faces: from outside it closes the arch, from the cabin the wheel well.
      for (bool inward : {false, true})
        AddGridCells(
            mesh, grid, grid.Normals(), [](int, int) { return true; },
            [&](const GridCorner& k) { return BodyDarkUv(frame, k.position, {0, 0, 1}); }, inward);
    }
}

// Seats, floor and dashboard of a closed or open cabin.
void AddCabin(MeshBuilder& mesh, const CarProfile& profile, const BodyUvFrame& frame) {
  const CarShape& s = profile.Shape();
  const GenVec seat = DriverSeat(profile);
  const float floorY = s.bottom + k_CabinFloorLift;
  const float cabinFront = s.wsBase - 0.1f, cabinRear = std::max(s.rwBase, s.roofRear - 0.6f);
  const float w = s.halfWidth * 0.9f;
  const MeshUv dark0 = BodyDarkUv(frame, {cabinRear, floorY, -w}, {0, 1, 0});
  const MeshUv dark1 = BodyDarkUv(frame, {cabinFront, floorY, w}, {0, 1, 0});
  // The floor stops at the wheel arches: over a wheel the underside rises
  // above it and roofs the well, and a floor there would cut through the tyre.
  std::vector<std::pair<float, float>> floor{{cabinRear, cabinFront}};
  for (float axle : {profile.Wheels().frontX, profile.Wheels().rearX}) {
    float centre = 0.0f;
    const float radius = profile.Arch(axle, centre);
    std::vector<std::pair<float, float>> outside;
    for (const auto& [from, to] : floor) {
      if (from < axle - radius) outside.push_back({from, std::min(to, axle - radius)});
      if (to > axle + radius) outside.push_back({std::max(from, axle + radius), to});
    }
    floor = outside;
  }
  for (const auto& [from, to] : floor) AddBox(mesh, {from, floorY - 0.04f, -w}, {to, floorY, w}, dark0, dark1);
  const float belt = profile.Belt(s.wsBase);
  AddBox(mesh, {s.wsBase - 0.7f, belt - 0.3f, -w}, {s.wsBase - 0.05f, belt + 0.02f, w}, dark0, dark1);
  for (int side = -1; side <= 1; side += 2) {
    const float z = float(side) * std::fabs(seat.z);
    AddBox(mesh, {seat.x - 0.3f, floorY, z - 0.27f}, {seat.x + 0.32f, seat.y, z + 0.27f}, dark0, dark1);
    AddBox(mesh, {seat.x - 0.42f, seat.y, z - 0.25f}, {seat.x - 0.26f, seat.y + 0.72f, z + 0.25f}, dark0,
           dark1);
  }
}

void AddMirrors(MeshBuilder& mesh, const CarProfile& profile, const BodyUvFrame& frame) {
  const CarShape& s = profile.Shape();
  const float x = s.wsBase - 0.22f;
  const float y = profile.Belt(x) + 0.16f;
  const float w = profile.HalfWidth(x) * 0.93f;
  for (int side = -1; side <= 1; side += 2) {
    const float z0 = float(side) * w, z1 = float(side) * (w + 0.34f);
    const GenVec low{x - 0.2f, y - 0.09f, std::min(z0, z1)}, high{x + 0.02f, y + 0.09f, std::max(z0, z1)};
    AddBox(mesh, low, high, BodySideUv(frame, low, side > 0), BodySideUv(frame, high, side > 0));
    const float s0 = float(side) * (w - 0.05f), s1 = float(side) * (w + 0.1f);
    const GenVec stalkLow{x - 0.1f, y - 0.17f, std::min(s0, s1)};
    const GenVec stalkHigh{x - 0.02f, y - 0.08f, std::max(s0, s1)};
    AddBox(mesh, stalkLow, stalkHigh, BodySideUv(frame, stalkLow, side > 0),
           BodySideUv(frame, stalkHigh, side > 0));
  }
}

// The lattice moved inward along its normals: the inside of the cabin walls.
SurfaceGrid InnerLattice(const BodyLattice& lattice, float depth) {
  SurfaceGrid inner = lattice.grid;
  for (size_t i = 0; i < inner.points.size(); ++i)
    inner.points[i] = inner.points[i] - lattice.normals[i] * depth;
  return inner;
}

// Half-section points the cabin lining keeps: the underside's centre and
// edge, the side's widest point, and every point where a window or the roof
// begins (the bands' edges). Between them the section is convex, so the
// lining's chords lie farther in than the points they skip.
constexpr bool k_LiningPoint[] = {true,  false, true, false, false, true, false, false, true,
                                  false, false, true, true,  true,  false, false, true};
static_assert(std::size(k_LiningPoint) == k_SectionHalf + 1);
// How far the lining may leave a skipped row's points along the car.
constexpr float k_LiningBend = 0.03f;

// The inside of the cabin's walls and roof, and the underside where it rises
// over a wheel: the body lattice moved inward, its openings and the cells
// below the cabin floor (which no window shows) left out. Seen dark through
// the glass, it takes only the lattice rows where a window begins or ends
// or the body bends, and the columns above.
void AddCabinLining(MeshBuilder& mesh, const CarProfile& profile, const BodyLattice& lattice,
                    const BodyUvFrame& frame) {
  const CarShape& s = profile.Shape();
  const SurfaceGrid inner = InnerLattice(lattice, 0.04f);
  const float cabinFront = s.wsBase + 0.05f, cabinRear = s.openTop ? s.roofRear - 0.1f : s.rwBase - 0.05f;
  auto wall = [&](int r, int c) {
    const float x = lattice.StationMid(r);
    return x > cabinRear && x < cabinFront && ClassifyBodyCell(profile, lattice, r, c) == BodyCell::Body;
  };
  auto aboveFloor = [&](int r, int c) {
    const int n = inner.Next(c);
    return std::max({inner.At(r, c).y, inner.At(r + 1, c).y, inner.At(r, n).y, inner.At(r + 1, n).y}) >
           s.bottom + k_CabinFloorLift;
  };
  std::vector<int> columns;
  for (int c = 0; c < k_SectionColumns; ++c)
    if (k_LiningPoint[SectionIndex(c)]) columns.push_back(c);
  // A run of cell rows becomes one when every cell in it is what the first
  // row's is, and the rows it skips lie on the straight join of its ends.
  auto oneRun = [&](int a, int b) {
    for (int r = a + 1; r < b; ++r)
      for (int c = 0; c < k_SectionColumns; ++c)
        if (wall(r, c) != wall(a, c)) return false;
    const float span = lattice.stations[b] - lattice.stations[a];
    for (int r = a + 1; r < b; ++r) {
      const float t = (lattice.stations[r] - lattice.stations[a]) / span;
      for (int c : columns) {
        const GenVec chord = inner.At(a, c) + (inner.At(b, c) - inner.At(a, c)) * t;
        const GenVec p = inner.At(r, c);
        if (std::fabs(p.y - chord.y) > k_LiningBend || std::fabs(p.z - chord.z) > k_LiningBend) return false;
      }
    }
    return true;
  };
  std::vector<int> rows{0};
  for (int a = 0; a + 1 < inner.rows;) {
    int b = a + 1;
    while (b + 1 < inner.rows && oneRun(a, b + 1)) ++b;
    rows.push_back(b);
    a = b;
  }
  SurfaceGrid lining(int(rows.size()), int(columns.size()), true);
  std::vector<GenVec> normals(lining.points.size());
  for (int i = 0; i < lining.rows; ++i)
    for (int j = 0; j < lining.columns; ++j) {
      lining.At(i, j) = inner.At(rows[i], columns[j]);
      normals[size_t(i) * lining.columns + j] = lattice.normals[size_t(rows[i]) * inner.columns + columns[j]];
    }
  AddGridCells(
      mesh, lining, normals,
      [&](int i, int j) {
        const int lastColumn = j + 1 < lining.columns ? columns[j + 1] : k_SectionColumns;
        bool above = false;
        for (int r = rows[i]; r < rows[i + 1]; ++r)
          for (int c = columns[j]; c < lastColumn; ++c) {
            if (!wall(r, c)) return false;
            above = above || aboveFloor(r, c);
          }
        return above;
      },
      [&](const GridCorner& k) { return BodyDarkUv(frame, k.position, CellNormal(lining, k.cellRow, k.cellColumn)); },
      true);
}

}  // namespace

GenVec DriverSeat(const CarProfile& profile) {
  const CarShape& s = profile.Shape();
  const float x = s.openTop ? s.wsTop - 0.75f : 0.5f * (s.wsTop + s.roofRear) - 0.1f;
  return {std::min(x, s.wsTop - 0.55f), s.bottom + 0.42f, -0.58f};
}

std::string HoodTextureName(int hood) { return "kovsh" + std::to_string(hood) + ".tga"; }

Ms3dModelOut BuildCarBody(const CarProfile& profile, const BodyLattice& lattice) {
  const BodyUvFrame frame = BodyFrame(profile);
  MeshBuilder mesh;
  mesh.BeginGroup("body", mesh.AddMaterial(BumpMaterial("body", k_BodyTexture, k_BodyNormalMap, 60.0f)));
  const SurfaceGrid& grid = lattice.grid;
  AddGridCells(
      mesh, grid, lattice.normals,
      [&](int r, int c) { return ClassifyBodyCell(profile, lattice, r, c) == BodyCell::Body; },
      [&](const GridCorner& k) { return BodyCellUv(profile, frame, grid, k.cellRow, k.cellColumn, k.position); });
  AddEndCap(mesh, grid, grid.rows - 1, true, frame);
  AddEndCap(mesh, grid, 0, false, frame);
  AddMirrors(mesh, profile, frame);

  mesh.BeginGroup("cabin", 0);
  AddCabinLining(mesh, profile, lattice, frame);
  AddCabin(mesh, profile, frame);
  AddWheelWells(mesh, profile, frame);
  return mesh.Take();
}

Ms3dModelOut BuildCarGlass(const CarProfile& profile, const BodyLattice& lattice) {
  const BodyUvFrame frame = BodyFrame(profile);
  MeshBuilder mesh;
  mesh.BeginGroup("glass", mesh.AddMaterial(BumpMaterial("glass", k_GlassTexture, k_FlatNormalMap, 90.0f)));
  AddGridCells(
      mesh, lattice.grid, lattice.normals,
      [&](int r, int c) { return ClassifyBodyCell(profile, lattice, r, c) == BodyCell::Glass; },
      [&](const GridCorner& k) {
        return BodyCellUv(profile, frame, lattice.grid, k.cellRow, k.cellColumn, k.position);
      });
  return mesh.Take();
}

namespace {

// Raised shapes of the hoods: a dome along the middle, zero at the hood's edges.
float HoodDome(const CarProfile& profile, int hood, GenVec p) {
  static constexpr float k_Dome[k_HoodFiles] = {0.0f, 0.07f, 0.09f, 0.04f, 0.06f, 0.0f};
  const float along = Clamp01((p.x - profile.HoodRear()) / (profile.HoodFront() - profile.HoodRear()));
  const float lengthwise = std::sqrt(std::max(std::sin(std::numbers::pi_v<float> * along), 0.0f)) * (1.0f - 0.5f * along);
  const float across = std::exp(-std::pow(p.z / 0.5f, 4.0f));
  return k_Dome[hood] * lengthwise * across;
}

}  // namespace

Ms3dModelOut BuildHood(const CarProfile& profile, const BodyLattice& lattice, int hood) {
  const BodyUvFrame frame = BodyFrame(profile);
  MeshBuilder mesh;
  mesh.BeginGroup("hood", mesh.AddMaterial(BumpMaterial("hood", HoodTextureName(hood), k_BodyNormalMap, 60.0f)));
  SurfaceGrid grid = lattice.grid;
  for (GenVec& p : grid.points) p.y += HoodDome(profile, hood, p);
  const std::vector<GenVec> normals = grid.Normals();
  AddGridCells(
      mesh, grid, normals,
      [&](int r, int c) { return ClassifyBodyCell(profile, lattice, r, c) == BodyCell::Hood; },
      [&](const GridCorner& k) { return HoodUv(frame, k.position); });

  // Scoops: a block standing on the dome with a dark intake at its front.
  const float length = profile.HoodFront() - profile.HoodRear();
  auto surfaceY = [&](float x) {
    const GenVec p{x, profile.DeckCentre(x), 0.0f};
    return p.y + HoodDome(profile, hood, p);
  };
  const MeshUv intakeLow{10.0f / k_HoodPaintSize, 200.0f / k_HoodPaintSize};
  const MeshUv intakeHigh{80.0f / k_HoodPaintSize, 312.0f / k_HoodPaintSize};
  auto scoop = [&](float x0, float x1, float zc, float halfW, float height) {
    const float yTop = std::max(surfaceY(x0), surfaceY(x1)) + height;
    const float yFoot = std::min(surfaceY(x0), surfaceY(x1)) - 0.03f;
    const GenVec low{x0, yFoot, zc - halfW}, high{x1, yTop, zc + halfW};
    AddBox(mesh, low, high, HoodUv(frame, low), HoodUv(frame, high));
    AddBox(mesh, {x1, yTop - height * 0.85f, zc - halfW * 0.85f}, {x1 + 0.015f, yTop - 0.02f, zc + halfW * 0.85f},
           intakeLow, intakeHigh);
  };
  const float x0 = profile.HoodRear();
  if (hood == 2) scoop(x0 + 0.35f * length, x0 + 0.6f * length, 0.0f, 0.32f, 0.09f);
  if (hood == 4) scoop(x0 + 0.2f * length, x0 + 0.45f * length, 0.0f, 0.38f, 0.2f);
  if (hood == 5)
    for (float z : {-0.55f, 0.55f}) scoop(x0 + 0.3f * length, x0 + 0.5f * length, z, 0.16f, 0.05f);
  return mesh.Take();
}
