// One sub-step of the simulator: sensors, controllers, one Bullet step, then
// the collision callback.
#include <algorithm>
#include <tuple>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "physics/neWorld.h"

namespace {

// Nearest crossing of a sensor line with the terrain triangles, either
// winding; the normal faces the line's start. Bullet's own triangle test, fed
// the few triangles the terrain grid holds under the line.
class TerrainRay : public btTriangleRaycastCallback {
 public:
  TerrainRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    hitNormal = normal;
    return fraction;
  }

  btVector3 hitNormal{0, 1, 0};
};

// Nearest crossing, closer than the terrain's, with the box of an active
// body other than the sensor's own.
class SensorRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  SensorRay(const btVector3& from, const btVector3& to, const btCollisionObject& own, btScalar terrainFraction)
      : ClosestRayResultCallback(from, to), own_(own) {
    m_closestHitFraction = terrainFraction;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &own_ && neWorld::BodyOf(object) != nullptr && ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    if (const neRigidBody* body = neWorld::BodyOf(result.m_collisionObject)) {
      int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      const neGeometry* geometry = neWorld::GeometryOfChild(*body, child);
      if (geometry == nullptr || geometry->GetKind() != neGeometry::Kind::Box) return m_closestHitFraction;
    }
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  const btCollisionObject& own_;
};

// Collects the broadphase proxies whose tree volumes meet a box, in the order
// the broadphase's own ray walk would meet them (its trees depth first).
struct ProxiesInBox : btDbvt::ICollide {
  explicit ProxiesInBox(std::vector<const btBroadphaseProxy*>& out) : out_(out) {}
  void Process(const btDbvtNode* leaf) override { out_.push_back(static_cast<const btBroadphaseProxy*>(leaf->data)); }
  std::vector<const btBroadphaseProxy*>& out_;
};

// The world's ray test of one line against the bodies met by the box around
// all of a body's lines: a line only hits a body whose bounds it crosses, and
// the candidates keep the broadphase's order, so the nearest hit, and which of
// two equal hits wins, are the world's own.
void RayTestCandidates(const std::vector<const btBroadphaseProxy*>& candidates, const btVector3& from,
                       const btVector3& to, btCollisionWorld::RayResultCallback& ray) {
  const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
  btVector3 lo = from, hi = from;
  lo.setMin(to);
  hi.setMax(to);
  for (const btBroadphaseProxy* proxy : candidates) {
    if (ray.m_closestHitFraction == 0.0f) return;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!ray.needsCollision(object->getBroadphaseHandle())) continue;
    if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                    object->getWorldTransform(), ray);
  }
}

}  // namespace

void neWorld::SubStep(float seconds, int subStepNumber) {
  Sync();
  RefreshSensors();
  RunControllers(seconds, subStepNumber);
  Sync();  // a controller may have parked or woken a body

  for (neRigidBody* body : steered) {
    if (!body->inWorld_) continue;
    for (const auto& controller : body->controllers_) {
      body->bullet_->body.applyCentralForce(ToBt(controller->force_));
      body->bullet_->body.applyTorque(ToBt(controller->torque_));
    }
  }
  const btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (neRigidBody* body = BodyOf(objects[i])) {
      neRigidBody::Bullet& bt = *body->bullet_;
      bt.startVelocity = bt.body.getLinearVelocity();
      bt.startSpin = bt.body.getAngularVelocity();
      bt.startPos = bt.body.getWorldTransform().getOrigin();
    }
  }

  dynamics.stepSimulation(seconds, 0);  // exactly one step, no interpolation

  for (neRigidBody* body : steered) {
    for (const auto& controller : body->controllers_) {
      controller->force_.SetZero();
      controller->torque_.SetZero();
    }
  }
  ReportContacts();
}

