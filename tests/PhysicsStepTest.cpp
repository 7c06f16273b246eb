// Stepping, controllers, mass and motion of bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/support/PhysicsScene.h"

namespace {

// Records every call and pushes with a fixed force, optionally only in the
// first sub-step of each Advance.
class RecordingController : public neRigidBodyControllerCallback {
 public:
  // The step is recorded before the size is tested, so the first call sees a size of 1. The list
  // is not cleared here, so with firstOnly set a controller pushes once in its whole life, however
  // many times Advance is called.
  void RigidBodyControllerCallback(neRigidBodyController* controller, float timeStep) override {
    steps.push_back(timeStep);
    bodies.push_back(controller->GetRigidBody());
    if (!firstOnly || steps.size() == 1) controller->SetControllerForce(force);
  }
  std::vector<float> steps;
  std::vector<neRigidBody*> bodies;
  neV3 force;
  bool firstOnly = false;
};

}  // namespace

TEST(PhysicsStep, ControllerRunsOncePerSubStep) {
  struct Case {
    float seconds;
    int subSteps;
    size_t calls;
    bool active = true;
  };
  // No time, negative time, no sub-steps and a parked body each mean no call at all.
  const Case cases[] = {{0.04f, 4, 4}, {0.0f, 4, 0}, {-0.1f, 4, 0}, {0.04f, 0, 0}, {0.03f, 1, 1}, {0.04f, 4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s in " << c.subSteps << (c.active ? "" : ", parked"));
    PhysicsScene scene;
    neRigidBody* body = scene.sim->CreateRigidBody();
    RecordingController controller;
    body->AddController(&controller, 0);
    body->Active(c.active);
    scene.sim->Advance(c.seconds, c.subSteps);
    ASSERT_EQ(controller.steps.size(), c.calls);
    // The time is split evenly, so 0.04 s in 4 gives 0.01 s each. In the case with 0 sub-steps the
    // list is empty and the division is not reached.
    for (float step : controller.steps) EXPECT_FLOAT_EQ(step, c.seconds / c.subSteps);
    for (neRigidBody* seen : controller.bodies) EXPECT_EQ(seen, body);
  }
}

TEST(PhysicsStep, ControllerForceActsForItsSubStepOnly) {
  struct Case {
    bool firstOnly;
    float expectedDv;
  };
  // A force of 100 on a mass of 100 accelerates by 1. Over ten sub-steps of 0.1 s that adds 1.0,
  // and over the first alone 0.1. A force that stayed on after its sub-step would give 1.0 in both
  // cases.
  for (Case c : {Case{false, 1.0f}, Case{true, 0.1f}}) {
    PhysicsScene scene;
    neRigidBody* body = scene.sim->CreateRigidBody();
    body->SetMass(100);
    body->GravityEnable(false);
    RecordingController controller;
    controller.force = {100, 0, 0};
    controller.firstOnly = c.firstOnly;
    body->AddController(&controller, 0);
    scene.sim->Advance(1.0f, 10);
    EXPECT_NEAR(body->GetVelocity().x, c.expectedDv, 1e-4f);
    EXPECT_NEAR(body->GetVelocity().y, 0.0f, 1e-6f);
  }
}

TEST(PhysicsStep, GravityAndNoDamping) {
  PhysicsScene scene;
  neRigidBody* body = scene.sim->CreateRigidBody();
  body->SetVelocity({2, 0, 0});
  // Under constant gravity the speed after one second is 9.81 however finely it is divided. The
  // sideways speed has nothing acting on it, so any damping would show as a value below 2.
  scene.sim->Advance(1.0f, 100);
  EXPECT_NEAR(body->GetVelocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(body->GetVelocity().x, 2.0f, 1e-6f);
}

TEST(PhysicsStep, BoxInertiaFollowsTheLongestSide) {
  neV3 inertia = neBoxInertiaTensor(4.875f, 1.125f, 2.175f, 100);
  // The expected value equals 100 · 4.875² · 2/3 on every axis; the two shorter sides leave no
  // trace in it.
  for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(inertia[axis], 1584.375f);
}

TEST(PhysicsStep, MassPropertiesAreExactlyWhatIsSet) {
  PhysicsScene scene;
  neRigidBody* body = scene.AddBox({0, 10, 0}, {6.5f, 1.5f, 2.9f}, 1, 100);
  neGeometry* offCentre = body->AddGeometry();
  offCentre->SetBoxSize(1, 1, 1);
  // The second box sits 3 to one side, so a centre of mass or an inertia worked out from the
  // shapes would differ from the values checked below.
  offCentre->SetTransform({neM3{}, neV3(3, 0, 0)});
  body->UpdateBoundingInfo();
  body->SetInertiaTensor({2, 4, 8});
  body->GravityEnable(false);
  body->SetAngularMomentum({2, 4, 8});  // with an identity rotation: ω = (1, 1, 1)
  neV3 spin = body->GetAngularVelocity();
  EXPECT_FLOAT_EQ(spin.x, 1.0f);
  EXPECT_FLOAT_EQ(spin.y, 1.0f);
  EXPECT_FLOAT_EQ(spin.z, 1.0f);
  EXPECT_EQ(body->GetMass(), 100.0f);
  // The position stays the centre of mass, however the shapes lie.
  EXPECT_EQ(body->GetPos().x, 0.0f);
  EXPECT_EQ(body->GetPos().y, 10.0f);
  // The spin is stopped before stepping, so only a shift of the centre of mass could move the
  // body.
  body->SetAngularMomentum({0, 0, 0});
  scene.sim->Advance(0.1f, 4);
  EXPECT_EQ(body->GetPos().y, 10.0f);
}

TEST(PhysicsStep, VelocityAtPointAddsSpinCrossOffset) {
  PhysicsScene scene;
  neRigidBody* body = scene.sim->CreateRigidBody();
  // With an inertia of 1 on each axis, the angular momentum set below is also the angular
  // velocity.
  body->SetInertiaTensor({1, 1, 1});
  body->SetVelocity({1, 0, 0});
  body->SetAngularMomentum({0, 2, 0});
  // The cross product is (2 · 3, 0, 0) = (6, 0, 0), which makes 7 with the body's own speed.
  // Swapping its operands would give 1 - 6 = -5.
  neV3 v = body->GetVelocityAtPoint({0, 0, 3});  // (1,0,0) + (0,2,0) × (0,0,3)
  EXPECT_FLOAT_EQ(v.x, 7.0f);
  EXPECT_FLOAT_EQ(v.y, 0.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST(PhysicsStep, UserDataKeepsAFullPointer) {
  PhysicsScene scene;
  neRigidBody* body = scene.sim->CreateRigidBody();
  // The value needs more than 32 bits, so storing it in a narrower integer or a float would change
  // it.
  const uintptr_t high = static_cast<uintptr_t>(0x7f12'3456'789a'bcdeULL);
  body->SetUserData(high);
  scene.sim->Advance(0.01f, 1);
  EXPECT_EQ(body->GetUserData(), high);
}

TEST(PhysicsStep, AxisAngleOfBodyRotation) {
  struct Case {
    neV3 angles;
    neV3 axis;
    float angle;
  };
  // The angle comes back positive, so a turn of -0.5 about +y is reported as 0.5 about -y.
  const Case cases[] = {
      {{0, 1.2f, 0}, {0, 1, 0}, 1.2f},
      {{0, -0.5f, 0}, {0, -1, 0}, 0.5f},
      {{0.7f, 0, 0}, {1, 0, 0}, 0.7f},
      {{0, 0, 2.5f}, {0, 0, 1}, 2.5f},
  };
  for (const Case& c : cases) {
    PhysicsScene scene;
    neRigidBody* body = scene.sim->CreateRigidBody();
    neM3 rotation;
    rotation.RotateXYZ(c.angles);
    body->SetRotation(rotation);
    neV3 axis;
    float angle;
    body->GetRotationQ().GetAxisAngle(axis, angle);
    EXPECT_NEAR(angle, c.angle, 1e-5f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(axis[i], c.axis[i], 1e-5f);
  }
  neM3 yaw;
  yaw.RotateXYZ({0, 0.5f, 0});  // turns +x toward -z
  // Element 0 of the matrix is where the body's x axis ends up, here with a z of about -0.479.
  EXPECT_NEAR(yaw[0].z, -std::sin(0.5f), 1e-6f);
}

TEST(PhysicsStep, ControlledBodyNeverSleeps) {
  PhysicsScene scene;
  scene.AddGround();
  neRigidBody* body = scene.AddBox({0, 0.5f, 0}, {1, 1, 1}, 2, 10);
  body->SetSleepingParameter(0.01f);
  RecordingController controller;
  body->AddController(&controller, 0);
  // This is 15 s of rest in all. The controller still runs but its force is unchanged, so the body
  // gets no fresh push that could keep it awake.
  for (int i = 0; i < 300; ++i) scene.sim->Advance(0.05f, 4);  // long enough for Bullet to park a resting body
  controller.force = {0, 1000, 0};
  scene.sim->Advance(0.1f, 4);
  // A force of 1000 on a mass of 10 lifts at 100 - 9.81, about 90. In 0.1 s that is a rise of
  // roughly 0.45, far beyond the 0.05 asked for, while a sleeping body would stay at 0.5.
  EXPECT_GT(body->GetPos().y, 0.55f);
}

TEST(PhysicsStep, CreationNeverRunsOutOfRoom) {
  neSimulatorSizeInfo tiny;
  // The sizes ask for one body and one geometry, and the loop then makes 1004 and 5020, so they
  // must not act as limits.
  tiny.rigidBodiesCount = 1;
  tiny.geometriesCount = 1;
  neSimulator* sim = neSimulator::CreateSimulator(tiny);
  // Sets keep distinct pointers only, so handing out the same object twice would leave the final
  // counts short.
  std::set<neRigidBody*> bodies;
  std::set<neGeometry*> geometries;
  for (int i = 0; i < 1004; ++i) {  // four cars and a thousand parked five-box objects
    neRigidBody* body = sim->CreateRigidBody();
    ASSERT_NE(body, nullptr);
    for (int g = 0; g < 5; ++g) {
      neGeometry* geometry = body->AddGeometry();
      ASSERT_NE(geometry, nullptr);
      geometry->SetBoxSize(1, 1, 1);
      geometries.insert(geometry);
    }
    // The bodies stand on a grid 32 wide with a spacing of 3, so their unit boxes do not touch:
    // number 33 goes to x 3, z 3.
    body->SetPos({static_cast<float>(i % 32) * 3, 0, static_cast<float>(i / 32) * 3});
    body->Active(i < 4);
    bodies.insert(body);
  }
  sim->Advance(0.01f, 1);
  EXPECT_EQ(bodies.size(), 1004u);
  EXPECT_EQ(geometries.size(), 5020u);
  // This simulator was made directly and not through PhysicsScene, so the test has to destroy it
  // itself.
  neSimulator::DestroySimulator(sim);
}
