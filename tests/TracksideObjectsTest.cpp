// Trackside objects: placement from a layout model, the bodies each type
// builds, and one object's life around the player (wake, knock, fall, park,
// reset) on real Bullet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/FrameTimer.h"
#include "physics/neSimulator.h"
#include "render/Quadtree.h"
#include "simulation/Car.h"
#include "core/ObjectPartBoxes.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "simulation/SurfaceMaterials.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/RaceFixtures.h"

namespace {

constexpr float k_Tick = 100.0f / 60.0f;  // a 1/60 s frame
constexpr float k_TickSeconds = 2.5f / 60.0f;

void Place(const std::vector<LayoutMark>& marks, MeshData& layout) {
  ASSERT_TRUE(DecodeFixture(LayoutModelOf(marks), layout));
  PlaceTracksideObjects(layout);
}

void ExpectRestPose(const TracksideObject& o) {
  for (int32_t b = 0; b < o.bodyCount; ++b) {
    neT3 pose = o.bodies[b]->GetTransform();
    neV3 rest = o.RestPositionOf(b);
    EXPECT_EQ(pose.pos.x, rest.x) << "body " << b;
    EXPECT_EQ(pose.pos.y, rest.y) << "body " << b;
    EXPECT_EQ(pose.pos.z, rest.z) << "body " << b;
    for (int c = 0; c < 3; ++c) ExpectNear(pose.rot[c], o.restRotation[c], 1e-6f);
    const Matrix4 drawn = RestBodyMatrix(o, b), body = BodyMatrix(pose);
    for (int e = 0; e < 16; ++e) EXPECT_NEAR(drawn.m[e], body.m[e], 1e-6f) << "body " << b << " element " << e;
  }
}

}  // namespace

TEST(TracksideObjects, PlacementTakesTheRestPoseFromTheFirstEdge) {
  struct Case {
    std::array<float, 3> ahead;
    neV3 xAxis;
  };
  const float r = std::sqrt(0.5f);
  const Case cases[] = {
      {{11, 2, 5}, {1, 0, 0}},        // along +x: no turn
      {{10, 2, 4}, {0, 0, -1}},       // -z: a quarter turn to the left
      {{10, 2, 6}, {0, 0, 1}},        // +z
      {{9, 2, 5}, {-1, 0, 0}},        // -x: half a turn
      {{13, 2, 8}, {r, 0, r}},        // any length: only the direction counts
  };
  for (const Case& c : cases) {
    MeshData layout;
    Place({{5, {10, 2, 5}, c.ahead}}, layout);
    ASSERT_EQ(g_TracksideObjectCount, 1);
    const TracksideObject& o = g_TracksideObjects[0];
    ExpectNear(o.restPosition, {10, 2, 5});
    ExpectNear(o.restRotation[0], c.xAxis);
    ExpectNear(o.restRotation[1], {0, 1, 0});
    ExpectNear(o.restRotation[2], c.xAxis.Cross({0, 1, 0}));
    EXPECT_EQ(o.type, 5);
    EXPECT_EQ(o.partCount, k_ObjectPartCounts[5]);
    EXPECT_EQ(o.impactSoundTimer, 10.0f);
    EXPECT_EQ(o.active, 0);
  }
}

