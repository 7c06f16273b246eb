// Controllers let game code push a body in every simulator sub-step: the
// simulator calls the callback once per sub-step, and the force and torque it
// sets act for that sub-step only. Worker thread only (inside Advance).
#pragma once

#include "physics/neMath.h"

class neRigidBody;
class neRigidBodyController;

class neRigidBodyControllerCallback {
 public:
  virtual ~neRigidBodyControllerCallback() = default;
  // timeStep: the length of the sub-step in seconds.
  virtual void RigidBodyControllerCallback(neRigidBodyController* controller, float timeStep) = 0;
};

class neRigidBodyController {
 public:
  neRigidBodyController(const neRigidBodyController&) = delete;
  neRigidBodyController& operator=(const neRigidBodyController&) = delete;

  neRigidBody* GetRigidBody() const { return &body_; }
  neRigidBodyControllerCallback* GetCallback() const { return &callback_; }
  int GetPeriod() const { return period_; }
  // World axes; the force acts at the body position.
  void SetControllerForce(const neV3& force) { force_ = force; }
  void SetControllerTorque(const neV3& torque) { torque_ = torque; }
  const neV3& GetControllerForce() const { return force_; }
  const neV3& GetControllerTorque() const { return torque_; }

 private:
  friend class neRigidBody;
  friend struct neWorld;
  neRigidBodyController(neRigidBody& body, neRigidBodyControllerCallback& callback, int period)
      : body_(body), callback_(callback), period_(period) {}

  neRigidBody& body_;
  neRigidBodyControllerCallback& callback_;
  int period_;  // runs every period-th sub-step; 0 and 1 run every sub-step
  neV3 force_, torque_;
};
