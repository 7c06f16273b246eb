// The rigid-body simulator of a race: bodies, terrain, materials, collision
// table and stepping. Worker thread only; the main thread never calls it while
// the worker steps.
#pragma once

#include <memory>

#include "physics/neCollision.h"
#include "physics/neMath.h"
#include "physics/neRigidBody.h"
#include "physics/neTriangleMesh.h"

// Expected sizes; only hints, since nothing here has a fixed pool and
// creation never fails for lack of room.
struct neSimulatorSizeInfo {
  int32_t rigidBodiesCount = 50;
  int32_t animatedBodiesCount = 0;
  int32_t rigidParticleCount = 0;
  int32_t controllersCount = 50;
  int32_t overlappedPairsCount = 1225;
  int32_t geometriesCount = 50;
  int32_t constraintsCount = 100;
  int32_t constraintSetsCount = 100;
  int32_t constraintBufferSize = 2000;
  int32_t sensorsCount = 100;
  int32_t terrainNodesStartCount = 100;
  int32_t terrainNodesGrowByCount = -1;
};

class neSimulator {
 public:
  static constexpr int k_MaterialCount = 256;

  static neSimulator* CreateSimulator(const neSimulatorSizeInfo& sizes,
                                      const neV3& gravity = neV3(0.0f, -9.81f, 0.0f));
  // Frees the simulator with every body, geometry, sensor and controller.
  static void DestroySimulator(neSimulator* simulator);

  neSimulator(const neSimulator&) = delete;
  neSimulator& operator=(const neSimulator&) = delete;

  // Two touching materials combine by the smaller friction and the smaller
  // restitution. Indices outside 0..255 are ignored; unset materials are (0, 0).
  void SetMaterial(int index, float friction, float restitution);
  bool GetMaterial(int index, float& friction, float& restitution) const;

  neCollisionTable* GetCollisionTable();
  void SetCollisionCallback(neCollisionCallback* callback);

  // Copies the mesh; the terrain is static, double-sided, with a material per
  // triangle. Triangles with a vertex index outside the mesh are left out; an
  // empty mesh means no terrain.
  void SetTerrainMesh(const neTriangleMesh* mesh);

  neRigidBody* CreateRigidBody();

  // n equal sub-steps of seconds / n; nothing when seconds <= 0 or n <= 0.
  // Each sub-step: every sensor at the current pose, every controller once,
  // then one integration with contacts, and the collision callback once per
  // touching contact point in creation order of the bodies.
  void Advance(float seconds, int subSteps);

 private:
  neSimulator(const neSimulatorSizeInfo& sizes, const neV3& gravity);
  ~neSimulator();

  std::unique_ptr<neWorld> world_;
};
