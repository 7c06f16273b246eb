// Inside of the physics layer: the Bullet objects behind neSimulator and
// neRigidBody. Only physics/ includes this header (it brings in Bullet).
// Worker thread only, like the simulator that owns it; nothing here locks.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "physics/neSimulator.h"
#include "physics/neTerrainGrid.h"

inline btVector3 ToBt(const neV3& v) { return {v.x, v.y, v.z}; }
inline neV3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btMatrix3x3 ToBt(const neM3& m);
neM3 FromBt(const btMatrix3x3& m);

struct neRigidBody::Bullet {
  btEmptyShape noShape;  // a body without geometries
  btCompoundShape compound{true, 0};
  std::vector<std::unique_ptr<btCollisionShape>> children;  // user index = geometry index
  btRigidBody body;
  // Motion at the start of the running sub-step, for contact velocities
  // before the solver's impulses.
  btVector3 startVelocity{0, 0, 0}, startSpin{0, 0, 0}, startPos{0, 0, 0};

  Bullet() : body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &noShape, btVector3(1, 1, 1))) {}
};

// Lets the collision table decide, pair by pair and step by step, whether two
// objects touch and whether their contact pushes them apart.
class neTableDispatcher : public btCollisionDispatcher {
 public:
  neTableDispatcher(btCollisionConfiguration* config, const neCollisionTable& table)
      : btCollisionDispatcher(config), table_(table) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const neCollisionTable& table_;
};

struct neMaterial {
  float friction = 0.0f;
  float restitution = 0.0f;
};

struct neWorld {
  neWorld(const neSimulatorSizeInfo& sizes, const neV3& gravity);
  ~neWorld();

  static neRigidBody* BodyOf(const btCollisionObject* object);  // null: the terrain
  static int CollisionIdOf(const btCollisionObject* object);
  // Material of a body's compound child or of a terrain triangle.
  int MaterialIndexOf(const btCollisionObject* object, int part) const;
  const neMaterial& Material(int index) const;
  static const neGeometry* GeometryOfChild(const neRigidBody& body, int child);
  // Bullet's hook for new contact points: sets their combined friction and restitution.
  static bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int partIdA,
                               int partA, const btCollisionObjectWrapper* wrapB, int partIdB, int partB);

  neRigidBody* CreateBody();
  void Touch(neRigidBody& body);  // its Bullet side catches up at the next Sync
  void Sync();
  void RebuildShape(neRigidBody& body);
  void SetTerrain(const neTriangleMesh& mesh);
  void ClearTerrain();

  void SubStep(float seconds, int subStepNumber);
  void RefreshSensors();
  void RunControllers(float seconds, int subStepNumber);
  void ReportContacts();

  const btVector3 gravity;
  neCollisionTable table;
  std::array<neMaterial, neSimulator::k_MaterialCount> materials;
  neCollisionCallback* callback = nullptr;

  btDefaultCollisionConfiguration configuration;
  neTableDispatcher dispatcher{&configuration, table};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<float> terrainVertices;  // x, y, z per vertex
  std::vector<int> terrainIndices;     // three per triangle
  std::vector<int> terrainMaterials;   // one per triangle
  std::unique_ptr<btTriangleIndexVertexArray> terrainArrays;
  neTerrainGrid terrainGrid;
  std::unique_ptr<neTerrainShape> terrainShape;
  std::unique_ptr<btCollisionObject> terrainObject;

  std::vector<neRigidBody*> bodies;    // owned; creation order
  std::vector<neRigidBody*> pending;   // bodies whose Bullet side is behind
  std::vector<neRigidBody*> steered;   // bodies with sensors or controllers
  struct Contact {
    neCollisionInfo info;
    int order;  // keeps Bullet's order among points of the same pair
  };
  std::vector<Contact> contacts;       // reused every sub-step
  // A steered body's sensor lines and the proxies near them, reused every sub-step.
  std::vector<std::pair<btVector3, btVector3>> sensorLines;
  std::vector<const btBroadphaseProxy*> sensorCandidates;
};
