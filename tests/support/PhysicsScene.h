// A small physics world for tests: a simulator that frees itself, a flat
// square or a grid of terrain, and bodies made of one box.
#pragma once

#include "physics/neSimulator.h"

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  neSimulator* sim;

  // A square of two triangles at height y, half-size 50, material 0; flipped
  // turns both triangles face down.
  void AddGround(float y = 0.0f, bool flipped = false);
  // A flat grid of 10-unit squares at height y, 800 across, centred on the
  // origin: a car driving over it crosses triangle seams as on a track.
  void AddGrid(float y = 0.0f);
  // The race's four surfaces: terrain, car chassis, trackside objects, car
  // wheels (the constructor's object surface does not bounce).
  void UseRaceMaterials();
  // One box of the given full size and material centred on the body position.
  neRigidBody* AddBox(const neV3& position, const neV3& size, int material = 2, float mass = 3.0f);
};
