// The physics step rule and the terrain hand-over of the race world.
#include <gtest/gtest.h>

#include "core/FrameTimer.h"
#include "core/Ms3dModel.h"
#include "core/WorldModels.h"
#include "physics/neSimulator.h"
#include "simulation/RacePhysics.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/RaceFixtures.h"

// The new step is the frame time, held between 0.8 and 1.2 of the previous step and then capped;
// physics runs only when the result is below the cap. A previous step of 0 has no range to hold
// to, so the frame passes through even above the cap. From 0.016, a frame of 0.03 gives 1.2 *
// 0.016 = 0.0192.
TEST(RacePhysics, StepRuleFollowsTheFrameWithinLimits) {
  struct Case {
    const char* what;
    float previous, frame;
    float step;
    bool runs;
  };
  const float cap = k_PhysicsStepCap;
  const Case cases[] = {
      {"a frame of 1/17 s at the cap", cap, 1.0f / 17.0f, cap, false},
      {"a frame of 0.1 s at the cap", cap, 0.1f, cap, false},
      {"the first tick takes the frame unchanged", 0.0f, 0.08f, 0.08f, false},
      {"then held at 0.8 of it and capped", 0.08f, 0.016f, cap, false},
      {"then held at 0.8 of the cap: the race moves", cap, 0.016f, 0.8f * cap, true},
      {"a long frame after 0.02 s", 0.02f, 0.0f, 0.016f, true},
      {"a settled step follows by at most 20 %", 0.016f, 0.03f, 1.2f * 0.016f, true},
      {"a frame within 20 % is taken as it is", 0.016f, 0.017f, 0.017f, true},
  };
  for (const Case& c : cases) {
    PhysicsStep step = NextPhysicsStep(c.previous, c.frame);
    EXPECT_FLOAT_EQ(step.seconds, c.step) << c.what;
    EXPECT_EQ(step.runs, c.runs) << c.what;
  }
  // Ties the cap to a number, since the table is written in terms of the constant: 0.047 / 0.8 is
  // about 1/17 s.
  EXPECT_NEAR(NextPhysicsStep(k_PhysicsStepCap, 0.016f).seconds, 0.047f, 1e-4f);
}

TEST(RacePhysics, StepAdvancesTheWorldOnlyWhenTheStepRuns) {
  PhysicsScene scene;
  neRigidBody* box = scene.AddBox({0, 10, 0}, {1, 1, 1});
  // The global only borrows the scene's simulator, so it has to be cleared before the scene goes
  // away.
  g_Simulator = scene.sim;
  g_PhysicsStep = 0.02f;
  g_FrameSeconds = 0.0f;  // a frame over 0.1 s: tick 0, the step shrinks and still runs
  g_FrameTicks = 0.0f;
  StepRacePhysics();
  EXPECT_FLOAT_EQ(g_PhysicsStep, 0.016f);
  // 0.04 s of physics from rest under gravity.
  EXPECT_NEAR(box->GetVelocity().y, -9.81f * 0.04f, 1e-3f);

  // At the cap with a long frame the step stays at the cap and physics must not run. The box is in
  // free fall, so even a short advance would change its velocity; hence the exact comparison.
  g_PhysicsStep = k_PhysicsStepCap;
  g_FrameSeconds = 0.1f;
  g_FrameTicks = 10.0f;
  neV3 before = box->GetVelocity();
  StepRacePhysics();
  EXPECT_EQ(box->GetVelocity().y, before.y);
  g_Simulator = nullptr;
  g_PhysicsStep = 0.0f;
}

TEST(RacePhysics, TerrainComesFromTheCollisionModelWhichIsDeleted) {
  PhysicsScene scene;
  auto* model = new Ms3dModel;
  ASSERT_TRUE(DecodeFixture(GroundModel(50, 2), *model));
  // The global hands the model over: BuildTerrainMesh deletes it and clears the pointer, so the
  // test doesn't free it.
  g_WorldPhysicsModel = model;
  BuildTerrainMesh(scene.sim);
  EXPECT_EQ(g_WorldPhysicsModel, nullptr);
  neRigidBody* box = scene.AddBox({0, 4, 0}, {1, 1, 1});
  for (int i = 0; i < 120; ++i) scene.sim->Advance(1.0f / 60.0f, 1);
  // The ground lies at height 2 and the box is one unit high, so its centre comes to rest at 2.5.
  EXPECT_NEAR(box->GetPos().y, 2.5f, 0.05f);

  // No model, or one without triangles: no terrain, and nothing breaks.
  for (bool empty : {false, true}) {
    PhysicsScene bare;
    g_WorldPhysicsModel = empty ? new Ms3dModel : nullptr;
    BuildTerrainMesh(bare.sim);
    EXPECT_EQ(g_WorldPhysicsModel, nullptr);
    neRigidBody* falling = bare.AddBox({0, 4, 0}, {1, 1, 1});
    for (int i = 0; i < 60; ++i) bare.sim->Advance(1.0f / 60.0f, 1);
    // One second of free fall covers about 4.9 units, which takes the box from 4 to below 0.
    EXPECT_LT(falling->GetPos().y, 0.0f);
  }
}
