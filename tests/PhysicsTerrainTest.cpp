// The terrain under many small and a few large triangles: sensor lines find
// the nearest one wherever they cross, and bodies rest on every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tests/support/PhysicsScene.h"

namespace {

float Bump(float x, float z) { return 0.8f * std::sin(0.37f * x) * std::cos(0.29f * z); }

// A bumpy patch of 2-unit quads from -20 to 20, one flat triangle far
// larger than the patch beside it at height 3, and a wall standing across it.
struct MixedTerrain {
  std::vector<neV3> vertices;
  std::vector<neTriangle> triangles;

  MixedTerrain() {
    const int n = 20;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        float x = -20.0f + 2.0f * i, z = -20.0f + 2.0f * j;
        vertices.emplace_back(x, Bump(x, z), z);
      }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
        Add(a, c, b);
        Add(b, c, d);
      }
    int big = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{30, 3, -200}, {230, 3, 100}, {30, 3, 100}});
    Add(big, big + 2, big + 1);
    int wall = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{40, 0, 0}, {40, 10, 0}, {40, 0, 20}});
    Add(wall, wall + 1, wall + 2);
  }
  void Add(int a, int b, int c) {
    neTriangle t;
    t.indices[0] = a, t.indices[1] = b, t.indices[2] = c;
    triangles.push_back(t);
  }
  void SetOn(neSimulator* sim) const {
    neTriangleMesh mesh{vertices.data(), static_cast<int32_t>(vertices.size()), triangles.data(),
                        static_cast<int32_t>(triangles.size())};
    sim->SetTerrainMesh(&mesh);
  }

  // Nearest crossing of the segment from p along d (0..1), either winding, in double.
  std::optional<double> Nearest(const neV3& p, const neV3& d) const {
    std::optional<double> best;
    for (const neTriangle& t : triangles) {
      const neV3 &a = vertices[t.indices[0]], &b = vertices[t.indices[1]], &c = vertices[t.indices[2]];
      double e1[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, e2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
      double dv[3] = {d.x, d.y, d.z}, s[3] = {p.x - a.x, p.y - a.y, p.z - a.z};
      auto cross = [](const double* u, const double* v, double* out) {
        out[0] = u[1] * v[2] - u[2] * v[1], out[1] = u[2] * v[0] - u[0] * v[2], out[2] = u[0] * v[1] - u[1] * v[0];
      };
      auto dot = [](const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
      double h[3], q[3];
      cross(dv, e2, h);
      double det = dot(e1, h);
      if (std::fabs(det) < 1e-12) continue;
      double u = dot(s, h) / det;
      cross(s, e1, q);
      double v = dot(dv, q) / det, f = dot(e2, q) / det;
      if (u < 0 || v < 0 || u + v > 1 || f < 0 || f > 1) continue;
      if (!best || f < *best) best = f;
    }
    return best;
  }
};

}  // namespace

TEST(PhysicsTerrain, SensorLinesFindTheNearestTriangleAnywhere) {
  MixedTerrain terrain;
  PhysicsScene scene;
  terrain.SetOn(scene.sim);
  std::vector<neRigidBody*> probes;
  std::vector<neV3> starts;
  // Short lines down over the patch (on and off the quad seams), over the large
  // triangle, along its edge and beyond it, and sideways through the wall.
  for (float x = -19.5f; x < 20.0f; x += 1.37f)
    for (float z = -19.0f; z < 20.0f; z += 2.0f) starts.emplace_back(x, Bump(x, z) + 0.4f, z);
  for (float x : {31.0f, 100.0f, 180.0f, 229.0f, 240.0f}) starts.emplace_back(x, 3.5f, 99.0f);
  starts.emplace_back(30.0f, 3.5f, 0.0f);
  for (const neV3& start : starts) {
    neRigidBody* body = scene.sim->CreateRigidBody();
    body->GravityEnable(false);
    body->SetPos(start);
    body->AddSensor()->SetLineSensor({0, 0, 0}, {0, -1, 0});
    probes.push_back(body);
  }
  neRigidBody* side = scene.sim->CreateRigidBody();
  side->GravityEnable(false);
  side->SetPos({39.5f, 2, 5});
  side->AddSensor()->SetLineSensor({0, 0, 0}, {1, 0, 0});
  scene.sim->Advance(1e-6f, 1);

  for (size_t i = 0; i < probes.size(); ++i) {
    probes[i]->BeginIterateSensor();
    neSensor* sensor = probes[i]->GetNextSensor();
    std::optional<double> f = terrain.Nearest(starts[i], {0, -1, 0});
    float expected = f ? static_cast<float>(1.0 - *f) : 0.0f;
    EXPECT_NEAR(sensor->GetDetectDepth(), expected, 1e-4f) << starts[i].x << ", " << starts[i].z;
    if (f) {
      EXPECT_GT(sensor->GetDetectNormal().y, 0.5f) << starts[i].x << ", " << starts[i].z;
    }
  }
  side->BeginIterateSensor();
  neSensor* wall = side->GetNextSensor();
  EXPECT_NEAR(wall->GetDetectDepth(), 0.5f, 1e-4f);
  EXPECT_NEAR(wall->GetDetectNormal().x, -1.0f, 1e-4f);
}

TEST(PhysicsTerrain, BoxesLandOnSmallAndLargeTriangles) {
  MixedTerrain terrain;
  PhysicsScene scene;
  terrain.SetOn(scene.sim);
  const neV3 drops[] = {{0, 3, 0}, {-12, 3, 14}, {19.9f, 3, -19.9f}, {100, 6, 90}, {200, 6, 95}};
  std::vector<neRigidBody*> boxes;
  for (const neV3& at : drops) boxes.push_back(scene.AddBox(at, {0.5f, 0.5f, 0.5f}, 0, 3.0f));
  for (int i = 0; i < 240; ++i) scene.sim->Advance(1.0f / 60.0f, 1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // On the surface where it ended up, however it tumbled: its centre between
    // half a side and half a diagonal above, never below.
    neV3 p = boxes[i]->GetPos();
    std::optional<double> f = terrain.Nearest({p.x, p.y + 5.0f, p.z}, {0, -10, 0});
    ASSERT_TRUE(f.has_value()) << i;
    float ground = p.y + 5.0f - 10.0f * static_cast<float>(*f);
    EXPECT_GT(p.y - ground, 0.2f) << i;
    EXPECT_LT(p.y - ground, 0.45f) << i;
  }
}
