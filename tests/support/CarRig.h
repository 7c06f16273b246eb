// One car on a flat grid in a real simulator, stepped like a race at 60
// frames a second: the catalogue tables loaded, the race's materials, and the
// car's body built by the car itself.
#pragma once

#include "simulation/Car.h"
#include "tests/support/PhysicsScene.h"

class CarRig {
 public:
  static constexpr float k_Ticks = 1.6667f;  // one 1/60 s frame
  static constexpr float k_TickSeconds = 2.5f / 60.0f;

  // groundY < 0 leaves the world without terrain.
  explicit CarRig(int carId = 0, int slot = 0, const neV3& position = {0, 1.05f, 0},
                  const neV3& heading = {1, 0, 0}, float groundY = 0.0f);

  PhysicsScene scene;
  Car car;

  void Tick(int count = 1);
  // Ticks until the car rests on its springs.
  void Settle() { Tick(300); }
  neV3 Velocity() const;
  float Speed() const { return Velocity().Length(); }
  float ForwardSpeed() const;  // along the body's forward axis
  float YawRate() const;       // about world y; positive turns the nose toward -z
  // Contacts of the body with anything since the rig was made.
  int Touches() const;
};
