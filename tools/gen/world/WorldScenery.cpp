#include "tools/gen/world/WorldScenery.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/gen/world/WorldGround.h"
#include "tools/gen/world/WorldPlan.h"
#include "tools/gen/world/WorldProps.h"
#include "tools/gen/world/RoadNetwork.h"
#include "tools/gen/world/WorldTextures.h"

namespace {

// Fences stand this far inside a lot's edge (the pavement's back), clear of
// the cars that run wide over the pavement out of a corner, and leave the
// lot's corners open by k_FenceCornerGap, where the cars cut across.
constexpr float k_LotInset = 16.0f;
constexpr float k_FenceCornerGap = 16.0f;
constexpr float k_FenceHeight = 2.4f;
// What stands in a lot keeps this far behind a pavement's edge, out of reach
// of the cars that run wide over the pavements.
constexpr float k_StreetMargin = 15.0f;
constexpr float k_HallYard = 16.0f;     // halls stand this far inside the lot, leaving yards round them
// A hall's blank wall on the lot's -x or -z street stands just behind the
// fence, 28.5 off the street's centre line. Halls are high-bay sheds, so in
// the sun from +x+z, which throws a shadow 0.83 of the height along each of
// -x and -z, that wall's shadow falls over the pavement and the near lane.
constexpr float k_HallStreetFront = k_LotInset + 0.5f;
constexpr float k_HallHeightLow = 30.0f, k_HallHeightHigh = 38.0f;

// True when the footprint keeps off the streets: link roads and chicanes cut
// through some lots.
bool Clear(const Footprint& f) { return ClearOfRoads(f.minX, f.minZ, f.maxX, f.maxZ, k_StreetMargin); }
bool Clear(GenVec centre, float half) { return Clear({centre.x - half, centre.z - half, centre.x + half, centre.z + half}); }

// Calls draw(from, to) for each run of the axis-aligned line a -> b that keeps
// off the streets, in pieces of about 6.
template <typename Draw>
void AlongClear(GenVec a, GenVec b, Draw draw) {
  const float length = Length(b - a);
  const int pieces = std::max(1, static_cast<int>(length / 6));
  int runStart = -1;
  for (int k = 0; k <= pieces; ++k) {
    bool clear = false;
    if (k < pieces) {
      GenVec p = Lerp(a, b, static_cast<float>(k) / pieces), q = Lerp(a, b, static_cast<float>(k + 1) / pieces);
      clear = Clear({std::min(p.x, q.x), std::min(p.z, q.z), std::max(p.x, q.x), std::max(p.z, q.z)});
    }
    if (clear && runStart < 0) runStart = k;
    if (!clear && runStart >= 0) {
      draw(Lerp(a, b, static_cast<float>(runStart) / pieces), Lerp(a, b, static_cast<float>(k) / pieces));
      runStart = -1;
    }
  }
}

Footprint Inner(const Lot& lot, float inset) {
  return {lot.minX + inset, lot.minZ + inset, lot.maxX - inset, lot.maxZ - inset};
}

// Centres of an even grid over the footprint, about `pitchX` by `pitchZ` apart.
std::vector<GenVec> GridSpots(const Footprint& f, float pitchX, float pitchZ) {
  float width = f.maxX - f.minX, depth = f.maxZ - f.minZ;
  int nx = std::max(1, static_cast<int>(width / pitchX)), nz = std::max(1, static_cast<int>(depth / pitchZ));
  std::vector<GenVec> spots;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j)
      spots.push_back({f.minX + (i + 0.5f) * width / nx, 0, f.minZ + (j + 0.5f) * depth / nz});
  return spots;
}

// The side of the lot that faces the most important road: the one toward the
// site's centre.
int DoorSideOf(const Lot& lot) {
  float cx = 0.5f * (lot.minX + lot.maxX), cz = 0.5f * (lot.minZ + lot.maxZ);
  if (std::fabs(cx - 80) > std::fabs(cz - 60)) return cx > 80 ? 0 : 1;
  return cz > 60 ? 2 : 3;
}

