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
#include "core/WorldModels.h"
#include "frontend/CarCatalogue.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/ObjectPoses.h"
#include "simulation/RacePhysics.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"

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

}  // namespace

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
