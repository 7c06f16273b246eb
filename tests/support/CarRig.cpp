/*
 * The constructor prepares a simulator with the race's surfaces and a contact callback, then lets
 * the car create its body there; Tick advances that simulator, and the queries read the body. The
 * touch count belongs to the file, not to a rig, and each new rig sets it back to zero.
 */
#include "tests/support/CarRig.h"

#include "core/FrameTimer.h"
#include "frontend/CarCatalogue.h"
#include "physics/neCollision.h"

namespace {

int g_Touches = 0;

void CountTouch(neCollisionInfo&) { ++g_Touches; }

}  // namespace

CarRig::CarRig(int carId, int slot, const neV3& position, const neV3& heading, float groundY) {
  InitCarCatalogueTables();
  scene.UseRaceMaterials();
  if (groundY >= 0.0f) scene.AddGrid(groundY);
  scene.sim->GetCollisionTable()->Set(0, neCollisionTable::k_TerrainId,
                                      neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  scene.sim->SetCollisionCallback(&CountTouch);
  g_Touches = 0;
  g_FrameTicks = k_Ticks;
  car.carId = carId;
  car.slot = slot;
  car.CreatePhysics(scene.sim, position, heading);
}

void CarRig::Tick(int count) {
  for (int i = 0; i < count; ++i) scene.sim->Advance(k_TickSeconds, 4);
}

neV3 CarRig::Velocity() const { return car.body->GetVelocity(); }

// The dot product with body axis 0 drops sideways and vertical motion, so rolling backwards gives
// a negative value.
float CarRig::ForwardSpeed() const { return Velocity().Dot(car.body->GetRotationM3()[0]); }

float CarRig::YawRate() const { return car.body->GetAngularVelocity().y; }

int CarRig::Touches() const { return g_Touches; }
