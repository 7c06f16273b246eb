// The physics of the generated race world: the collision model as terrain and
// the trackside objects of the layouts, on real Bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "core/Ms3dModel.h"
#include "core/VecMath.h"
#include "core/WorldModels.h"
#include "frontend/CarCatalogue.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/ObjectPoses.h"
#include "simulation/RacePhysics.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/MeshProbe.h"

namespace {

std::string LayoutPath(int track) { return "base/world/models/objects" + std::to_string(track) + ".sbm"; }

// Places the layout of the track with the most object bodies and returns the track.
int PlaceBiggestLayout(Ms3dModel& layout) {
  std::vector<int32_t> bodies(k_TrackCount + 1, -1);
  for (int track = 1; track <= k_TrackCount; ++track)
    if (layout.LoadFromFile(LayoutPath(track).c_str())) {
      PlaceTracksideObjects(layout);
      bodies[track] = TracksideBodyTotal();
    }
  int best = static_cast<int>(std::max_element(bodies.begin(), bodies.end()) - bodies.begin());
  if (bodies[best] < 0 || !layout.LoadFromFile(LayoutPath(best).c_str())) return 0;
  PlaceTracksideObjects(layout);
  return best;
}

constexpr float k_RunUp = 30.0f;  // enough to reach the wall well above walking pace

// A tall, wide upright face of the collision model's solid group (a hall
// wall) with level open ground k_RunUp in front of it, wide enough for a car.
struct WallApproach {
  neV3 foot;     // the middle of the face's bottom edge
  neV3 outward;  // level, away from the face
  float floor = 0;
};

bool FindHallWall(const MeshData& terrain, WallApproach& found) {
  const std::vector<int32_t> groundGroup{0}, solidGroup{1};
  SurfaceProbe ground(terrain, &groundGroup), solid(terrain, &solidGroup);
  const MeshGroup& faces = terrain.groups[1];
  for (int32_t n = 0; n < faces.numTriangles; ++n) {
    const MeshTriangle& tri = terrain.triangles[faces.triangleIndices[n]];
    neV3 p[3];
    for (int k = 0; k < 3; ++k) {
      const float* v = terrain.vertices[tri.vertexIndices[k]].position;
      p[k] = neV3(v[0], v[1], v[2]);
    }
    // The first corner and the next are the bottom edge of a wall's lower triangle.
    if (std::fabs(p[0].y - p[1].y) > 1e-3f || p[2].y - p[0].y < 8.0f) continue;
    const neV3 along = p[1] - p[0];
    if (along.Length() < 20.0f) continue;
    neV3 outward = along.Cross(p[2] - p[0]);
    outward.y = 0;
    outward *= 1.0f / outward.Length();
    const neV3 foot = (p[0] + p[1]) * 0.5f;
    const neV3 start = foot + outward * k_RunUp;
    float floor = 0, atWall = 0;
    if (!ground.HeightAt(start.x, start.z, floor) || !ground.HeightAt(foot.x, foot.z, atWall) ||
        std::fabs(floor - atWall) > 1e-3f)
      continue;
    const neV3 side = neV3(0, 1, 0).Cross(outward) * 2.5f, up(0, floor + 1.0f - foot.y, 0);
    bool open = true;
    for (float s : {-1.0f, 0.0f, 1.0f}) {
      const neV3 a = start + up + side * s, b = foot + up + outward * 0.05f + side * s;
      open = open && !solid.SegmentCrosses(&a.x, &b.x);
    }
    if (!open) continue;
    found = {foot, outward, floor};
    return true;
  }
  return false;
}

}  // namespace

TEST(GeneratedRace, ACarDrivenAtAHallWallStopsAtIt) {
  InitCarCatalogueTables();
  ASSERT_TRUE(LoadRaceWaypoints(1));
  g_TracksideObjectCount = 0;
  auto* terrain = new Ms3dModel;
  ASSERT_TRUE(terrain->LoadFromFile("base/world/models/physic.sbm"));
  ASSERT_EQ(terrain->numGroups, 2);
  WallApproach wall;
  ASSERT_TRUE(FindHallWall(*terrain, wall));
  g_WorldPhysicsModel = terrain;
  for (Car& car : g_Cars) car.carId = 0;
  SetupRacePhysics();

  // The player's car k_RunUp in front of the wall, on its springs, facing it, at full drive.
  Car& car = g_Cars[0];
  neM3 rotation;
  rotation.RotateXYZ(neV3(0.0f, float(HeadingDelta(neV3(1.0f, 0.0f, 0.0f), -wall.outward)), 0.0f));
  car.body->SetRotation(rotation);
  neV3 start = wall.foot + wall.outward * k_RunUp;
  start.y = wall.floor + 1.0f;
  car.body->SetPos(start);
  float nearest = 1e9f, fastest = 0, gap = 0;
  for (int tick = 0; tick < 360; ++tick) {
    car.driveForce = 160.0f;
    car.steer = 0.0f;
    g_Simulator->Advance(2.5f / 60.0f, 4);
    gap = (car.body->GetPos() - wall.foot).Dot(wall.outward);
    nearest = std::min(nearest, gap);
    fastest = std::max(fastest, car.body->GetVelocity().Length());
  }
  EXPECT_GT(fastest, 12.0f);  // it hit the wall at speed
  EXPECT_GT(nearest, 3.0f);   // the nose (3.25 ahead of the centre) never went into it
  EXPECT_LT(gap, 4.5f);       // and it still stands against it
  EXPECT_LT((car.body->GetVelocity()).Dot(wall.outward * -1.0f), 1.0f);

  neSimulator::DestroySimulator(g_Simulator);
  g_Simulator = nullptr;
  for (Car& c : g_Cars) c.body = nullptr;
  g_PhysicsStep = 0.0f;
}

