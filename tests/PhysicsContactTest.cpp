// Contacts: the collision table, the callback, materials and parked bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "tests/support/PhysicsScene.h"

namespace {

// The callback is a plain function with no state of its own, so contacts gather in this global. It
// outlives each scene, and a test must clear it before recording.
std::vector<neCollisionInfo> g_Contacts;
void RecordContact(neCollisionInfo& contact) { g_Contacts.push_back(contact); }

// Steps until something touches or a second has passed; returns the contacts
// of the first sub-step that reported any.
std::vector<neCollisionInfo> StepUntilTouch(PhysicsScene& scene) {
  g_Contacts.clear();
  scene.sim->SetCollisionCallback(&RecordContact);
  // Up to 400 single sub-steps of 0.0025 make one second. Advancing one sub-step at a time lets
  // the loop stop before a later sub-step adds its contacts to the first ones.
  for (int i = 0; i < 400 && g_Contacts.empty(); ++i) scene.sim->Advance(0.0025f, 1);
  return g_Contacts;
}

}  // namespace

TEST(PhysicsContact, DroppedBoxReportsMaterialsAndImpactSpeedPerPoint) {
  PhysicsScene scene;
  scene.AddGround();
  // The callback response has to be asked for, because a pair left unset collides without
  // reporting.
  scene.sim->GetCollisionTable()->Set(0, neCollisionTable::k_TerrainId, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  neRigidBody* box = scene.AddBox({0, 1.25f, 0}, {1, 0.5f, 1}, 2);  // bottom face 1 above the ground
  std::vector<neCollisionInfo> contacts = StepUntilTouch(scene);
  ASSERT_FALSE(contacts.empty());
  EXPECT_LE(contacts.size(), 4u);  // a face on a plane touches at its four corners at most
  // A fall of 1 from rest ends at √(2 · 9.81 · 1), about 4.43. One sub-step changes the speed by
  // about 0.025, so the tolerance of 0.1 covers touching a step early or late.
  float impactSpeed = std::sqrt(2.0f * 9.81f * 1.0f);
  for (const neCollisionInfo& c : contacts) {
    EXPECT_EQ(c.bodyA, box);
    // The terrain is not a rigid body, so its side of the contact has a null pointer and is told
    // apart by its type.
    EXPECT_EQ(c.bodyB, nullptr);
    EXPECT_EQ(c.typeA, neBodyType::RigidBody);
    EXPECT_EQ(c.typeB, neBodyType::Terrain);
    EXPECT_EQ(c.materialIdA, 2);
    EXPECT_EQ(c.materialIdB, 0);
    EXPECT_NEAR(c.velocity.y, -impactSpeed, 0.1f);
  }
}

TEST(PhysicsContact, NearbyButNotTouchingReportsNothing) {
  PhysicsScene scene;
  scene.AddGround();
  // This pair is set to report, so an empty list means that no touch was found and not that
  // reporting was off.
  scene.sim->GetCollisionTable()->Set(0, -1, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  scene.sim->SetCollisionCallback(&RecordContact);
  neRigidBody* box = scene.AddBox({0, 0.51f, 0}, {1, 1, 1}, 2);  // 0.01 above, inside Bullet's contact margin
  // Without gravity the gap of 0.01 stays open for the whole step.
  box->GravityEnable(false);
  g_Contacts.clear();
  scene.sim->Advance(0.1f, 4);
  EXPECT_TRUE(g_Contacts.empty());
}

TEST(PhysicsContact, CollisionTableResponses) {
  struct Case {
    int response;  // set for (0, terrain); -2: left unset
    bool landsOnGround;
    bool reported;
  };
  const Case cases[] = {
      {-2, true, false},
      {neCollisionTable::RESPONSE_IGNORE, false, false},
      {neCollisionTable::RESPONSE_IMPULSE, true, false},
      {neCollisionTable::RESPONSE_CALLBACK, false, true},
      {neCollisionTable::RESPONSE_IMPULSE_CALLBACK, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.response);
    PhysicsScene scene;
    scene.AddGround();
    if (c.response != -2) scene.sim->GetCollisionTable()->Set(-1, 0, c.response);  // either order
    neRigidBody* box = scene.AddBox({0, 1, 0}, {1, 1, 1}, 2);
    g_Contacts.clear();
    scene.sim->SetCollisionCallback(&RecordContact);
    // Two seconds are ample: the box needs about 0.32 s to fall the 0.5 to the ground.
    for (int i = 0; i < 100; ++i) scene.sim->Advance(0.02f, 4);
    // A box at rest has its centre near 0.5, so 0.4 leaves room for slight sinking. One that
    // passes through is far below 0 by now.
    EXPECT_EQ(box->GetPos().y > 0.4f, c.landsOnGround);
    EXPECT_EQ(!g_Contacts.empty(), c.reported);
  }
}

TEST(PhysicsContact, SymmetricTableIgnoresBadIds) {
  neCollisionTable table;
  table.Set(5, 7, neCollisionTable::RESPONSE_CALLBACK);
  // The id 64 is out of range and the response 9 below is no valid one. Both writes must be
  // dropped, and both pairs then read as the default impulse response.
  table.Set(64, 0, neCollisionTable::RESPONSE_IGNORE);
  table.Set(0, 1, 9);
  EXPECT_EQ(table.Get(7, 5), neCollisionTable::RESPONSE_CALLBACK);
  EXPECT_EQ(table.Get(5, 7), neCollisionTable::RESPONSE_CALLBACK);
  EXPECT_EQ(table.Get(0, 1), neCollisionTable::RESPONSE_IMPULSE);
  EXPECT_EQ(table.Get(64, 0), neCollisionTable::RESPONSE_IMPULSE);
}

TEST(PhysicsContact, OrderIsCreationOrderAndRepeatable) {
  // Each call builds its own scene and clears the shared list, so the two results can agree only
  // through repeatable simulation.
  auto run = [] {
    PhysicsScene scene;
    scene.AddGround();
    neCollisionTable* table = scene.sim->GetCollisionTable();
    table->Set(0, -1, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
    table->Set(0, 0, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
    std::vector<neRigidBody*> bodies;
    // The boxes are 1 high and 1.05 apart, so they start clear of each other and meet while
    // falling. The small sideways shifts make the contacts uneven.
    for (int i = 0; i < 6; ++i)
      bodies.push_back(scene.AddBox({0.3f * (i % 2), 0.6f + 1.05f * i, 0.2f * (i % 3)}, {1, 1, 1}, 2));
    g_Contacts.clear();
    scene.sim->SetCollisionCallback(&RecordContact);
    for (int i = 0; i < 60; ++i) scene.sim->Advance(0.02f, 4);
    std::vector<std::tuple<int, int, int, int>> seen;
    // Addresses may differ between runs, so bodies are compared by their creation index, with -1
    // for the terrain.
    auto indexOf = [&](neRigidBody* b) {
      return b ? static_cast<int>(std::find(bodies.begin(), bodies.end(), b) - bodies.begin()) : -1;
    };
    for (const neCollisionInfo& c : g_Contacts) {
      int a = indexOf(c.bodyA), b = indexOf(c.bodyB);
      // In a pair of bodies the one made first is A; the terrain is B.
      EXPECT_TRUE(b == -1 || a < b);
      // Velocities are rounded to thousandths and kept as integers: -1.2346 becomes -1235.
      seen.emplace_back(a, b, c.materialIdA, static_cast<int>(std::lround(c.velocity.y * 1000)));
    }
    return seen;
  };
  auto first = run();
  // Two empty lists would be equal too, so the run must first prove that it recorded plenty.
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(first, run());
}

TEST(PhysicsContact, MaterialsCombineByTheSmaller) {
  struct Case {
    float groundFriction, boxFriction;
  };
  // Both orders are tried, so always taking the ground's value, or always the box's, fails one
  // case.
  for (Case c : {Case{0.4f, 0.6f}, Case{0.6f, 0.4f}}) {
    PhysicsScene scene;
    scene.AddGround();
    scene.sim->SetMaterial(0, c.groundFriction, 0.0f);
    scene.sim->SetMaterial(5, c.boxFriction, 0.0f);
    neRigidBody* box = scene.AddBox({0, 0.5f, 0}, {1, 1, 1}, 5);
    for (int i = 0; i < 10; ++i) scene.sim->Advance(0.01f, 1);  // settle
    box->SetVelocity({5, 0, 0});
    for (int i = 0; i < 300; ++i) scene.sim->Advance(0.01f, 1);
    // This gives about 3.19. A friction of 0.6 would stop the box near 2.12 and the product near
    // 5.31, both well outside the tolerance. It stops after about 1.3 s of the 3 s simulated.
    float stop = 25.0f / (2.0f * 0.4f * 9.81f);  // v² / 2μg with μ = 0.4 (a product would give 0.24)
    EXPECT_NEAR(box->GetPos().x, stop, 0.25f);
  }
}

TEST(PhysicsContact, InactiveBodyNeitherFallsNorBlocks) {
  PhysicsScene scene;
  scene.AddGround();
  // The slab spans y 1.75 to 2.25, right in the path of the box dropped from 4.
  neRigidBody* parked = scene.AddBox({0, 2, 0}, {2, 0.5f, 2});
  parked->Active(false);
  neRigidBody* faller = scene.AddBox({0, 4, 0}, {1, 1, 1});
  for (int i = 0; i < 100; ++i) scene.sim->Advance(0.02f, 4);
  // The comparison is exact because a parked body must not be moved at all.
  EXPECT_EQ(parked->GetPos().y, 2.0f);
  EXPECT_NEAR(faller->GetPos().y, 0.5f, 0.05f);  // fell through to the ground

  parked->SetPos({5, 3, 0});  // still settable while parked
  EXPECT_EQ(parked->GetPos().x, 5.0f);
}

TEST(PhysicsContact, GravitySettingSurvivesParking) {
  PhysicsScene scene;
  neRigidBody* body = scene.AddBox({0, 10, 0}, {1, 1, 1});
  // Gravity is switched off before parking, so waking the body must bring back this setting and
  // not plain gravity.
  body->GravityEnable(false);
  body->Active(false);
  scene.sim->Advance(0.02f, 4);
  body->Active(true);
  for (int i = 0; i < 50; ++i) scene.sim->Advance(0.02f, 4);
  EXPECT_EQ(body->GetPos().y, 10.0f);
  EXPECT_FALSE(body->GravityEnabled());
}

TEST(PhysicsContact, WokenStackWithoutGravityHoldsStill) {
  PhysicsScene scene;
  scene.AddGround();
  scene.sim->GetCollisionTable()->Set(0, 0, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  scene.sim->GetCollisionTable()->Set(0, -1, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  // A crate of five touching walls standing on the ground, parked then woken.
  const neV3 sizes[5] = {{1.8f, 2.6f, 0.2f}, {1.8f, 2.6f, 0.2f}, {0.2f, 2.6f, 1.4f}, {0.2f, 2.6f, 1.4f}, {1.8f, 0.3f, 1.8f}};
  // The parts meet exactly: the walls stand from 0 to 2.6, the lid lies from 2.6 to 2.9, and the
  // side walls end at z ±0.7, where the front and back ones begin.
  const neV3 places[5] = {{0, 1.3f, 0.8f}, {0, 1.3f, -0.8f}, {0.8f, 1.3f, 0}, {-0.8f, 1.3f, 0}, {0, 2.75f, 0}};
  std::vector<neRigidBody*> walls;
  for (int i = 0; i < 5; ++i) {
    neRigidBody* wall = scene.AddBox(places[i], sizes[i], 2, 2);
    wall->SetSleepingParameter(0);
    wall->Active(false);
    walls.push_back(wall);
  }
  scene.sim->Advance(0.02f, 4);
  for (int i = 0; i < 5; ++i) {
    // All five are woken and reset with no step in between, so none is simulated beside a
    // neighbour that is still parked.
    walls[i]->Active(true);
    walls[i]->SetVelocity({0, 0, 0});
    walls[i]->SetAngularMomentum({0, 0, 0});
    walls[i]->GravityEnable(false);
    walls[i]->SetPos(places[i]);
  }
  for (int i = 0; i < 100; ++i) scene.sim->Advance(0.02f, 4);
  // With no gravity and no starting speed, movement can come only from the contacts pushing the
  // walls apart.
  for (int i = 0; i < 5; ++i) EXPECT_LT((walls[i]->GetPos() - places[i]).Length(), 0.01f) << "wall " << i;
}
