/*
 * Places the objects from a layout mesh, builds their bodies and runs each through its life around
 * the player. PlaceTracksideObjects must come first, as CreatePhysics needs the type and rest pose
 * it sets. After that UpdateTracksideObjects drives the cycle once per tick: wake, knock, park,
 * reset. The active, parked and knocked flags carry the state from one tick to the next.
 */
#include "simulation/TracksideObjects.h"

#include "core/FrameTimer.h"
#include "core/MeshModel.h"
#include "core/VecMath.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "core/ObjectPartBoxes.h"
#include "simulation/SurfaceMaterials.h"

TracksideObject g_TracksideObjects[k_MaxTracksideObjects];
int32_t g_TracksideObjectCount = 0;

namespace {

float FlatDistSq(const neV3& a, const neV3& b) {
  // Height is left out, so a piece or player above or below counts as near.
  float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// Still, at the given pose, as a sleeping or reset body must be.
void Hold(neRigidBody* body, const neV3& position, const neM3& rotation) {
  body->SetVelocity(neV3());
  body->SetAngularMomentum(neV3());
  body->SetPos(position);
  body->SetRotation(rotation);
}

}  // namespace

void TracksideObject::CreatePhysics(neSimulator* simulator, int32_t objectIndex) {
  index = objectIndex;
  bodyCount = 0;
  partCount = k_ObjectPartCounts[type];
  const auto& rows = k_ObjectPartBoxes[type];
  neRigidBody* body = nullptr;
  for (int32_t part = 0; part < partCount; ++part) {
    const ObjectPartBox& row = rows[part];
    // Consecutive rows share one body until a row with endsBody closes it. Rows flagged 0, 0, 1, 1
    // build two bodies, the first with three boxes and the second with one. The last row of a type
    // must close its body, or that body is never stored.
    if (body == nullptr) body = simulator->CreateRigidBody();
    neGeometry* box = body->AddGeometry();
    box->SetBoxSize(row.boxSize);
    neT3 placement;
    placement.pos = row.boxOffset;
    box->SetTransform(placement);
    box->SetMaterialIndex(MaterialIndex(SurfaceMaterial::TracksideObject));
    if (!row.endsBody) continue;

    body->UpdateBoundingInfo();
    body->SetInertiaTensor(neBoxInertiaTensor(row.inertiaBoxSize, row.mass));
    body->SetMass(row.mass);
    body->SetSleepingParameter(0.0f);
    body->UpdateBoundingInfo();
    body->SetUserData(static_cast<uintptr_t>(index));
    body->SetCollisionID(0);
    int32_t b = bodyCount;
    knocked[b] = 0;
    body->Active(false);
    // The offset must be turned and stored before RestPositionOf is called, which adds it to the
    // rest position.
    bodyOffset[b] = restRotation * row.bodyOffset;
    body->SetPos(RestPositionOf(b));
    body->SetRotation(restRotation);
    bodies[b] = body;
    bodyCount = b + 1;
    body = nullptr;
  }
  active = 0;
  parked = 0;
  impactSoundTimer = 10.0f;
  playerDistSq = 0.0f;
}

void TracksideObject::Wake(neRigidBody* hint) {
  for (int32_t b = 0; b < bodyCount; ++b) {
    active = 1;
    parked = 0;
    impactSoundTimer = 10.0f;
    hitAwarded = 0;
    knocked[b] = 0;
    neRigidBody* body = bodies[b];
    body->Active(true, hint);
    // Without gravity the pieces hang at rest, so only a push can move them past the knock
    // distance.
    body->GravityEnable(false);
    Hold(body, RestPositionOf(b), restRotation);
  }
}

void TracksideObject::TestKnocked() {
  for (int32_t b = 0; b < bodyCount; ++b) {
    // One piece moved more than 0.1 knocks them all, including those still in place. The flags set
    // below then make the outer loop pass over the remaining pieces.
    if (knocked[b] || VecDistance(bodies[b]->GetPos(), RestPositionOf(b)) <= k_ObjectKnockDistance) continue;
    for (int32_t k = 0; k < bodyCount; ++k) {
      knocked[k] = 1;
      bodies[k]->GravityEnable(true);
    }
  }
}

bool TracksideObject::ReadyToPark(const neV3& player) const {
  for (int32_t b = 0; b < bodyCount; ++b)
    if (knocked[b] && FlatDistSq(bodies[b]->GetPos(), player) <= k_ObjectSightDistSq) return false;
  return true;
}

void TracksideObject::Park() {
  // The object stays active, which lets a later update reset it. The parked flag also keeps
  // TestKnocked away: the pieces still lie off their rest pose and would be knocked again.
  parked = 1;
  for (int32_t b = 0; b < bodyCount; ++b) {
    knocked[b] = 0;
    bodies[b]->GravityEnable(false);
  }
}

void TracksideObject::Reset(neRigidBody* hint) {
  for (int32_t b = 0; b < bodyCount; ++b) {
    // The parked flag stays set here; Wake clears it.
    active = 0;
    Hold(bodies[b], RestPositionOf(b), restRotation);
    bodies[b]->Active(false, hint);
  }
}

void PlaceTracksideObjects(const MeshData& layout) {
  g_TracksideObjectCount = 0;
  for (int32_t g = 0; g < layout.numGroups && g < k_ObjectTypeCount; ++g) {
    const MeshGroup& group = layout.groups[g];
    // The object limit is tested in this loop too, so a long group stops partway once 1000 are
    // placed.
    for (int32_t n = 0; n < group.numTriangles && g_TracksideObjectCount < k_MaxTracksideObjects; ++n) {
      const MeshTriangle& triangle = layout.triangles[group.triangleIndices[n]];
      const float* foot = layout.vertices[triangle.vertexIndices[0]].position;
      const float* next = layout.vertices[triangle.vertexIndices[1]].position;
      TracksideObject& o = g_TracksideObjects[g_TracksideObjectCount];
      o.restPosition.Set(foot[0], foot[1], foot[2]);
      neV3 edge(next[0] - foot[0], next[1] - foot[1], next[2] - foot[2]);
      // Only the heading of the edge is used, so an edge that slopes does not tilt the object.
      float yaw = static_cast<float>(HeadingDelta(neV3(1.0f, 0.0f, 0.0f), edge));
      o.restRotation.RotateXYZ(neV3(0.0f, yaw, 0.0f));
      for (int32_t b = 0; b < k_MaxObjectParts; ++b) {
        // Pointers from an earlier placement are dropped; CreatePhysics fills them again.
        o.bodies[b] = nullptr;
        o.knocked[b] = 0;
      }
      o.active = 0;
      o.hitAwarded = 0;
      o.impactSoundTimer = 10.0f;
      o.type = g;
      o.partCount = k_ObjectPartCounts[g];
      ++g_TracksideObjectCount;
    }
  }
}

int32_t TracksideBodyTotal() {
  int32_t bodies = 0;
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    const TracksideObject& o = g_TracksideObjects[i];
    // Adding up endsBody gives the same number that CreatePhysics builds, one body per closing
    // row.
    for (int32_t part = 0; part < o.partCount; ++part) bodies += k_ObjectPartBoxes[o.type][part].endsBody;
  }
  return bodies;
}

void UpdateTracksideObjects() {
  neRigidBody* player = g_Cars[0].body;
  if (player == nullptr) return;
  const neV3 p = player->GetPos();
  const float ticks = g_FrameTicks.load(std::memory_order_relaxed);
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    TracksideObject& o = g_TracksideObjects[i];
    // A hundred ticks add 1 to the timer.
    if (o.active) o.impactSoundTimer += 0.01f * ticks;
    if (o.active && !o.parked) o.TestKnocked();
    const float distSq = FlatDistSq(p, o.restPosition);
    o.playerDistSq = distSq;
    if (distSq <= k_ObjectNearDistSq) {
      // Between 10 and 15 nothing switches: at 12 the squared distance is 144, too far to wake and
      // too near to park. The gap keeps an object from flickering as the player moves about the
      // edge.
      if (distSq < k_ObjectWakeDistSq && !o.active) o.Wake(player);
    } else if (o.active) {
      // Parking and resetting take separate ticks, since an object parked in this pass is reset at
      // the earliest in the next.
      if (o.parked)
        o.Reset(player);
      else if (o.ReadyToPark(p))
        o.Park();
    }
  }
}
