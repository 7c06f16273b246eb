// The chase camera behind the player's car: it swings after the car's heading,
// pulls in for a moment at a gear change, comes closer with speed, rolls a
// little into turns and circles the car after the finish. The same tick
// places the sound listener at the camera and every race sound at its car.
//
// Threads: the globals are the simulation side of the camera; the worker
// writes them in its tick (UpdateChaseCamera with apply false) and the race
// load resets them while no tick runs. The main thread reads only their
// render copies (simulation/Handover.h). StepChaseCamera is pure.
#pragma once

#include "physics/neMath.h"

extern neV3 g_ChaseEye;
extern neV3 g_ChaseCentre;  // the look-at point
extern neV3 g_ChaseDir;     // normalised look-at point - eye; never zero
extern neV3 g_ChaseUp;      // smoothed up vector; (0, 1, 0) at start, never zero
extern neV3 g_ChaseUpTarget;  // the up vector rolled with the steering, which g_ChaseUp follows
// The direction the camera turns to and the smoothed one, whose length also
// scales the camera distance (x and z).
extern float g_ChaseHeadingTargetX;
extern float g_ChaseHeadingTargetZ;
extern float g_ChaseHeadingX;
extern float g_ChaseHeadingZ;
extern float g_OrbitAngle;  // radians of the finish orbit, 0..2 pi; never reset

// The camera's whole state, as the step reads and writes it.
struct ChaseCameraState {
  neV3 eye;
  neV3 centre;
  neV3 dir;
  neV3 up;
  neV3 upTarget;
  float headingTargetX = 1.0f;
  float headingTargetZ = 0.0f;
  float headingX = 1.0f;
  float headingZ = 0.0f;
  float orbitAngle = 0.0f;
};

// What one step follows.
struct ChaseCameraInputs {
  neV3 position;     // the followed car body's position
  neV3 forward;      // the player's forward axis from its render matrix (first column)
  float speed = 0.0f;
  float steer = 0.0f;      // radians, -0.7..0.7
  float shiftJolt = 0.0f;  // 2 at a gear change, falling to 0
  float speedFactor = 0.0f;
  bool finished = false;
  float tick = 0.0f;  // hundredths of a second
};

// One tick of the camera. The heading eases only on ticks below 9.5 (a slow
// frame leaves it), the up vector on every tick. A forward axis with almost
// no flat part (the nose straight down or up, or no matrix yet) keeps the
// previous heading target, so the camera never looks along its up vector.
void StepChaseCamera(ChaseCameraState& state, const ChaseCameraInputs& in);

// The globals above as a state record, and back.
ChaseCameraState LoadChaseCamera();
void StoreChaseCamera(const ChaseCameraState& state);

// Worker, apply false (inside the tick): steps the camera after car `car`'s
// body (heading, speed, steering and jolt are always the player's), then
// places the listener, the race sounds and the impact sounds.
// Main thread, apply true (race frame): multiplies the look-at of the render
// copies of eye, look-at point and up onto the current modelview matrix.
void UpdateChaseCamera(int car, bool apply);
