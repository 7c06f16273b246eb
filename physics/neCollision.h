// Which pairs of bodies touch and which contacts reach the game's collision
// callback. Worker thread only.
#pragma once

#include <cstdint>

#include "physics/neMath.h"

class neRigidBody;

enum class neBodyType { Terrain, RigidBody };

// One touching contact point as the collision callback sees it. Side A is the
// body created first; in a terrain contact side B is the terrain (bodyB null).
struct neCollisionInfo {
  neRigidBody* bodyA = nullptr;
  neRigidBody* bodyB = nullptr;
  neBodyType typeA = neBodyType::RigidBody;
  neBodyType typeB = neBodyType::RigidBody;
  int materialIdA = 0;  // material of the touching geometry or terrain triangle
  int materialIdB = 0;
  neV3 velocity;  // vA - vB at the contact point, before the contact impulse
  // Each body's own velocity before the contact impulse (zero for the
  // terrain); the bodies themselves already move on after it.
  neV3 bodyVelocityA;
  neV3 bodyVelocityB;
};

// Runs inside neSimulator::Advance, on the calling thread.
using neCollisionCallback = void(neCollisionInfo& contact);

// Responses by pair of collision ids 0..63, -1 being the terrain. Pairs never
// set respond with the impulse only.
class neCollisionTable {
 public:
  enum Response : int {
    RESPONSE_IGNORE = 0,  // the two pass through each other
    RESPONSE_IMPULSE = 1,
    RESPONSE_CALLBACK = 2,
    RESPONSE_IMPULSE_CALLBACK = 3,
  };
  static constexpr int k_TerrainId = -1;
  static constexpr int k_MaxId = 63;

  neCollisionTable();
  // Symmetric; ids outside -1..63 and responses outside 0..3 are ignored.
  void Set(int idA, int idB, int response);
  int Get(int idA, int idB) const;  // RESPONSE_IMPULSE for ids outside -1..63

 private:
  static constexpr int k_Side = k_MaxId + 2;
  uint8_t responses_[k_Side][k_Side];
};