void Fence(const WorldLayers& w, const Footprint& f, WorldRandom& random) {
  GenVec p[4] = {{f.minX, 0, f.minZ}, {f.minX, 0, f.maxZ}, {f.maxX, 0, f.maxZ}, {f.maxX, 0, f.minZ}};
  int gateSide = random.Below(4);
  auto fence = [&](GenVec a, GenVec b) {
    AlongClear(a, b, [&](GenVec from, GenVec to) {
      StandingStrip(w.seeThrough, SeeMat::Fence, from, to, 0.0f, 0.0f, k_FenceHeight, 1.0f / 3.0f, 1.0f);
      StandingStrip(w.solid, CollisionGroup::Solid, from, to, 0.0f, -0.3f, k_FenceHeight + 0.3f, 0.0f, 0.0f);
    });
  };
  for (int i = 0; i < 4; ++i) {
    GenVec a = p[i], b = p[(i + 1) % 4];
    const GenVec along = Normalized(b - a);
    const float length = Length(b - a);
    if (length < 2 * k_FenceCornerGap + 24.0f) continue;  // too short to fence with a gate and open corners
    a = a + along * k_FenceCornerGap;
    b = b - along * k_FenceCornerGap;
    if (i == gateSide) {
      // A gate gap of 12 in the middle, with a concrete post either side.
      GenVec m = (a + b) * 0.5f, d = Normalized(b - a);
      fence(a, m - d * 6);
      fence(m + d * 6, b);
      for (float s : {-6.0f, 6.0f})
        if (Clear(m + d * s, 0.3f)) GroundBox(w.map, &w.solid, MapMat::ConcreteWall, m + d * s, 0.6f, 2.8f, 0.6f, 0, 0.5f);
    } else {
      fence(a, b);
    }
  }
}

void Weeds(const WorldLayers& w, GenVec foot, float size, float turn) {
  if (Clear(foot, size * 0.7f)) CrossedQuads(w.nearSee, SeeMat::Weeds, foot, size, size * 1.4f, turn);
}

void WarehouseLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  Footprint in = Inner(lot, k_HallYard);
  int doorSide = DoorSideOf(lot);
  // The doors keep their yard; the fronts without doors come up to the street.
  if (doorSide != 0) in.minX = lot.minX + k_HallStreetFront;
  if (doorSide != 2) in.minZ = lot.minZ + k_HallStreetFront;
  float width = in.maxX - in.minX, depth = in.maxZ - in.minZ;
  bool splitX = width > depth;
  int halls = (std::max(width, depth) > 250) ? 3 : 2;
  for (int k = 0; k < halls; ++k) {
    Footprint hall = in;
    float gap = 18.0f;
    if (splitX) {
      float step = (width + gap) / halls;
      hall.minX = in.minX + k * step;
      hall.maxX = hall.minX + step - gap;
      hall.minZ += random.Range(0, 25);
    } else {
      float step = (depth + gap) / halls;
      hall.minZ = in.minZ + k * step;
      hall.maxZ = hall.minZ + step - gap;
      hall.maxX -= random.Range(0, 25);
    }
    int material = random.Below(3) == 0 ? MapMat::Brick : MapMat::Cladding;
    const float height = random.Range(k_HallHeightLow, k_HallHeightHigh);
    const int doors = 2 + random.Below(3);
    if (!Clear(hall)) continue;  // a yard where a street runs through the lot
    Warehouse(w.map, &w.solid, hall, height, material, doorSide, doors);
    // A two-storey office at one end of the hall.
    Footprint office = splitX ? Footprint{hall.minX + 4, hall.minZ - 9, hall.minX + 24, hall.minZ}
                              : Footprint{hall.maxX, hall.minZ + 4, hall.maxX + 9, hall.minZ + 24};
    if (Clear(office)) Warehouse(w.map, &w.solid, office, 7, MapMat::Windows, doorSide, 1);
    // Pallets and crates by the doors: near detail a car drives over, never caught on one.
    for (int p = 0; p < 6; ++p) {
      GenVec at{random.Range(hall.minX, hall.maxX), 0, 0};
      at.z = doorSide == 2 ? hall.minZ - random.Range(3, 8) : hall.maxZ + random.Range(3, 8);
      if (doorSide < 2) {
        at = {doorSide == 0 ? hall.minX - random.Range(3, 8) : hall.maxX + random.Range(3, 8), 0,
              random.Range(hall.minZ, hall.maxZ)};
      }
      const float height = 0.3f + 0.45f * random.Below(4), turn = random.Range(0, 0.3f);
      if (Clear(at, 1)) GroundBox(w.nearMap, nullptr, MapMat::Wood, at, 1.2f, height, 1.0f, turn, 0.8f);
    }
  }
  Fence(w, Inner(lot, k_LotInset), random);
}

void ContainerLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  Footprint in = Inner(lot, 18);
  bool alongX = (in.maxX - in.minX) > (in.maxZ - in.minZ);
  float rowsSpan = alongX ? in.maxZ - in.minZ : in.maxX - in.minX;
  float runSpan = alongX ? in.maxX - in.minX : in.maxZ - in.minZ;
  int rows = static_cast<int>(rowsSpan / 16.0f);
  int perRow = static_cast<int>(runSpan / 13.5f);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < perRow; ++c) {
      if (random.Below(3) == 0) continue;  // gaps in the stacks
      float run = (alongX ? in.minX : in.minZ) + 6.75f + c * 13.5f;
      float across = (alongX ? in.minZ : in.minX) + 8.0f + r * 16.0f;
      for (float offset : {-1.4f, 1.4f}) {
        GenVec foot = alongX ? GenVec{run, 0, across + offset} : GenVec{across + offset, 0, run};
        float ground = GroundLow({foot.x - 6.2f, foot.z - 6.2f, foot.x + 6.2f, foot.z + 6.2f});
        int height = 1 + random.Below(2) + (random.Below(4) == 0 ? 1 : 0);
        if (!Clear(foot, 6.2f)) continue;
        // A car meets only the bottom of a stack.
        for (int level = 0; level < height; ++level)
          ShippingContainer(w.map, level == 0 ? &w.solid : nullptr, {foot.x, ground + level * 2.6f, foot.z},
                            alongX ? 0.0f : 1.5707963f, random.Below(k_ContainerColours), level == height - 1);
      }
    }
  // A gantry crane over the stacks: four legs and two beams.
  float cx = 0.5f * (in.minX + in.maxX), cz = 0.5f * (in.minZ + in.maxZ);
  float spanX = alongX ? 10.0f : (in.maxX - in.minX) * 0.5f, spanZ = alongX ? (in.maxZ - in.minZ) * 0.5f : 10.0f;
  if (Clear({cx - spanX - 1, cz - spanZ - 1, cx + spanX + 1, cz + spanZ + 1})) {
    for (float sx : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        GroundBox(w.map, &w.solid, MapMat::Door, {cx + sx * spanX, 0, cz + sz * spanZ}, 1.2f, 18.0f, 1.2f, 0, 0.1f);
    float top = TerrainHeight(cx, cz) + 18.0f;
    for (float s : {-1.0f, 1.0f}) {
      GenVec c = alongX ? GenVec{cx + s * spanX, top, cz} : GenVec{cx, top, cz + s * spanZ};
      w.map.Box(MapMat::Door, c, alongX ? 1.4f : 2 * spanX + 1.2f, 1.6f, alongX ? 2 * spanZ + 1.2f : 1.4f, 0, 0.1f);
    }
  }
  Fence(w, Inner(lot, k_LotInset), random);
}

void TankLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  Footprint in = Inner(lot, 22);
  for (GenVec spot : GridSpots(in, 34, 34)) {
    const float radius = random.Range(8, 12.5f), height = random.Range(9, 16);
    if (!Clear(spot, radius)) continue;
    StorageTank(w.map, &w.solid,
                {spot.x, GroundLow({spot.x - radius, spot.z - radius, spot.x + radius, spot.z + radius}), spot.z},
                radius, height);
  }
  // Pipe racks between the rows of tanks.
  const float depth = in.maxZ - in.minZ;
  const int rows = std::max(1, static_cast<int>(depth / 34));
  for (int j = 0; j + 1 < rows; ++j) {
    float z = in.minZ + (j + 1.0f) * depth / rows;
    if (!Clear({in.minX, z - 1, in.maxX, z + 1})) continue;
    for (float x = in.minX; x < in.maxX; x += 12)
      GroundBox(w.map, nullptr, MapMat::Metal, {x, 0, z}, 0.3f, 3.2f, 0.3f, 0, 0.5f);  // thin posts
    float y = GroundHigh(in) + 3.2f;
    w.map.Box(MapMat::Metal, {0.5f * (in.minX + in.maxX), y, z}, in.maxX - in.minX, 0.6f, 1.2f, 0, 0.1f);
  }
  // A tall chimney, seen from all over the site.
  float cx = in.maxX - 6, cz = in.maxZ - 6;
  if (Clear({cx, 0, cz}, 2.2f)) Chimney(w.map, &w.solid, {cx, TerrainHeight(cx, cz) - 0.5f, cz}, 2.2f, 38);
  // A low bund wall round the farm.
  Footprint bund = Inner(lot, k_LotInset + 2);
  GenVec p[4] = {
      {bund.minX, 0, bund.minZ}, {bund.minX, 0, bund.maxZ}, {bund.maxX, 0, bund.maxZ}, {bund.maxX, 0, bund.minZ}};
  for (int i = 0; i < 4; ++i)
    AlongClear(p[i], p[(i + 1) % 4],
               [&](GenVec from, GenVec to) { GroundWall(w.map, &w.solid, MapMat::ConcreteWall, from, to, 1.2f, 0.5f); });
  Fence(w, Inner(lot, k_LotInset), random);
}

void ShedLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  for (GenVec spot : GridSpots(Inner(lot, 18), 45, 40)) {
    if (random.Below(5) == 0) continue;
    float x = spot.x, z = spot.z;
    float hx = random.Range(9, 17), hz = random.Range(7, 13);
    int material = random.Below(2) == 0 ? MapMat::Brick : MapMat::Cladding;
    const float wall = random.Range(4, 6.5f), roof = random.Range(2, 3.5f);
    if (!Clear({x - hx, z - hz, x + hx, z + hz})) continue;
    Shed(w.map, &w.solid, {x - hx, z - hz, x + hx, z + hz}, wall, roof, material);
    Weeds(w, {x + hx + 1.5f, 0, z - hz + random.Range(0, 2 * hz)}, 1.2f, random.Range(0, 3));
  }
  Fence(w, Inner(lot, k_LotInset), random);
}

void ParkLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  Footprint in = Inner(lot, 8);
  int count = static_cast<int>((in.maxX - in.minX) * (in.maxZ - in.minZ) / 500);
  for (int k = 0; k < count; ++k) {
    GenVec foot{random.Range(in.minX, in.maxX), 0, random.Range(in.minZ, in.maxZ)};
    const float height = random.Range(8, 14), width = random.Range(6, 10), turn = random.Range(0, 3.14f);
    if (Clear(foot, 0.5f * width)) CrossedQuads(w.seeThrough, SeeMat::Tree, foot, height, width, turn);
  }
  for (int k = 0; k < count; ++k)
    Weeds(w, {random.Range(in.minX, in.maxX), 0, random.Range(in.minZ, in.maxZ)}, random.Range(0.8f, 1.6f),
          random.Range(0, 3));
}

void DepotLot(const WorldLayers& w, const Lot& lot, WorldRandom& random) {
  Footprint in = Inner(lot, 18);
  // A two-storey office with windows and a yard of parked trailers.
  float ox = in.minX + 10, oz = in.minZ + 10;
  Footprint office{ox, oz, ox + 40, oz + 18};
  if (Clear(office)) Warehouse(w.map, &w.solid, office, 8, MapMat::Windows, DoorSideOf(lot), 1);
  for (int k = 0; k < 5; ++k) {
    float x = in.minX + 70 + k * 16;
    if (x + 8 > in.maxX) break;
    float z = in.maxZ - 30;
    float ground = GroundLow({x - 7, z - 7, x + 7, z + 7});
    if (!Clear({x - 2, z - 12, x + 2, z + 7})) continue;
    ShippingContainer(w.map, &w.solid, {x, ground + 1.2f, z}, 1.5707963f, random.Below(k_ContainerColours));
    GroundBox(w.map, &w.solid, MapMat::Metal, {x, 0, z - 8.2f}, 2.4f, 3.2f, 3.0f, 1.5707963f, 0.3f);  // the cab
  }
  for (int k = 0; k < 10; ++k)
    if (Clear({in.minX + 60 + k * 4.0f, 0, in.minZ + 8}, 1.0f)) GroundBox(w.nearMap, &w.solid, MapMat::ConcreteWall, {in.minX + 60 + k * 4.0f, 0, in.minZ + 8}, 2.0f, 0.8f, 0.7f, 0, 0.3f);
  Fence(w, Inner(lot, k_LotInset), random);
}

// Street lamps along every road, alternating sides, arms over the road; none
// where the spot is nearer another road than its own.
constexpr float k_LampLateral = 13.5f;