TEST(GeneratedRace, EveryObjectOfTheBiggestLayoutWokenAtOnceHoldsStill) {
  Ms3dModel layout;
  ASSERT_GT(PlaceBiggestLayout(layout), 0);
  neSimulator* sim = neSimulator::CreateSimulator(neSimulatorSizeInfo{});
  for (int32_t m = 0; m < k_SurfaceMaterialCount; ++m)
    sim->SetMaterial(m, k_SurfaceMaterials[m].friction, k_SurfaceMaterials[m].restitution);
  auto* terrain = new Ms3dModel;
  ASSERT_TRUE(terrain->LoadFromFile("base/world/models/physic.sbm"));
  g_WorldPhysicsModel = terrain;
  BuildTerrainMesh(sim);
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    g_TracksideObjects[i].CreatePhysics(sim, i);
    g_TracksideObjects[i].Wake(nullptr);
  }
  for (int tick = 0; tick < 100; ++tick) sim->Advance(2.5f / 60.0f, 4);
  int moved = 0;
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    const TracksideObject& o = g_TracksideObjects[i];
    for (int32_t b = 0; b < o.bodyCount; ++b) {
      float distance = (o.bodies[b]->GetPos() - o.RestPositionOf(b)).Length();
      if (distance > 0.1f) {
        ++moved;
        ADD_FAILURE() << "object " << i << " (type " << o.type << ") body " << b << " moved " << distance;
      }
    }
  }
  EXPECT_EQ(moved, 0);
  neSimulator::DestroySimulator(sim);
  g_TracksideObjectCount = 0;
}

TEST(GeneratedRace, FourIdleCarsSettleOnTrackOnesGridAndWakeNothing) {
  InitCarCatalogueTables();
  ASSERT_TRUE(LoadRaceWaypoints(1));
  Ms3dModel layout;
  ASSERT_TRUE(layout.LoadFromFile(LayoutPath(1).c_str()));
  PlaceTracksideObjects(layout);
  auto* terrain = new Ms3dModel;
  ASSERT_TRUE(terrain->LoadFromFile("base/world/models/physic.sbm"));
  g_WorldPhysicsModel = terrain;
  const int models[k_CarCount] = {0, 7, 11, 17};
  for (int slot = 0; slot < k_CarCount; ++slot) g_Cars[slot].carId = models[slot];
  SetupRacePhysics();
  neV3 spots[k_CarCount];
  for (int slot = 0; slot < k_CarCount; ++slot) spots[slot] = g_Cars[slot].body->GetPos();
  const float ground = g_Waypoints[0].position.y - 0.8f;  // the grid is level

  g_FrameSeconds = 1.0f / 60.0f;
  g_FrameTicks = 100.0f / 60.0f;
  for (int tick = 0; tick < 200; ++tick) {
    StepRacePhysics();
    UpdateTracksideObjects();
  }
  for (int slot = 0; slot < k_CarCount; ++slot) {
    neV3 p = g_Cars[slot].body->GetPos();
    EXPECT_LT(std::hypot(p.x - spots[slot].x, p.z - spots[slot].z), 0.5f) << "slot " << slot;
    EXPECT_NEAR(p.y - ground, 1.0f, 0.05f) << "slot " << slot;  // on its springs
    EXPECT_LT(g_Cars[slot].body->GetVelocity().Length(), 0.05f) << "slot " << slot;
  }
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) EXPECT_EQ(g_TracksideObjects[i].active, 0) << "object " << i;
  HandOverObjectPoses();
  EXPECT_EQ(g_HandoverObjectPoses.count, 0);

  neSimulator::DestroySimulator(g_Simulator);
  g_Simulator = nullptr;
  for (Car& car : g_Cars) car.body = nullptr;
  g_TracksideObjectCount = 0;
  g_PhysicsStep = 0.0f;
}
