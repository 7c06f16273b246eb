// The heavy vehicle: a bus- or lorry-sized four-wheeler with its own road
// model. The race never gives one a body nor registers its controller, so it
// stays dormant; everything that reads it skips a vehicle without a body.
// The records live for the whole program (constructed after g_Cars). Their
// fields are written only by the controller, on the worker thread inside the
// physics step.
#pragma once

#include <cstdint>

#include "physics/neMath.h"
#include "physics/neRigidBody.h"

inline constexpr int32_t k_HeavyVehicleWheelCount = 4;
// The sensor starts of the wheels, front pair first; each sensor reaches one
// unit straight down.
extern const neV3 k_HeavyVehicleWheelPositions[k_HeavyVehicleWheelCount];
inline constexpr float k_HeavyVehicleMass = 200.0f;  // what a body for it is given

class HeavyVehicle {
 public:
  HeavyVehicle();
  virtual ~HeavyVehicle();

  // The road model, in every sub-step: suspension, sideways grip and the
  // drive at the rear wheels, drag and rolling resistance; then the wheels'
  // drawing rotations and the front-wheel heading.
  void ApplyForces(neRigidBodyController* controller);

  neRigidBody* body = nullptr;                      // null: skipped by everything
  float wheelOffset[k_HeavyVehicleWheelCount] = {};  // body origin to ground, 0.6..1
  int32_t slot = -1;
  float driveForce = 0.0f;
  float steer = 0.0f;
  int32_t bodyType = 0;  // 0 the long body, 1 the short one
  neV3 frontHeading;
  float lampIntensity[3] = {};
  neM3 wheelRotation[k_HeavyVehicleWheelCount];  // for drawing, in the body frame
};

extern HeavyVehicle g_HeavyVehicles[4];
