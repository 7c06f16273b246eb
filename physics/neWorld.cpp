/*
 * Holds the Bullet side of the simulator: it turns bodies and terrain into Bullet objects and
 * answers Bullet's questions about pairs and materials. Changes to a body are queued by Touch and
 * applied by Sync, which SubStep runs before the sensors and again after the controllers. Terrain
 * is replaced at once. Bullet's callbacks find their way back through the user pointer, which is
 * null for terrain, and through child or triangle numbers that lead to a material.
 */
#include "physics/neWorld.h"

#include <algorithm>

// neM3 is indexed by column while btMatrix3x3 is built row by row, hence the transposed look.
btMatrix3x3 ToBt(const neM3& m) {
  return {m[0].x, m[1].x, m[2].x,  //
          m[0].y, m[1].y, m[2].y,  //
          m[0].z, m[1].z, m[2].z};
}

neM3 FromBt(const btMatrix3x3& m) {
  neM3 r;
  for (int c = 0; c < 3; ++c) r[c] = FromBt(m.getColumn(c));
  return r;
}

// An ignored pair gets no contact points at all, so ReportContacts has nothing to report for it
// either.
bool neTableDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) &&
         table_.Get(neWorld::CollisionIdOf(a), neWorld::CollisionIdOf(b)) != neCollisionTable::RESPONSE_IGNORE;
}

// Without the impulse bit the pair still produces contact points, which ReportContacts can pass
// on, but the bodies are not pushed apart.
bool neTableDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) &&
         (table_.Get(neWorld::CollisionIdOf(a), neWorld::CollisionIdOf(b)) & neCollisionTable::RESPONSE_IMPULSE);
}

neWorld::neWorld(const neSimulatorSizeInfo& sizes, const neV3& gravityIn) : gravity(ToBt(gravityIn)) {
  dynamics.setGravity(gravity);
  // Only moving bodies need their bounds refreshed; the terrain never moves.
  dynamics.setForceUpdateAllAabbs(false);
  // Bullet has one such pointer for the whole process, so the function is static and finds its
  // world through the touching body.
  gContactAddedCallback = &neWorld::CombineMaterials;
  bodies.reserve(std::max(0, sizes.rigidBodiesCount));
}

neWorld::~neWorld() {
  ClearTerrain();
  for (neRigidBody* body : bodies) {
    // Bullet keeps raw pointers to its bodies, so each one still in the world must leave it before
    // it is deleted.
    if (body->inWorld_) dynamics.removeRigidBody(&body->bullet_->body);
    delete body;
  }
}

neRigidBody* neWorld::BodyOf(const btCollisionObject* object) {
  return static_cast<neRigidBody*>(object->getUserPointer());
}

int neWorld::CollisionIdOf(const btCollisionObject* object) {
  const neRigidBody* body = BodyOf(object);
  return body ? body->collisionId_ : neCollisionTable::k_TerrainId;
}

const neGeometry* neWorld::GeometryOfChild(const neRigidBody& body, int child) {
  const btCompoundShape& compound = body.bullet_->compound;
  if (body.bullet_->body.getCollisionShape() != &compound || child < 0 || child >= compound.getNumChildShapes())
    return nullptr;
  // Child numbers can differ from geometry numbers, because RebuildShape skips unusable
  // geometries: with the second of three skipped, child 1 is geometry 2. The user index holds the
  // geometry number.
  return body.geometries_[compound.getChildShape(child)->getUserIndex()].get();
}

// For a body, part is the compound child; for terrain, it is the number of the kept triangle.
// Anything that matches neither gives material 0.
int neWorld::MaterialIndexOf(const btCollisionObject* object, int part) const {
  if (const neRigidBody* body = BodyOf(object)) {
    const neGeometry* geometry = GeometryOfChild(*body, part);
    return geometry ? geometry->GetMaterialIndex() : 0;
  }
  return part >= 0 && part < static_cast<int>(terrainMaterials.size()) ? terrainMaterials[part] : 0;
}

const neMaterial& neWorld::Material(int index) const {
  return materials[index >= 0 && index < neSimulator::k_MaterialCount ? index : 0];
}

// Bullet passes a part id and then an index for each side; the index is the one that names the
// child or triangle. The values set here replace Bullet's own combination of the two objects'
// settings.
bool neWorld::CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int, int partA,
                               const btCollisionObjectWrapper* wrapB, int, int partB) {
  const btCollisionObject* a = wrapA->getCollisionObject();
  const btCollisionObject* b = wrapB->getCollisionObject();
  neRigidBody* body = BodyOf(a) ? BodyOf(a) : BodyOf(b);
  if (body == nullptr) return false;
  const neWorld& world = body->world_;
  const neMaterial& ma = world.Material(world.MaterialIndexOf(a, partA));
  const neMaterial& mb = world.Material(world.MaterialIndexOf(b, partB));
  point.m_combinedFriction = std::min(ma.friction, mb.friction);
  point.m_combinedRestitution = std::min(ma.restitution, mb.restitution);
  return true;
}

neRigidBody* neWorld::CreateBody() {
  // The index is the creation order, by which ReportContacts sorts its contacts.
  auto* body = new neRigidBody(*this, static_cast<int>(bodies.size()));
  bodies.push_back(body);
  Touch(*body);
  return body;
}

void neWorld::Touch(neRigidBody& body) {
  // The flag keeps a body in the queue at most once, however many changes it gets between two
  // Syncs.
  if (body.pending_) return;
  body.pending_ = true;
  pending.push_back(&body);
}

