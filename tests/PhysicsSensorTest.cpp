// Line sensors: what they see, where, and what they ignore.
#include <gtest/gtest.h>

#include <string>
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

// Four lines at a body's corners, as a car carries them, over bodies made
// before and after it: each line finds the nearest box across it, whichever
// body holds it and wherever that body's own position is; a box between the
// lines touches none of them.
TEST(PhysicsSensor, EachLineFindsTheNearestBoxOfAnyBodyAcrossIt) {
  PhysicsScene scene;
  scene.AddGround();
  struct Blocker {
    neV3 position, boxOffset;
    float height;
  };
  auto addBlocker = [&](const Blocker& b) {
    neRigidBody* blocker = scene.sim->CreateRigidBody();
    neGeometry* shape = blocker->AddGeometry();
    shape->SetBoxSize(0.6f, b.height, 0.6f);
    neT3 place;
    place.pos = b.boxOffset;
    shape->SetTransform(place);
    blocker->UpdateBoundingInfo();
    blocker->SetPos(b.position);
    blocker->GravityEnable(false);
  };
  addBlocker({{2, 0.2f, 3}, {}, 0.2f});  // under line 0, its top at 0.3
  neRigidBody* body = scene.AddBox({3, 1, 4}, {1, 0.2f, 1}, 1, 100);
  body->GravityEnable(false);
  const neV3 corners[] = {{-1, -0.25f, -1}, {1, -0.25f, -1}, {-1, -0.25f, 1}, {1, -0.25f, 1}};
  std::vector<neSensor*> sensors;
  for (const neV3& corner : corners) {
    sensors.push_back(body->AddSensor());
    sensors.back()->SetLineSensor(corner, {0, -1, 0});
  }
  addBlocker({{2, 0.4f, 3}, {}, 0.2f});      // above the first one under line 0: top at 0.5
  addBlocker({{10, 0.1f, 3}, {-6, 0, 0}, 0.2f});  // its box under line 1, its origin far off: top at 0.2
  addBlocker({{4, 0.6f, 5}, {}, 0.2f});      // under line 3: top at 0.7
  addBlocker({{3, 0.5f, 4}, {}, 0.4f});      // between the lines
  scene.sim->Advance(0.01f, 1);
  // A line from y 0.75 down 1 unit: depth 0.25 plus the height of what it meets.
  const float depths[] = {0.75f, 0.45f, 0.25f, 0.95f};
  for (size_t i = 0; i < sensors.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_NEAR(sensors[i]->GetDetectDepth(), depths[i], 2e-3f);
    EXPECT_NEAR(sensors[i]->GetDetectNormal().y, 1.0f, 1e-4f);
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