TEST(TracksideObjects, PlacementKeepsLayoutOrderAndItsLimits) {
  // Group 2 listed before group 0 in the file still comes after it; group 30
  // has no type; types 24 and up are placed without parts.
  std::vector<LayoutMark> marks = {{2, {5, 0, 5}, {6, 0, 5}},   {0, {1, 0, 1}, {2, 0, 1}},
                                   {30, {9, 0, 9}, {10, 0, 9}}, {24, {7, 0, 7}, {8, 0, 7}},
                                   {0, {3, 0, 3}, {4, 0, 3}}};
  MeshData layout;
  Place(marks, layout);
  ASSERT_EQ(g_TracksideObjectCount, 4);
  const int types[] = {0, 0, 2, 24};
  const float x[] = {1, 3, 5, 7};
  std::vector<ObjectFoot> feet = LayoutObjectFeet(layout, g_TracksideObjectCount);
  ASSERT_EQ(feet.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g_TracksideObjects[i].type, types[i]) << i;
    EXPECT_EQ(g_TracksideObjects[i].restPosition.x, x[i]) << i;
    // The quadtree numbers the same triangles in the same order.
    EXPECT_EQ(feet[i].x, g_TracksideObjects[i].restPosition.x) << i;
    EXPECT_EQ(feet[i].z, g_TracksideObjects[i].restPosition.z) << i;
  }
  EXPECT_EQ(g_TracksideObjects[3].partCount, 0);
  EXPECT_EQ(TracksideBodyTotal(), 3);  // three pole signs of one body each; type 24 builds none

  std::vector<LayoutMark> many;
  for (int i = 0; i < 1005; ++i) many.push_back({i % 2, {float(i), 0, 0}, {float(i) + 1, 0, 0}});
  MeshData big;
  Place(many, big);
  EXPECT_EQ(g_TracksideObjectCount, k_MaxTracksideObjects);
  EXPECT_EQ(g_TracksideObjects[999].type, 1);  // group 0 holds 503, group 1 fills the rest
}

TEST(TracksideObjects, EachTypeBuildsItsBodiesInactiveAtRest) {
  struct Case {
    int type;
    int bodies;
    int boxesInFirstBody;
  };
  const Case cases[] = {{0, 1, 2}, {2, 1, 2}, {3, 4, 1}, {10, 1, 2}, {11, 1, 2}, {12, 1, 1},
                        {16, 5, 1}, {22, 5, 1}, {23, 4, 1}, {24, 0, 0}, {29, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    PhysicsScene scene;
    MeshData layout;
    // Two objects, so the second one's index shows in its bodies.
    Place({{c.type, {0, 0, 0}, {1, 0, 0}}, {c.type, {20, 1, -4}, {20, 1, -5}}}, layout);
    TracksideObject& o = g_TracksideObjects[1];
    o.CreatePhysics(scene.sim, 1);
    ASSERT_EQ(o.bodyCount, c.bodies);
    EXPECT_EQ(o.index, 1);
    EXPECT_EQ(o.active, 0);
    EXPECT_EQ(o.parked, 0);
    EXPECT_EQ(o.playerDistSq, 0.0f);
    const auto& rows = k_ObjectPartBoxes[c.type];
    int row = 0;
    for (int32_t b = 0; b < o.bodyCount; ++b) {
      neRigidBody* body = o.bodies[b];
      int boxes = 0;
      body->BeginIterateGeometry();
      while (neGeometry* box = body->GetNextGeometry()) {
        const ObjectPartBox& part = rows[row++];
        ExpectNear(box->GetBoxSize(), part.boxSize);
        ExpectNear(box->GetTransform().pos, part.boxOffset);
        EXPECT_EQ(box->GetMaterialIndex(), MaterialIndex(SurfaceMaterial::TracksideObject));
        ++boxes;
      }
      if (b == 0) {
        EXPECT_EQ(boxes, c.boxesInFirstBody);
      }
      const ObjectPartBox& last = rows[row - 1];
      EXPECT_EQ(last.endsBody, 1);
      EXPECT_EQ(body->GetMass(), last.mass);
      ExpectNear(body->GetInertiaTensor(), neBoxInertiaTensor(last.inertiaBoxSize, last.mass));
      EXPECT_EQ(body->GetUserData(), 1u);
      EXPECT_EQ(body->GetCollisionID(), 0);
      EXPECT_FALSE(body->Active());
      // The object faces -z: its +x offsets turn onto -z, its +z onto +x.
      neV3 offset = last.bodyOffset;
      ExpectNear(o.bodyOffset[b], {offset.z, offset.y, -offset.x});
      ExpectNear(body->GetPos(), neV3(20, 1, -4) + o.bodyOffset[b]);
    }
    EXPECT_EQ(row, k_ObjectPartCounts[c.type]);
    ExpectRestPose(o);
  }
}

namespace {

// One stack of five boxes (type 16) on flat ground and a player body that the
// test moves about; the player takes part in nothing.
class ObjectLife : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddGround();
    Place({{16, {0, 0, 0}, {1, 0, 0}}}, layout);
    object.CreatePhysics(scene.sim, 0);
    player = scene.sim->CreateRigidBody();
    player->Active(false);
    g_Cars[0].body = player;
    g_FrameTicks = k_Tick;
  }
  void TearDown() override {
    g_Cars[0].body = nullptr;
    g_TracksideObjectCount = 0;
  }

  void PlayerAt(float distance) { player->SetPos({distance, 1, 0}); }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      scene.sim->Advance(k_TickSeconds, 4);
      UpdateTracksideObjects();
    }
  }
  // The tick's hand-over lists the object as awake.
  bool Listed() const {
    HandOverObjectPoses();
    return g_HandoverObjectPoses.count == 1 && g_HandoverObjectPoses.entries[0].index == 0;
  }
  bool AnyKnocked() const {
    for (int32_t b = 0; b < object.bodyCount; ++b)
      if (object.knocked[b]) return true;
    return false;
  }

  PhysicsScene scene;
  MeshData layout;
  TracksideObject& object = g_TracksideObjects[0];
  neRigidBody* player = nullptr;
};

}  // namespace