void neWorld::Sync() {
  for (neRigidBody* body : pending) {
    body->pending_ = false;
    btRigidBody& bt = body->bullet_->body;
    // A body with a changed shape leaves the world even if it stays active, so Bullet drops the
    // pairs and contacts cached for the old shape before RebuildShape frees it. It is then added
    // again below.
    if (body->inWorld_ && (body->shapeDirty_ || !body->active_)) {
      dynamics.removeRigidBody(&bt);
      body->inWorld_ = false;
    }
    if (body->shapeDirty_) RebuildShape(*body);
    if (body->active_ && !body->inWorld_) {
      dynamics.addRigidBody(&bt);
      body->inWorld_ = true;
      // Must follow addRigidBody, which overwrites the body's gravity with the world's.
      body->ApplyGravity();
    }
  }
  pending.clear();
}

// Call only while the body is out of the dynamics world, as Sync does. The compound holds raw
// child pointers, so it is emptied before the children that own the shapes are freed.
void neWorld::RebuildShape(neRigidBody& body) {
  neRigidBody::Bullet& bt = *body.bullet_;
  while (bt.compound.getNumChildShapes() > 0) bt.compound.removeChildShapeByIndex(bt.compound.getNumChildShapes() - 1);
  bt.children.clear();
  for (size_t i = 0; i < body.geometries_.size(); ++i) {
    const neGeometry& geometry = *body.geometries_[i];
    std::unique_ptr<btCollisionShape> shape;
    if (geometry.GetKind() == neGeometry::Kind::Box) {
      // A negative size counts as its absolute value; a box with any zero side is skipped.
      btVector3 half = ToBt(geometry.GetBoxSize()).absolute() * 0.5f;
      if (half[half.minAxis()] <= 0.0f) continue;
      auto box = std::make_unique<btBoxShape>(half);
      // Bullet keeps the margin inside the box; thin boxes need a thinner one.
      box->setMargin(std::min(box->getMargin(), 0.25f * half[half.minAxis()]));
      shape = std::move(box);
    } else if (geometry.GetKind() == neGeometry::Kind::Sphere) {
      if (geometry.GetSphereDiameter() <= 0.0f) continue;
      shape = std::make_unique<btSphereShape>(0.5f * geometry.GetSphereDiameter());
    } else {
      continue;
    }
    shape->setUserIndex(static_cast<int>(i));
    const neT3& t = geometry.GetTransform();
    bt.compound.addChildShape(btTransform(ToBt(t.rot), ToBt(t.pos)), shape.get());
    bt.children.push_back(std::move(shape));
  }
  // Bullet needs some shape on every body, so one without usable geometry gets noShape.
  bt.body.setCollisionShape(bt.children.empty() ? static_cast<btCollisionShape*>(&bt.noShape) : &bt.compound);
  body.shapeDirty_ = false;
}

// Torn down from the user to the used: the object points to the shape, the shape to the arrays,
// and the arrays into the vectors.
void neWorld::ClearTerrain() {
  if (terrainObject) dynamics.removeCollisionObject(terrainObject.get());
  terrainObject.reset();
  terrainShape.reset();
  terrainArrays.reset();
  terrainVertices.clear();
  terrainIndices.clear();
  terrainMaterials.clear();
  terrainGrid.Clear();
}

void neWorld::SetTerrain(const neTriangleMesh& mesh) {
  ClearTerrain();
  if (mesh.vertices == nullptr || mesh.triangles == nullptr || mesh.vertexCount <= 0) return;
  terrainVertices.reserve(3 * static_cast<size_t>(mesh.vertexCount));
  for (int i = 0; i < mesh.vertexCount; ++i) {
    terrainVertices.insert(terrainVertices.end(), {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z});
  }
  for (int t = 0; t < mesh.triangleCount; ++t) {
    const neTriangle& triangle = mesh.triangles[t];
    // Indices and materials are appended together, so a kept triangle has the same number in both.
    // If triangle 1 of 0..2 is dropped, triangle 2 becomes number 1 and its material sits at 1.
    if (!std::all_of(std::begin(triangle.indices), std::end(triangle.indices),
                     [&](int32_t index) { return index >= 0 && index < mesh.vertexCount; }))
      continue;
    terrainIndices.insert(terrainIndices.end(), std::begin(triangle.indices), std::end(triangle.indices));
    terrainMaterials.push_back(triangle.materialID);
  }
  if (terrainMaterials.empty()) {
    terrainVertices.clear();
    return;  // Bullet cannot hold an empty triangle mesh
  }
  // Bullet reads the vectors in place, so they must not be resized while this object exists.
  terrainArrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(terrainMaterials.size()), terrainIndices.data(), 3 * static_cast<int>(sizeof(int)),
      mesh.vertexCount, terrainVertices.data(), 3 * static_cast<int>(sizeof(float)));
  terrainGrid.Build(terrainVertices, terrainIndices);
  terrainShape = std::make_unique<neTerrainShape>(terrainArrays.get(), terrainGrid);
  terrainObject = std::make_unique<btCollisionObject>();
  terrainObject->setCollisionShape(terrainShape.get());
  terrainObject->setUserPointer(nullptr);
  // Bullet calls CombineMaterials only when one of the two objects carries the custom material
  // flag.
  terrainObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  terrainObject->setActivationState(ISLAND_SLEEPING);  // as Bullet keeps its own static bodies
  dynamics.addCollisionObject(terrainObject.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}