void neWorld::RefreshSensors() {
  if (steered.empty()) return;
  dynamics.updateAabbs();  // bodies moved or teleported since the broadphase last looked
  for (neRigidBody* body : steered) {
    if (!body->inWorld_) {
      for (const auto& sensor : body->sensors_) sensor->ClearDetection();
      continue;
    }
    const btTransform& pose = body->bullet_->body.getWorldTransform();
    if (body->sensors_.empty()) continue;
    sensorLines.clear();
    for (const auto& sensor : body->sensors_)
      sensorLines.emplace_back(pose * ToBt(sensor->start_), pose * ToBt(sensor->start_ + sensor->line_));
    btVector3 allLo = sensorLines[0].first, allHi = allLo;
    for (const auto& [from, to] : sensorLines) {
      allLo.setMin(from), allLo.setMin(to);
      allHi.setMax(from), allHi.setMax(to);
    }
    sensorCandidates.clear();
    ProxiesInBox collect(sensorCandidates);
    const btDbvtVolume box = btDbvtVolume::FromMM(allLo, allHi);
    for (const btDbvt& set : broadphase.m_sets) set.collideTV(set.m_root, box, collect);

    for (size_t s = 0; s < body->sensors_.size(); ++s) {
      neSensor* sensor = body->sensors_[s].get();
      const btVector3 from = sensorLines[s].first, to = sensorLines[s].second;
      TerrainRay ground(from, to);
      btVector3 lo = from, hi = from;
      lo.setMin(to);
      hi.setMax(to);
      terrainGrid.ForEachTriangle(lo, hi, [&](int32_t t, btVector3* corners) { ground.processTriangle(corners, 0, t); });
      SensorRay ray(from, to, body->bullet_->body, ground.m_hitFraction);
      RayTestCandidates(sensorCandidates, from, to, ray);
      btScalar fraction = ray.hasHit() ? ray.m_closestHitFraction : ground.m_hitFraction;
      if (fraction >= 1.0f) {
        sensor->ClearDetection();
        continue;
      }
      float length = sensor->line_.Length();
      sensor->depth_ = std::clamp((1.0f - fraction) * length, 0.0f, length);
      btVector3 normal = ray.hasHit() ? ray.m_hitNormalWorld : ground.hitNormal;
      if (normal.dot(to - from) > 0.0f) normal = -normal;
      sensor->normal_ = FromBt(normal.safeNormalize());
      btVector3 point;
      point.setInterpolate3(from, to, fraction);
      sensor->contactPoint_ = FromBt(point);
    }
  }
}

void neWorld::RunControllers(float seconds, int subStepNumber) {
  for (neRigidBody* body : steered) {
    if (!body->active_) continue;
    for (const auto& controller : body->controllers_) {
      int period = std::max(1, controller->period_);
      if (subStepNumber % period == 0) controller->callback_.RigidBodyControllerCallback(controller.get(), seconds);
    }
  }
}

void neWorld::ReportContacts() {
  if (callback == nullptr) return;
  contacts.clear();
  int manifoldCount = dispatcher.getNumManifolds();
  for (int m = 0; m < manifoldCount; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* objectA = manifold->getBody0();
    const btCollisionObject* objectB = manifold->getBody1();
    neRigidBody* bodyA = BodyOf(objectA);
    neRigidBody* bodyB = BodyOf(objectB);
    bool swap = bodyA == nullptr || (bodyB != nullptr && bodyB->index_ < bodyA->index_);
    if (swap) {
      std::swap(objectA, objectB);
      std::swap(bodyA, bodyB);
    }
    if (bodyA == nullptr) continue;
    if (!(table.Get(bodyA->collisionId_, CollisionIdOf(objectB)) & neCollisionTable::RESPONSE_CALLBACK)) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > 0.0f) continue;  // near, not touching
      const btVector3& onA = swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
      const btVector3& onB = swap ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
      auto velocityAt = [](const neRigidBody* body, const btVector3& at) {
        if (body == nullptr) return btVector3(0, 0, 0);
        const neRigidBody::Bullet& bt = *body->bullet_;
        return bt.startVelocity + bt.startSpin.cross(at - bt.startPos);
      };
      Contact contact;
      contact.order = static_cast<int>(contacts.size());
      neCollisionInfo& info = contact.info;
      info.bodyA = bodyA;
      info.bodyB = bodyB;
      info.typeA = neBodyType::RigidBody;
      info.typeB = bodyB ? neBodyType::RigidBody : neBodyType::Terrain;
      info.materialIdA = MaterialIndexOf(objectA, swap ? point.m_index1 : point.m_index0);
      info.materialIdB = MaterialIndexOf(objectB, swap ? point.m_index0 : point.m_index1);
      info.velocity = FromBt(velocityAt(bodyA, onA) - velocityAt(bodyB, onB));
      info.bodyVelocityA = FromBt(bodyA->bullet_->startVelocity);
      if (bodyB != nullptr) info.bodyVelocityB = FromBt(bodyB->bullet_->startVelocity);
      contacts.push_back(contact);
    }
  }
  // Bullet's manifold order follows its pair cache; the game sees creation order.
  auto key = [](const Contact& c) {
    return std::make_tuple(c.info.bodyA->index_, c.info.bodyB ? c.info.bodyB->index_ : -1, c.order);
  };
  std::sort(contacts.begin(), contacts.end(), [&](const Contact& x, const Contact& y) { return key(x) < key(y); });
  for (Contact& contact : contacts) callback(contact.info);
}
