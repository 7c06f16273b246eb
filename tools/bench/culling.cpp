// Times the culling of one race tick: the race camera with the cell
// distances, the sun camera and all six reflection cube faces, over a world
// quadtree. Uses the generated base/world/models/qt.qt when it is there (run
// from the build folder), else a synthetic world of similar size: a ground
// grid over the whole square and a town of box buildings.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "render/Quadtree.h"
#include "render/QuadtreeFile.h"
#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "tools/datawrite/QuadtreeWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void AddQuad(Ms3dModelOut& model, size_t group, const float (&c)[4][3]) {
  uint16_t first = static_cast<uint16_t>(model.vertices.size());
  for (const auto& p : c) model.vertices.push_back({{p[0], p[1], p[2]}});
  for (int half = 0; half < 2; ++half) {
    Ms3dTriangleOut tri;
    tri.vertexIndices = {first, static_cast<uint16_t>(first + 1 + half),
                         static_cast<uint16_t>(first + 2 + half)};
    for (auto& n : tri.normals) n = {0, 1, 0};
    model.groups[group].triangleIndices.push_back(static_cast<uint16_t>(model.triangles.size()));
    model.triangles.push_back(tri);
  }
}

// The ground: 120 x 120 quads in strips of models so no model passes the
// format's 65536 vertices.
void SyntheticWorld(Ms3dModelOut& ground, Ms3dModelOut& town) {
  ground.groups.resize(2);
  const int n = 120;
  const float step = 3000.0f / n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float x = -1500 + i * step, z = -1500 + j * step;
      const float q[4][3] = {{x, 0, z}, {x, 0, z + step}, {x + step, 0, z + step}, {x + step, 0, z}};
      AddQuad(ground, (i + j) % 2, q);
    }
  town.groups.resize(4);
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) {
      float x = -1400 + i * 70, z = -1400 + j * 70, h = 10.0f + (i * 7 + j * 3) % 30;
      for (int side = 0; side < 4; ++side) {
        float x0 = x + (side == 1 ? 30 : 0), z0 = z + (side == 2 ? 30 : 0);
        float dx = side % 2 == 0 ? 30 : 0, dz = side % 2 == 1 ? 30 : 0;
        const float q[4][3] = {{x0, 0, z0}, {x0, h, z0}, {x0 + dx, h, z0 + dz}, {x0 + dx, 0, z0 + dz}};
        AddQuad(town, (i + j) % 4, q);
      }
    }
}

// The group counts that a file announces in its first cell.
bool GroupCountsOf(const std::vector<uint8_t>& file, int32_t counts[k_WorldModelCount]) {
  size_t at = 4 + 16;
  for (int32_t m = 0; m < k_WorldModelCount; ++m) {
    if (at + 4 > file.size()) return false;
    std::memcpy(&counts[m], file.data() + at, 4);
    at += 4;
    for (int32_t j = 0; j < counts[m]; ++j) {
      int32_t n = 0;
      if (at + 4 > file.size()) return false;
      std::memcpy(&n, file.data() + at, 4);
      at += 4 + static_cast<size_t>(n) * k_QuadtreeTriangleBytes;
    }
  }
  return true;
}

}  // namespace

int main() {
  std::vector<uint8_t> file;
  int32_t groups[k_WorldModelCount] = {};
  if (ReadQuadtreeFileBytes(k_QuadtreeFilePath, file) && GroupCountsOf(file, groups)) {
    std::printf("world: %s (%zu bytes)\n", k_QuadtreeFilePath, file.size());
  } else {
    Ms3dModelOut ground, town;
    SyntheticWorld(ground, town);
    Clock::time_point start = Clock::now();
    file = EncodeQuadtree({&ground, &town, nullptr, nullptr, nullptr});
    std::printf("world: synthetic, %zu + %zu triangles, written in %.1f ms (%zu bytes)\n",
                ground.triangles.size(), town.triangles.size(), MicrosecondsSince(start) / 1000.0,
                file.size());
    groups[0] = 2, groups[1] = 4;
  }
  Clock::time_point start = Clock::now();
  if (!BuildWorldQuadtreeFrom(file, groups, {})) {
    std::printf("the quadtree file does not load\n");
    return 1;
  }
  std::printf("read and built in %.1f ms\n", MicrosecondsSince(start) / 1000.0);

  const int ticks = 5000;
  static CellList visible, shadow, faces[6];
  float planes[6][4];
  long listed = 0;
  start = Clock::now();
  for (int tick = 0; tick < ticks; ++tick) {
    // A lap around the town, the camera behind and above the car.
    float a = tick * 0.002f;
    g_ChaseCentre.Set(900 * std::cos(a), 2, 900 * std::sin(a));
    g_ChaseEye.Set(900 * std::cos(a - 0.01f), 6, 900 * std::sin(a - 0.01f));
    g_ChaseUp.Set(0, 1, 0);
    SetupViewAndFrustum(k_CameraRace, 0, planes);
    visible.count = 0;
    g_QuadTreeRoot->CollectVisibleCells(planes, &visible);
    for (int32_t i = 0; i < visible.count; ++i) {
      WorldCell& cell = g_WorldCells[visible.cellIndex[i]];
      float dx = g_ChaseEye.x - cell.centre[0], dz = g_ChaseEye.z - cell.centre[2];
      cell.distSq.store(dx * dx + dz * dz, std::memory_order_relaxed);
    }
    SetupViewAndFrustum(k_CameraRaceSun, 0, planes);
    shadow.count = 0;
    g_QuadTreeRoot->CollectShadowCells(planes, &shadow);
    for (int face = 0; face < 6; ++face) {
      SetupViewAndFrustum(k_CameraCubeFace, face, planes);
      faces[face].count = 0;
      g_QuadTreeRoot->CollectVisibleCells(planes, &faces[face]);
      listed += faces[face].count;
    }
    listed += visible.count + shadow.count;
  }
  double perTick = MicrosecondsSince(start) / ticks;
  std::printf("culling: %.2f us per tick (camera, sun, six cube faces), %.1f cells listed per tick\n",
              perTick, static_cast<double>(listed) / ticks);
  DestroyWorldQuadtree();
  return 0;
}