void StreetLamps(const WorldLayers& w) {
  int seed = 0;
  for (const Road& road : Roads()) {
    PathWalker walk(road.pieces);
    int n = 0;
    for (float s = 30 + (seed++ % 3) * 8; s < road.length - 25; s += 55, ++n) {
      const float side = (n % 2 == 0) ? 1.0f : -1.0f;
      const PathPoint at = walk.At(s, false);
      const GenVec right = RightOfHeading(at.heading), foot = at.p + right * (side * k_LampLateral);
      if (DistanceToRoads(foot) > k_LampLateral - 0.5f) LampPost(w.map, foot, right * -side);
    }
  }
}

// Weeds at the back of the pavements.
void VergeWeeds(const WorldLayers& w, WorldRandom& random) {
  for (const Road& road : Roads()) {
    PathWalker walk(road.pieces);
    for (float s = 20; s < road.length - 20; s += random.Range(8, 20)) {
      const float side = random.Below(2) ? 1.0f : -1.0f, lateral = random.Range(12.3f, 13.2f);
      const float size = random.Range(0.6f, 1.3f), turn = random.Range(0, 3);
      const PathPoint at = walk.At(s, false);
      const GenVec foot = at.p + RightOfHeading(at.heading) * (side * lateral);
      if (DistanceToRoads(foot) > 12.2f) CrossedQuads(w.nearSee, SeeMat::Weeds, foot, size, size * 1.4f, turn);
    }
  }
}

// The site's outer wall, outside the outer roads, and the country around it:
// tree belts, a few big sheds on their own and open fields.
constexpr float k_OuterWall = 30.0f;  // off the outer roads' centre lines

void Outskirts(const WorldLayers& w, WorldRandom& random) {
  const float x0 = k_RoadX.front() - k_OuterWall, x1 = k_RoadX.back() + k_OuterWall;
  const float z0 = k_RoadZ.front() - k_OuterWall, z1 = k_RoadZ.back() + k_OuterWall;
  GenVec p[4] = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}};
  for (int i = 0; i < 4; ++i) {
    GenVec a = p[i], b = p[(i + 1) % 4];
    float length = Length(b - a);
    GenVec d = Normalized(b - a);
    // Wall panels with gaps where the cross roads would leave the site.
    for (float s = 0; s < length; s += 40) {
      float e = std::min(s + 32, length);
      GroundWall(w.map, &w.solid, MapMat::ConcreteWall, a + d * s, a + d * e, 3.0f, 0.4f);
    }
  }
  auto outside = [&](float x, float z, float margin) {
    return x < x0 - margin || x > x1 + margin || z < z0 - margin || z > z1 + margin;
  };
  for (int k = 0; k < 1400; ++k) {
    float x = random.Range(-1100, 1250), z = random.Range(-1100, 1250);
    if (!outside(x, z, 8)) continue;
    // Denser belts near the wall, thinning out into the fields.
    float distance = std::max({x0 - x, x - x1, z0 - z, z - z1});
    if (distance > 60 && random.Unit() > 60 / distance) continue;
    CrossedQuads(w.seeThrough, SeeMat::Tree, {x, 0, z}, random.Range(9, 17), random.Range(7, 12),
                 random.Range(0, 3.14f));
  }
  const Footprint halls[] = {
      {-820, -300, -720, -240}, {900, 150, 980, 260}, {200, 900, 330, 960}, {-300, -860, -200, -780}};
  for (const Footprint& f : halls) Warehouse(w.map, &w.solid, f, 16, MapMat::Cladding, 1, 3);
}

// What fills each kind of lot, in the order of LotKind.
using LotBuilder = void (*)(const WorldLayers&, const Lot&, WorldRandom&);
constexpr LotBuilder k_LotBuilders[] = {WarehouseLot, ContainerLot, TankLot, ShedLot, ParkLot, DepotLot};
static_assert(std::size(k_LotBuilders) == static_cast<size_t>(LotKind::Count));

}  // namespace

void BuildScenery(const WorldLayers& layers) {
  WorldRandom random(20240607);
  for (const Lot& lot : Lots()) k_LotBuilders[static_cast<int>(lot.kind)](layers, lot, random);
  StreetLamps(layers);
  VergeWeeds(layers, random);
  Outskirts(layers, random);
}
