/*
 * Fronts neWorld, which holds the bodies, terrain and Bullet state: calls here check or pass on
 * their arguments, and Advance cuts the given time into equal sub-steps for neWorld::SubStep. The
 * collision table is also implemented here, as a symmetric matrix of responses per pair of ids.
 */
#include "physics/neSimulator.h"

#include <algorithm>
#include <cstring>

#include "physics/neWorld.h"

neCollisionTable::neCollisionTable() { std::memset(responses_, RESPONSE_IMPULSE, sizeof(responses_)); }

void neCollisionTable::Set(int idA, int idB, int response) {
  auto valid = [](int id) { return id >= k_TerrainId && id <= k_MaxId; };
  if (!valid(idA) || !valid(idB) || response < RESPONSE_IGNORE || response > RESPONSE_IMPULSE_CALLBACK) return;
  // Both orders are written, so Get gives the same answer whichever id is named first.
  responses_[idA + 1][idB + 1] = static_cast<uint8_t>(response);
  responses_[idB + 1][idA + 1] = static_cast<uint8_t>(response);
}

int neCollisionTable::Get(int idA, int idB) const {
  auto valid = [](int id) { return id >= k_TerrainId && id <= k_MaxId; };
  // An id out of range still collides normally instead of indexing outside the matrix.
  if (!valid(idA) || !valid(idB)) return RESPONSE_IMPULSE;
  return responses_[idA + 1][idB + 1];
}

neSimulator::neSimulator(const neSimulatorSizeInfo& sizes, const neV3& gravity)
    : world_(std::make_unique<neWorld>(sizes, gravity)) {}

neSimulator::~neSimulator() = default;

neSimulator* neSimulator::CreateSimulator(const neSimulatorSizeInfo& sizes, const neV3& gravity) {
  return new neSimulator(sizes, gravity);
}

void neSimulator::DestroySimulator(neSimulator* simulator) { delete simulator; }

void neSimulator::SetMaterial(int index, float friction, float restitution) {
  if (index < 0 || index >= k_MaterialCount) return;
  world_->materials[index] = {friction, restitution};
}

bool neSimulator::GetMaterial(int index, float& friction, float& restitution) const {
  if (index < 0 || index >= k_MaterialCount) return false;
  friction = world_->materials[index].friction;
  restitution = world_->materials[index].restitution;
  return true;
}

neCollisionTable* neSimulator::GetCollisionTable() { return &world_->table; }

void neSimulator::SetCollisionCallback(neCollisionCallback* callback) { world_->callback = callback; }

void neSimulator::SetTerrainMesh(const neTriangleMesh* mesh) {
  if (mesh == nullptr)
    world_->ClearTerrain();
  else
    world_->SetTerrain(*mesh);
}

neRigidBody* neSimulator::CreateRigidBody() { return world_->CreateBody(); }

void neSimulator::Advance(float seconds, int subSteps) {
  // The negated comparison refuses a NaN time too.
  if (!(seconds > 0.0f) || subSteps <= 0) return;
  float step = seconds / static_cast<float>(subSteps);
  // The number passed restarts at 0 with each Advance, and controller periods count from it: with
  // 4 sub-steps, a period of 3 runs at 0 and 3, then at 0 of the next call.
  for (int i = 0; i < subSteps; ++i) world_->SubStep(step, i);
}
