// Line sensors: what they see, where, and what they ignore.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/PhysicsScene.h"

namespace {

// A body 1 above the ground with one sensor from y -0.25 down 1 unit and its
// own wheel sphere across the line, the way a car carries them.
neSensor* AddSensorBody(PhysicsScene& scene, neRigidBody*& body) {
  body = scene.AddBox({3, 1, 4}, {1, 0.2f, 1}, 1, 100);
  neGeometry* wheel = body->AddGeometry();
  wheel->SetSphereDiameter(0.4f);
  wheel->SetTransform({neM3{}, neV3(0, -0.65f, 0)});
  wheel->SetMaterialIndex(3);
  body->UpdateBoundingInfo();
  body->GravityEnable(false);
  neSensor* sensor = body->AddSensor();
  sensor->SetLineSensor({0, -0.25f, 0}, {0, -1, 0});
  return sensor;
}

}  // namespace

TEST(PhysicsSensor, FlatGroundBothWindings) {
  for (bool flipped : {false, true}) {
    SCOPED_TRACE(flipped ? "face down" : "face up");
    PhysicsScene scene;
    scene.AddGround(0.0f, flipped);
    neRigidBody* body;
    neSensor* sensor = AddSensorBody(scene, body);
    EXPECT_EQ(sensor->GetDetectDepth(), 0.0f);
    scene.sim->Advance(0.01f, 1);
    EXPECT_NEAR(sensor->GetDetectDepth(), 0.25f, 1e-4f);
    EXPECT_NEAR(sensor->GetDetectNormal().x, 0.0f, 1e-5f);
    EXPECT_NEAR(sensor->GetDetectNormal().y, 1.0f, 1e-5f);
    EXPECT_NEAR(sensor->GetDetectContactPoint().x, 3.0f, 1e-4f);
    EXPECT_NEAR(sensor->GetDetectContactPoint().y, 0.0f, 1e-4f);
    EXPECT_NEAR(sensor->GetDetectContactPoint().z, 4.0f, 1e-4f);
    EXPECT_EQ(sensor->GetLinePos().y, -0.25f);
  }
}

TEST(PhysicsSensor, SeesOtherBodiesBoxesOnlyWhileActive) {
  struct Case {
    const char* name;
    neGeometry::Kind blocker;
    bool blockerActive;
    float depth;
  };
  const Case cases[] = {
      {"active box above the ground", neGeometry::Kind::Box, true, 0.75f},  // top face at y 0.5
      {"inactive box", neGeometry::Kind::Box, false, 0.25f},
      {"another body's sphere", neGeometry::Kind::Sphere, true, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene scene;
    scene.AddGround();
    neRigidBody* body;
    neSensor* sensor = AddSensorBody(scene, body);
    neRigidBody* blocker = scene.sim->CreateRigidBody();
    neGeometry* shape = blocker->AddGeometry();
    if (c.blocker == neGeometry::Kind::Box)
      shape->SetBoxSize(2, 0.2f, 2);
    else
      shape->SetSphereDiameter(0.4f);
    blocker->SetPos({3, 0.4f, 4});
    blocker->GravityEnable(false);
    blocker->Active(c.blockerActive);
    scene.sim->Advance(0.01f, 1);
    EXPECT_NEAR(sensor->GetDetectDepth(), c.depth, 2e-3f);
  }
}

TEST(PhysicsSensor, FollowsTheBodyEverySubStepAndClearsInTheAir) {
  PhysicsScene scene;
  scene.AddGround();
  neRigidBody* body;
  neSensor* sensor = AddSensorBody(scene, body);
  body->SetPos({3, 0.9f, 4});
  scene.sim->Advance(0.01f, 1);
  EXPECT_NEAR(sensor->GetDetectDepth(), 0.35f, 1e-4f);
  body->SetPos({3, 5, 4});
  scene.sim->Advance(0.01f, 1);
  EXPECT_EQ(sensor->GetDetectDepth(), 0.0f);
}

TEST(PhysicsSensor, TerrainIsCopiedAndBadTrianglesLeftOut) {
  PhysicsScene scene;
  {
    std::vector<neV3> vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    std::vector<neTriangle> triangles(3);
    int indices[3][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 99}};
    for (int t = 0; t < 3; ++t)
      for (int k = 0; k < 3; ++k) triangles[t].indices[k] = indices[t][k];
    neTriangleMesh mesh{vertices.data(), 4, triangles.data(), 3};
    scene.sim->SetTerrainMesh(&mesh);
  }  // the caller frees its arrays at once
  neRigidBody* body;
  neSensor* sensor = AddSensorBody(scene, body);
  scene.sim->Advance(0.01f, 1);
  EXPECT_NEAR(sensor->GetDetectDepth(), 0.25f, 1e-4f);

  neTriangleMesh empty;
  scene.sim->SetTerrainMesh(&empty);
  scene.sim->Advance(0.01f, 1);
  EXPECT_EQ(sensor->GetDetectDepth(), 0.0f);
}

TEST(PhysicsSensor, IterationInCreationOrderThenNull) {
  PhysicsScene scene;
  neRigidBody* body = scene.sim->CreateRigidBody();
  std::vector<neSensor*> made;
  for (int i = 0; i < 4; ++i) {
    made.push_back(body->AddSensor());
    made.back()->SetLineSensor({static_cast<float>(i), 0, 0}, {0, -1, 0});
  }
  for (int pass = 0; pass < 2; ++pass) {
    body->BeginIterateSensor();
    for (neSensor* expected : made) EXPECT_EQ(body->GetNextSensor(), expected);
    EXPECT_EQ(body->GetNextSensor(), nullptr);
  }
}
