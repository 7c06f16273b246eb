#include "tools/gen/world/WorldPlan.h"

#include <algorithm>
#include <cmath>

const std::array<float, k_RoadLinesX> k_RoadX = {-575, -360, -140, 80, 300, 520, 740};
const std::array<float, k_RoadLinesZ> k_RoadZ = {-580, -365, -150, 60, 280, 500, 735};

namespace {

// Lots of two blocks; the road between their blocks is not built.
struct JoinedBlocks {
  int x0, z0, x1, z1;
  LotKind kind;
};
constexpr JoinedBlocks k_JoinedLots[] = {
    {1, 1, 2, 1, LotKind::TankFarm},
    {3, 3, 3, 4, LotKind::Warehouses},
    {4, 0, 5, 0, LotKind::ContainerYard},
    {0, 4, 0, 5, LotKind::Park},
};

constexpr LotKind k_SingleKinds[] = {LotKind::Warehouses, LotKind::ContainerYard, LotKind::Sheds,
                                     LotKind::Depot,      LotKind::Warehouses,    LotKind::TankFarm,
                                     LotKind::Sheds,      LotKind::Park,          LotKind::ContainerYard};

struct Plan {
  std::vector<Lot> lots;
  int lotOfBlock[k_BlocksX][k_BlocksZ];
  Plan() {
    for (auto& column : lotOfBlock)
      for (int& lot : column) lot = -1;
    auto add = [&](int x0, int z0, int x1, int z1, LotKind kind) {
      const Lot lot{kind, k_RoadX[x0] + k_PavementOuter, k_RoadZ[z0] + k_PavementOuter,
                    k_RoadX[x1 + 1] - k_PavementOuter, k_RoadZ[z1 + 1] - k_PavementOuter};
      for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) lotOfBlock[x][z] = static_cast<int>(lots.size());
      lots.push_back(lot);
    };
    for (const JoinedBlocks& j : k_JoinedLots) add(j.x0, j.z0, j.x1, j.z1, j.kind);
    int n = 0;
    for (int x = 0; x < k_BlocksX; ++x)
      for (int z = 0; z < k_BlocksZ; ++z)
        if (lotOfBlock[x][z] < 0) add(x, z, x, z, k_SingleKinds[(n++ * 5 + x) % std::size(k_SingleKinds)]);
  }
};

const Plan& ThePlan() {
  static const Plan plan;
  return plan;
}

// A ramp: the terrain rises by `rise` over the knots from `first` to `last`,
// steepest in the middle.
struct Ramp {
  int first, last;  // knot numbers, knot k at -1500 + k * 46.875
  float rise;
};
// Along x (between the roads at x -360 and -140, and 300 and 520) and along z
// (between -150 and 60, and 280 and 500): each ramp keeps more than 30 clear
// of the junctions, so every junction and its approaches are level.
constexpr Ramp k_RampsX[] = {{25, 28, 7.0f}, {40, 42, -4.5f}};
constexpr Ramp k_RampsZ[] = {{30, 32, 5.5f}, {39, 42, 7.0f}};

float Knot(int k) { return -k_WorldHalfExtent + k * k_TerrainStep; }

float RampHeight(const Ramp& r, float c) {
  float a = Knot(r.first), b = Knot(r.last);
  if (c <= a) return 0.0f;
  if (c >= b) return r.rise;
  // Each interval's share grows toward the middle (1, 2, .., 2, 1).
  int n = r.last - r.first;
  float total = 0.0f, below = 0.0f;
  for (int i = 0; i < n; ++i) total += std::min(i + 1, n - i);
  for (int i = 0; i < n; ++i) {
    float share = std::min(i + 1, n - i) / total;
    float k0 = Knot(r.first + i), k1 = Knot(r.first + i + 1);
    if (c < k1) return r.rise * (below + share * (c - k0) / (k1 - k0));
    below += share;
  }
  return r.rise;
}

template <size_t N>
bool Level(const Ramp (&ramps)[N], float lo, float hi) {
  for (const Ramp& r : ramps)
    if (hi > Knot(r.first) && lo < Knot(r.last)) return false;
  return true;
}

// Rolling country beyond the site: hills that rise from nothing 100 outside
// the outer roads to their full height 350 out. Heights are given at the
// terrain knots and run linearly over the two triangles of each terrain quad
// (split along its diagonal from the low-x, low-z corner), as the terrain
// mesh lays them.
constexpr float k_HillsFrom = 100.0f, k_HillsFull = 350.0f;

float OutsideSite(float x, float z) {
  return std::max({k_RoadX.front() - x, x - k_RoadX.back(), k_RoadZ.front() - z, z - k_RoadZ.back(), 0.0f});
}

float HillAtKnot(int i, int j) {
  float x = Knot(i), z = Knot(j);
  float weight = std::clamp((OutsideSite(x, z) - k_HillsFrom) / (k_HillsFull - k_HillsFrom), 0.0f, 1.0f);
  float rolling = 12.0f * (1.0f + std::sin(x * 0.0041f + 1.3f) * std::sin(z * 0.0036f + 0.4f)) +
                  6.0f * (1.0f + std::sin(x * 0.011f + z * 0.007f));
  return weight * rolling;
}

float HillHeight(float x, float z) {
  float fx = (x + k_WorldHalfExtent) / k_TerrainStep, fz = (z + k_WorldHalfExtent) / k_TerrainStep;
  int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fz));
  float u = fx - i, v = fz - j;
  float a = HillAtKnot(i, j), b = HillAtKnot(i, j + 1), c = HillAtKnot(i + 1, j + 1), d = HillAtKnot(i + 1, j);
  return v >= u ? a + v * (b - a) + u * (c - b) : a + u * (d - a) + v * (c - d);
}

}  // namespace

int LotOfBlock(int bx, int bz) { return ThePlan().lotOfBlock[bx][bz]; }
const std::vector<Lot>& Lots() { return ThePlan().lots; }

bool HasRoadAlongX(int i, int j) {
  if (i < 0 || i >= k_BlocksX || j < 0 || j >= k_RoadLinesZ) return false;
  if (j == 0 || j == k_RoadLinesZ - 1) return true;
  return LotOfBlock(i, j - 1) != LotOfBlock(i, j);
}

bool HasRoadAlongZ(int i, int j) {
  if (j < 0 || j >= k_BlocksZ || i < 0 || i >= k_RoadLinesX) return false;
  if (i == 0 || i == k_RoadLinesX - 1) return true;
  return LotOfBlock(i - 1, j) != LotOfBlock(i, j);
}

float TerrainHeight(float x, float z) {
  float h = 0.0f;
  for (const Ramp& r : k_RampsX) h += RampHeight(r, x);
  for (const Ramp& r : k_RampsZ) h += RampHeight(r, z);
  return h + HillHeight(x, z);
}

bool TerrainLevel(float minX, float minZ, float maxX, float maxZ) {
  // The hills start beyond the last knot that is still flat.
  const float flat = k_HillsFrom - k_TerrainStep;
  return Level(k_RampsX, minX, maxX) && Level(k_RampsZ, minZ, maxZ) &&
         std::max(OutsideSite(minX, minZ), OutsideSite(maxX, maxZ)) < flat;
}

std::vector<float> KnotsBetween(float a, float b) {
  std::vector<float> out{a};
  int k = static_cast<int>(std::floor((a + k_WorldHalfExtent) / k_TerrainStep)) + 1;
  for (; Knot(k) < b; ++k)
    if (Knot(k) > a) out.push_back(Knot(k));
  out.push_back(b);
  return out;
}