TEST_F(ObjectLife, WakesAtTenFallsWhenKnockedAndResetsOnceFarAndOutOfSight) {
  ASSERT_EQ(object.bodyCount, 5);
  object.hitAwarded = 1;

  PlayerAt(10);  // exactly 10 away: not yet
  Tick();
  EXPECT_EQ(object.playerDistSq, 100.0f);
  EXPECT_EQ(object.active, 0);
  EXPECT_FALSE(object.bodies[0]->Active());
  EXPECT_FALSE(Listed());

  PlayerAt(std::sqrt(99.8f));
  Tick();
  ASSERT_EQ(object.active, 1);
  EXPECT_EQ(object.parked, 0);
  EXPECT_EQ(object.hitAwarded, 0);
  EXPECT_EQ(object.impactSoundTimer, 10.0f);
  for (int32_t b = 0; b < object.bodyCount; ++b) {
    EXPECT_TRUE(object.bodies[b]->Active());
    EXPECT_FALSE(object.bodies[b]->GravityEnabled());
  }
  ExpectRestPose(object);
  EXPECT_TRUE(Listed());

  PlayerAt(15);  // 15 counts as near: nothing parks, untouched pieces hang still
  Tick(30);
  EXPECT_EQ(object.active, 1);
  EXPECT_EQ(object.parked, 0);
  EXPECT_FALSE(AnyKnocked());
  EXPECT_NEAR(object.impactSoundTimer, 10.0f + 30 * 0.01f * k_Tick, 1e-3f);
  for (int32_t b = 0; b < object.bodyCount; ++b) ExpectNear(object.bodies[b]->GetPos(), object.RestPositionOf(b), 1e-3f);

  // A push at the top: the whole stack is knocked and falls.
  object.bodies[4]->SetVelocity({4, 0, 0});
  Tick(60);
  for (int32_t b = 0; b < object.bodyCount; ++b) {
    EXPECT_EQ(object.knocked[b], 1) << b;
    EXPECT_TRUE(object.bodies[b]->GravityEnabled()) << b;
  }
  EXPECT_LT(object.bodies[4]->GetPos().y, object.RestPositionOf(4).y - 1.0f);

  PlayerAt(20);  // far, but the pieces lie within 50: still knocked
  Tick(10);
  EXPECT_EQ(object.parked, 0);
  EXPECT_TRUE(AnyKnocked());

  PlayerAt(80);
  Tick();
  EXPECT_EQ(object.parked, 1);
  EXPECT_EQ(object.active, 1);
  EXPECT_FALSE(AnyKnocked());
  for (int32_t b = 0; b < object.bodyCount; ++b) EXPECT_FALSE(object.bodies[b]->GravityEnabled());
  Tick();
  EXPECT_EQ(object.active, 0);
  for (int32_t b = 0; b < object.bodyCount; ++b) EXPECT_FALSE(object.bodies[b]->Active());
  ExpectRestPose(object);
  EXPECT_FALSE(Listed());  // back at rest: drawn from the rest pose
  Tick();
  ExpectRestPose(object);

  object.hitAwarded = 1;
  PlayerAt(5);
  Tick();
  EXPECT_EQ(object.active, 1);
  EXPECT_EQ(object.parked, 0);
  EXPECT_EQ(object.hitAwarded, 0);
}

