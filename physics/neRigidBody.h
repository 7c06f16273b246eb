// A rigid body of the simulator: its position is its centre of mass, exactly
// as set, and its geometries, sensors and controllers are placed relative to
// it. Bodies belong to their simulator and die with it.
//
// Threads: the worker thread calls everything; the main thread may read poses
// (GetTransform and the other getters) only while no Advance runs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/neGeometry.h"
#include "physics/neMath.h"
#include "physics/neRigidBodyController.h"
#include "physics/neSensor.h"

struct neWorld;

class neRigidBody {
 public:
  neRigidBody(const neRigidBody&) = delete;
  neRigidBody& operator=(const neRigidBody&) = delete;

  // Shapes follow their geometries by themselves by the next step;
  // UpdateBoundingInfo, called when a change is complete, builds them at once.
  neGeometry* AddGeometry();
  void UpdateBoundingInfo();
  // Geometries in creation order: GetNextGeometry after BeginIterateGeometry
  // returns the first, then the next, then null.
  void BeginIterateGeometry() { geometryCursor_ = 0; }
  neGeometry* GetNextGeometry();

  // Mass and inertia are exactly what is given, never derived from the shapes.
  void SetMass(float mass);
  float GetMass() const { return mass_; }
  void SetInertiaTensor(const neV3& diagonal);
  const neV3& GetInertiaTensor() const { return inertia_; }

  // 0: the body never sleeps by itself (the game parks such bodies with
  // Active). A body with a controller never sleeps.
  void SetSleepingParameter(float parameter);
  void SetCollisionID(int id);
  int GetCollisionID() const { return collisionId_; }
  void SetUserData(uintptr_t data) { userData_ = data; }
  uintptr_t GetUserData() const { return userData_; }

  // These four act at once, like a teleport, and wake the body.
  void SetPos(const neV3& position);
  void SetRotation(const neM3& rotation);
  void SetVelocity(const neV3& velocity);
  void SetAngularMomentum(const neV3& momentum);  // angular velocity = I⁻¹·L

  neV3 GetPos() const;
  neM3 GetRotationM3() const;
  neQ GetRotationQ() const;
  neT3 GetTransform() const;
  neV3 GetVelocity() const;
  neV3 GetAngularVelocity() const;
  // v + ω × offset, the offset in world axes from the body position.
  neV3 GetVelocityAtPoint(const neV3& offset) const;

  // Per body; kept across Active(false) and Active(true).
  void GravityEnable(bool enabled);
  bool GravityEnabled() const { return gravity_; }

  // An inactive body leaves the simulation: it neither moves nor collides nor
  // runs its controllers, and sensors do not see it; its pose stays readable
  // and settable. New bodies are active. The hint is accepted and not needed.
  void Active(bool active, neRigidBody* hint = nullptr);
  bool Active() const { return active_; }

  neSensor* AddSensor();
  // Sensors in creation order: GetNextSensor after BeginIterateSensor returns
  // the first, then the next, then null.
  void BeginIterateSensor() { sensorCursor_ = 0; }
  neSensor* GetNextSensor();

  // The callback runs in every period-th sub-step (0 or 1: every sub-step).
  neRigidBodyController* AddController(neRigidBodyControllerCallback* callback, int period);
  // The controllers in creation order; null past the last.
  neRigidBodyController* GetController(int index) const;

 private:
  friend struct neWorld;
  friend class neGeometry;
  struct Bullet;

  neRigidBody(neWorld& world, int index);
  ~neRigidBody();
  void ShapeChanged();
  void ApplyMass();
  void ApplyGravity();
  void ApplySleeping();

  neWorld& world_;
  const int index_;  // creation order within the simulator
  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<neGeometry>> geometries_;
  std::vector<std::unique_ptr<neSensor>> sensors_;
  std::vector<std::unique_ptr<neRigidBodyController>> controllers_;
  size_t geometryCursor_ = 0;
  size_t sensorCursor_ = 0;
  float mass_ = 1.0f;
  neV3 inertia_{1.0f, 1.0f, 1.0f};
  float sleepingParameter_ = 0.0f;
  int collisionId_ = 0;
  uintptr_t userData_ = 0;
  bool gravity_ = true;
  bool active_ = true;
  bool inWorld_ = false;      // Bullet's view of active_, brought up to date each step
  bool shapeDirty_ = false;   // the Bullet shape must be rebuilt from the geometries
  bool pending_ = false;      // waiting in neWorld::pending
};
