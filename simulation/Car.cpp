/*
 * Defines the records of the racers and the controller callbacks, keeps each wheel's roll angle
 * within one turn, and routes the physics' per-sub-step call through the body's user data to that
 * vehicle's ApplyForces.
 */
#include "simulation/Car.h"

#include <cmath>

#include "core/CarWheelGeometry.h"
#include "core/Random.h"
#include "physics/neRigidBody.h"
#include "simulation/HeavyVehicle.h"

CarControllerCallback g_CarControllerCallback;
HeavyVehicleControllerCallback g_HeavyVehicleControllerCallback;
Car g_Cars[k_CarCount];
HeavyVehicle g_HeavyVehicles[4];

Car::Car() : startRevPhase(static_cast<float>(GameRand() % 200) * 0.01f) {}

Car::~Car() = default;

void Car::TurnWheel(int wheel, float degrees) {
  if (wheel < 0 || wheel >= k_CarWheelCount) return;
  float angle = std::fmod(wheelRoll[wheel] + degrees, 360.0f);
  // fmod keeps the sign, so a wheel at 10 turned by -30 gives -20 here and is stored as 340.
  if (angle < 0.0f) angle += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which becomes 0, as does a NaN.
  wheelRoll[wheel] = angle < 360.0f && std::isfinite(angle) ? angle : 0.0f;
}

const float* Car::WheelGeometryRow() const {
  const int model = carId;
  return g_CarWheelGeometry[model >= 0 && model < k_CarModelCount ? model : 0];
}

Car* CarControllerCallback::CarOf(neRigidBodyController* controller) {
  return reinterpret_cast<Car*>(controller->GetRigidBody()->GetUserData());
}

void CarControllerCallback::RigidBodyControllerCallback(neRigidBodyController* controller, float) {
  CarOf(controller)->ApplyForces(controller);
}

void HeavyVehicleControllerCallback::RigidBodyControllerCallback(neRigidBodyController* controller, float) {
  reinterpret_cast<HeavyVehicle*>(controller->GetRigidBody()->GetUserData())->ApplyForces(controller);
}
