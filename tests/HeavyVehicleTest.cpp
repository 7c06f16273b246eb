// The dormant heavy vehicle: its road model on a flat ground when a test
// gives it a body, and the tick and the shadows skipping it without one.
#include <gtest/gtest.h>

#include <cmath>

#include "render/CarDrawing.h"
#include "simulation/Car.h"
#include "simulation/CarForceModel.h"
#include "simulation/Handover.h"
#include "simulation/HeavyVehicle.h"
#include "simulation/SimulationTick.h"
#include "tests/support/PhysicsScene.h"

namespace {

// A body as the vehicle's road model expects: a box above the wheels, the
// four sensors one unit down, the vehicle's controller.
neRigidBody* GiveBody(PhysicsScene& scene, HeavyVehicle& vehicle, const neV3& position) {
  const neV3 size(16.0f, 1.0f, 4.0f);
  neRigidBody* body = scene.sim->CreateRigidBody();
  neGeometry* box = body->AddGeometry();
  box->SetBoxSize(size);
  // The box is one unit high and its centre is raised by one, so it spans 0.5 to 1.5 above the
  // body's origin.
  box->SetTransform({neT3().rot, neV3(0.0f, 1.0f, 0.0f)});
  // Must follow the geometry: the engine works out the body's bounds from the shapes added so far.
  body->UpdateBoundingInfo();
  for (const neV3& start : k_HeavyVehicleWheelPositions)
    body->AddSensor()->SetLineSensor(start, neV3(0.0f, -1.0f, 0.0f));
  body->AddController(&g_HeavyVehicleControllerCallback, 0);
  body->SetInertiaTensor(neBoxInertiaTensor(size, k_HeavyVehicleMass));
  body->SetMass(k_HeavyVehicleMass);
  // The body keeps a bare pointer, so the vehicle has to outlive every advance of the scene.
  body->SetUserData(reinterpret_cast<uintptr_t>(&vehicle));
  body->SetPos(position);
  vehicle.body = body;
  return body;
}

// Runs whole steps of 0.05 s until the time is reached, so one second is about 20 advances;
// rounding in the float sum may add one.
void Simulate(PhysicsScene& scene, float seconds) {
  for (float t = 0.0f; t < seconds; t += 0.05f) scene.sim->Advance(0.05f, 4);
}

bool Finite(const neV3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

TEST(HeavyVehicle, SettlesDrivesAlongItsNoseAndComesToRest) {
  PhysicsScene scene;
  scene.AddGrid();
  HeavyVehicle vehicle;
  neRigidBody* body = GiveBody(scene, vehicle, neV3(0.0f, 1.2f, 0.0f));

  Simulate(scene, 6.0f);
  for (float offset : vehicle.wheelOffset) {
    EXPECT_GE(offset, 0.6f);
    EXPECT_LE(offset, 1.0f);
  }
  EXPECT_TRUE(Finite(body->GetPos()));
  EXPECT_LT(body->GetVelocity().Length(), 0.05f);
  const neV3 settled = body->GetPos();

  // The body was never turned, so its nose still points along world x and sideways drift shows up
  // in z.
  vehicle.driveForce = 80.0f;
  Simulate(scene, 1.0f);
  const neV3 moved = body->GetPos() - settled;
  EXPECT_GT(moved.x, 0.2f);
  EXPECT_LT(std::fabs(moved.z), 0.1f * moved.x);

  vehicle.driveForce = 0.0f;
  Simulate(scene, 30.0f);
  EXPECT_TRUE(Finite(body->GetPos()));
  EXPECT_LT(body->GetVelocity().Length(), 0.1f);
  vehicle.body = nullptr;
}

// A wheel that does not slide sideways must get no grip, not a NaN.
TEST(HeavyVehicle, GripFollowsTheRootOfTheSlideAndVanishesWithIt) {
  // 450 * sqrt(0.25) = 225, against the slide.
  EXPECT_NEAR(SlideGrip(neV3(0.0f, 0.0f, 0.25f), 450.0f, 450.0f).z, -225.0f, 1e-3f);
  // 450 * sqrt(3) would be about 779, so the limit of 450 applies.
  EXPECT_NEAR(SlideGrip(neV3(-3.0f, 0.0f, 0.0f), 450.0f, 450.0f).x, 450.0f, 1e-3f);
  const neV3 none = SlideGrip(neV3(), 450.0f, 450.0f);
  EXPECT_EQ(none.Length(), 0.0f);
}

TEST(HeavyVehicle, ResistanceUsesItsOwnFigures) {
  const ResistanceModel model{0.05f, 2.0f, 1.5f, 100.0f, k_HeavyVehicleMass};
  // The sum used at speed 10 would give only about 0.76 here; slow motion is braked by a rule of
  // its own.
  EXPECT_NEAR(DragAndRollingResistance(neV3(0.5f, 0, 0), model).x, -25.0f, 1e-3f);
  // 1.5 * 10 = 15 plus 0.05 * 10 * 10 = 5.
  EXPECT_NEAR(DragAndRollingResistance(neV3(0, 0, 10.0f), model).z, -(15.0f + 5.0f), 1e-3f);
}

TEST(HeavyVehicle, WithoutBodiesTheTickHandsOverNoneAndNoShadowIsListed) {
  g_HeavyVehicleCount = 4;
  for (HeavyVehicle& vehicle : g_HeavyVehicles) vehicle.body = nullptr;
  // A marker: a slot without a body is not written, so the 7 must come through to the render copy.
  g_HandoverHeavyVehicleMatrix[1].SetTranslation({7, 7, 7});
  HandOverTickResults();
  TakeRaceHandover();
  int32_t slots[k_HeavyVehicleSlots];
  EXPECT_EQ(ShownHeavyVehicles(slots), 0);
  EXPECT_FLOAT_EQ(g_RenderHeavyVehicleMatrix[1].m[12], 7.0f);

  PhysicsScene scene;
  neRigidBody* body = scene.AddBox(neV3(3, 1, 2), neV3(2, 1, 2));
  g_HeavyVehicles[2].body = body;
  g_HeavyVehicles[2].bodyType = 1;
  g_HeavyVehicleCount = 2;  // slot 2 lies beyond the count
  HandOverTickResults();
  TakeRaceHandover();
  EXPECT_EQ(ShownHeavyVehicles(slots), 0);

  g_HeavyVehicleCount = 8;  // never more than the four slots
  HandOverTickResults();
  TakeRaceHandover();
  ASSERT_EQ(ShownHeavyVehicles(slots), 1);
  // The list is packed and holds slot numbers, so slot 2 comes first.
  EXPECT_EQ(slots[0], 2);
  EXPECT_FLOAT_EQ(g_RenderHeavyVehicleMatrix[2].m[12], 3.0f);
  BlobCorner corners[4];
  ASSERT_TRUE(HeavyBlobShadowCorners(g_RenderHeavyVehicleView[2], corners));
  // Relative to the body at x 3, z 2, the corners lie 8.4 behind, 3.2 ahead and 0.2 to the side.
  EXPECT_FLOAT_EQ(corners[0].x, -5.4f);
  EXPECT_FLOAT_EQ(corners[1].x, 6.2f);
  EXPECT_FLOAT_EQ(corners[0].z, 2.2f);
  HeavyVehicleView odd = g_RenderHeavyVehicleView[2];
  odd.bodyType = 2;
  EXPECT_FALSE(HeavyBlobShadowCorners(odd, corners));

  // The body goes with the scene, so the global slot must drop it; the last hand-over passes the
  // empty state on to the render copies for later tests.
  g_HeavyVehicles[2] = HeavyVehicle();
  g_HeavyVehicleCount = 0;
  HandOverTickResults();
  TakeRaceHandover();
}
