// The physics of the generated race world: the collision model as terrain and
// the trackside objects of the layouts, on real Bullet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataTables.h"
#include "core/Ms3dModel.h"
#include "core/StandIns.h"
#include "core/WorldModels.h"
#include "physics/neSimulator.h"
#include "simulation/ObjectPartBoxes.h"
#include "simulation/RacePhysics.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"

namespace {

std::string LayoutPath(int track) { return "base/world/models/objects" + std::to_string(track) + ".sbm"; }

int32_t PlacedBodies() {
  int32_t bodies = 0;
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    const auto& rows = k_ObjectPartBoxes[g_TracksideObjects[i].type];
    for (int32_t part = 0; part < g_TracksideObjects[i].partCount; ++part) bodies += rows[part].endsBody;
  }
  return bodies;
}

// Places the layout of the track with the most object bodies and returns the track.
int PlaceBiggestLayout(Ms3dModel& layout) {
  int best = 0;
  int32_t bestBodies = -1;
  for (int track = 1; track <= k_TrackCount; ++track) {
    Ms3dModel candidate;
    if (!candidate.LoadFromFile(LayoutPath(track).c_str())) continue;
    PlaceTracksideObjects(candidate);
    if (PlacedBodies() > bestBodies) best = track, bestBodies = PlacedBodies();
  }
  if (best > 0 && layout.LoadFromFile(LayoutPath(best).c_str())) PlaceTracksideObjects(layout);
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