TEST_F(ObjectLife, AnUntouchedObjectParksAndResetsTheSameWay) {
  PlayerAt(5);
  Tick();
  ASSERT_EQ(object.active, 1);
  Tick(20);
  PlayerAt(15.5f);
  Tick();
  EXPECT_EQ(object.parked, 1);
  Tick();
  EXPECT_EQ(object.active, 0);
  ExpectRestPose(object);
}

TEST_F(ObjectLife, ObjectsWithoutPartsNeverWake) {
  MeshData empty;
  Place({{24, {0, 0, 0}, {1, 0, 0}}}, empty);
  object.CreatePhysics(scene.sim, 0);
  PlayerAt(1);
  Tick();
  EXPECT_EQ(object.active, 0);
  EXPECT_EQ(object.playerDistSq, 1.0f);
  EXPECT_FALSE(Listed());
}

// The drawing sees a tumbling piece where the tick left it: its render matrix
// is that tick's body transform, laid out as the car matrices are.
TEST_F(ObjectLife, AKnockedObjectsRenderMatricesAreItsTicksBodyTransforms) {
  PlayerAt(5);
  Tick();
  object.bodies[4]->SetVelocity({4, 0, 0});
  object.bodies[4]->SetAngularMomentum({0, 0, 3});
  Tick(20);
  ASSERT_EQ(object.knocked[4], 1);
  g_RenderObjectPoses.count = 7;  // left by an earlier frame
  HandOverObjectPoses();
  TakeObjectPoses();

  ASSERT_EQ(g_RenderObjectPoses.count, 1);
  const ObjectPose& pose = g_RenderObjectPoses.entries[0];
  EXPECT_EQ(pose.index, 0);
  ASSERT_EQ(pose.bodyCount, 5);
  for (int32_t b = 0; b < 5; ++b) {
    const neT3 t = object.bodies[b]->GetTransform();
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) EXPECT_EQ(pose.body[b].m[r + 4 * c], t.rot[c][r]) << b;
      EXPECT_EQ(pose.body[b].m[12 + r], t.pos[r]) << b;
      EXPECT_EQ(pose.body[b].m[4 * r + 3], 0.0f) << b;
    }
    EXPECT_EQ(pose.body[b].m[15], 1.0f);
  }
  EXPECT_GT(std::fabs(pose.body[4].m[1]), 0.01f);  // the top box has turned
  ClearObjectPoses();
}

// No object type builds more bodies than a pose entry holds.
TEST(TracksideObjects, EveryTypeFitsAPoseEntry) {
  for (int32_t type = 0; type < k_ObjectTypeCount; ++type) {
    int32_t bodies = 0;
    for (int32_t part = 0; part < k_ObjectPartCounts[type]; ++part) bodies += k_ObjectPartBoxes[type][part].endsBody;
    EXPECT_LE(bodies, k_MaxObjectBodies) << "type " << type;
  }
}
