// The complete state of one of the four racers, and the controller callbacks
// through which the physics drives car bodies.
//
// Threads: the worker thread writes every field (car updates, the force model
// inside the simulator step, collision handling, race set-up), except the
// Render copies, which the main thread writes while it takes the hand-over
// and which the worker never reads. Besides the Render copies the main thread
// reads only the Relaxed fields below, and only for display.
#pragma once

#include <cstdint>

#include "physics/neMath.h"
#include "physics/neRigidBodyController.h"
#include "simulation/CarDesign.h"
#include "simulation/RaceClock.h"
#include "simulation/Relaxed.h"

class neRigidBody;
class neSimulator;

constexpr int k_CarCount = 4;  // slot 0 the player, 1..3 the opponents
constexpr int k_CarWheelCount = 4;  // 0 front right, 1 front left, 2 rear right, 3 rear left
constexpr bool IsFrontWheel(int wheel) { return wheel < 2; }
constexpr bool IsRightWheel(int wheel) { return wheel % 2 == 0; }  // on the body's +z side

class Car {
 public:
  Car();
  // Releases nothing: the body belongs to the simulator.
  virtual ~Car();

  // The per-tick logic of the player's car (slot 0; simulation/PlayerUpdate.h)
  // and of an opponent (slots 1..3; simulation/OpponentUpdate.h), run before
  // the physics advances (worker, inside the tick).
  void UpdatePlayer(float tick);
  void UpdateAI(float tick);
  // An opponent that stands (body speed below 0.2) is stood up in its grid
  // orientation, 2 higher where it is, without drive; nothing happens on a
  // frame of 9.5 ticks or more.
  void ResetIfStuck();
  // Gives the car its body in the race's simulator: a chassis box, four wheel
  // spheres, four downward line sensors read as suspension and tyres, mass,
  // inertia and the controller that runs ApplyForces; the body faces heading
  // (normalised, expected horizontal) with its origin at position. Also
  // refills the nitro and restarts the skid rings. Needs carId. Worker thread,
  // inside the race load; it also zeroes skidHeadRender, which the main
  // thread otherwise owns: safe only because no race frame runs during a
  // loading job.
  void CreatePhysics(neSimulator* sim, const neV3& position, const neV3& heading);
  // The driving forces of one simulator sub-step: springs, dampers, tyre
  // grip, rear drive with the drift assist, drag; also the wheel offsets and
  // turns, the drawn steering angle and the skid marks (worker, inside
  // Advance).
  void ApplyForces(neRigidBodyController* controller);
  // Turns a wheel about its axle, keeping the angle within one turn
  // (0..360 degrees) however long the race runs.
  void TurnWheel(int wheel, float degrees);
  // The catalogue's wheel geometry of carId (WheelGeometry columns); model 0's
  // for an id outside the catalogue.
  const float* WheelGeometryRow() const;

  neRigidBody* body = nullptr;  // owned by the simulator; null before the first race
  float wheelOffset[k_CarWheelCount] = {};  // body origin to the ground along each sensor line
  float wheelOffsetSim[k_CarWheelCount] = {};
  float wheelOffsetRender[k_CarWheelCount] = {};
  int32_t slot = -1;
  float driveForce = 0.0f;  // at each rear wheel; positive pushes forward
  float hitStun = 0.0f;     // seconds an opponent goes without drive force
  Relaxed<float> wheelspin;  // 0..1 launch wheelspin
  float speed = 0.0f;
  float rpm = 0.0f;
  Relaxed<float> rpmShown;
  float steer = 0.0f;  // radians, positive turns toward the car's left (-z)
  Relaxed<float> steerShown;
  float lateralSlip = 0.0f;
  float wheelRoll[k_CarWheelCount] = {};  // degrees, 0..360
  float wheelRollSim[k_CarWheelCount] = {};
  float wheelRollRender[k_CarWheelCount] = {};
  int32_t aiTarget = 0;
  int32_t aiAim = 0;
  Relaxed<int32_t> carId;  // catalogue model 0..17
  float aiStuckTime = 0.0f;
  float aiResetTime = 0.0f;
  uint8_t aiReversing = 0;
  Relaxed<float> brakeGlow;
  neM3 startRotation;
  uint8_t reverseArmed = 0;
  uint8_t brakeHeld = 0;
  Relaxed<float> nitro{100.0f};
  Relaxed<int32_t> gear;  // -1 reverse, 0 neutral, 1..5
  float shiftJolt = 0.0f;
  Relaxed<float> brakeLamp;
  Relaxed<float> reverseLamp;
  float crashSoundTimer = 0.0f;
  Relaxed<int32_t> lap;
  Relaxed<int32_t> nextCheckpoint;
  Relaxed<int32_t> position;
  float waypointFraction = 0.0f;
  int32_t nearestWaypoint = 0;
  int32_t prevNearestWaypoint = 0;
  float progress = 0.0f;
  Relaxed<float> exhaustBoost{1.0f};
  RaceClock raceTime;
  RaceClock lapTime;
  RaceClock bestLap;
  float startRevPhase = 0.0f;
  neV3 velocity;
  neV3 velocitySim;
  neV3 velocityRender;
  neV3 frontHeading;
  neV3 flatForward;
  CarDesign design;
  float slideSkid = 0.0f;
  float spinSkid = 0.0f;
  int32_t skidHead[k_CarWheelCount] = {};  // next segment 0..399 of each wheel's ring
  int32_t skidHeadSim[k_CarWheelCount] = {};
  int32_t skidHeadRender[k_CarWheelCount] = {};
  uint8_t skidActive[k_CarWheelCount] = {};
  neV3 skidLastCentre[k_CarWheelCount];
  neV3 skidLastLeft[k_CarWheelCount];
  neV3 skidLastRight[k_CarWheelCount];
  float skidLastAlpha[k_CarWheelCount] = {};
};

// Forwards the physics' per-sub-step call to the car whose record address is
// the body's user data. Only car bodies carry it.
class CarControllerCallback : public neRigidBodyControllerCallback {
 public:
  static Car* CarOf(neRigidBodyController* controller);
  void RigidBodyControllerCallback(neRigidBodyController* controller, float timeStep) override;
};

// The same for the heavy vehicles, which nothing gives a body: it stays
// unregistered.
class HeavyVehicleControllerCallback : public neRigidBodyControllerCallback {
 public:
  void RigidBodyControllerCallback(neRigidBodyController* controller, float timeStep) override;
};

// Constructed at program start in this order, destroyed at exit in reverse.
extern CarControllerCallback g_CarControllerCallback;
extern HeavyVehicleControllerCallback g_HeavyVehicleControllerCallback;
extern Car g_Cars[k_CarCount];
