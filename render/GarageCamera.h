// The orbiting camera of the garage behind the menus: dragged with the mouse,
// or flying by itself to the view of the current screen, with a slow sway
// while the menus are idle. No GL: the garage frame reads the view it gives.
//
// Main thread only. The camera state persists for the whole run; a race does
// not touch it, so the garage resumes where it was.
#pragma once

#include <cstdint>

#include "core/ScreenId.h"
#include "physics/neMath.h"

// Elevation (degrees, 0..16), yaw (degrees), distance beyond the orbit radius
// (-0.5..2.3), the displayed (swayed) elevation, yaw and distance, and the
// sway phase.
enum GarageCameraIndex : int32_t {
  k_GarageElevation,
  k_GarageYaw,
  k_GarageDistance,
  k_GarageShownElevation,
  k_GarageShownYaw,
  k_GarageShownDistance,
  k_GarageSwayPhase,
  k_GarageCameraCount
};
extern float g_GarageCamera[k_GarageCameraCount];
// Mouse-drag velocities, -1..1.
extern float g_GarageYawVelocity;
extern float g_GarageElevationVelocity;
// Set by the mouse controller each frame; every widget under the mouse clears
// it, so only a press on the bare scene pulls the camera closer.
extern uint8_t g_NoWidgetHovered;

// What the controllers read of the front end's frame.
struct GarageCameraFrame {
  float ticks = 0;  // g_FrameTicks
  ScreenId screen = ScreenId::Title;
  ScreenId nextScreen = ScreenId::Title;
  float screenFade = 1;   // the screen is settled from 0.95 on
  float rebuildFade = 0;  // from 1 on a car rebuild holds the flight and sway
};

// The preset view of a screen: elevation, yaw and distance.
struct GaragePreset {
  float elevation, yaw, distance;
};
GaragePreset GaragePresetFor(ScreenId screen);

// The drag controller: the buttons pull the camera in (left, on the bare
// scene) or out (right) once the screen has settled, mouse moves spin it, and
// the spin decays. Reads the mouse state of core/Input.h.
void UpdateGarageCameraMouse(const GarageCameraFrame& frame);
// The preset controller: flies along the shorter arc toward the view of
// frame.screen, elevation and distance arriving with the yaw.
void UpdateGarageCameraPreset(const GarageCameraFrame& frame);
// One frame of the camera: the drag while g_GarageCameraDrag is set, else the
// flight once no screen change is pending, then the idle sway.
void UpdateGarageCamera(const GarageCameraFrame& frame);

// The view the camera state gives: eye, look-at point near the car and up.
struct GarageView {
  neV3 eye, target, up;
};
GarageView GarageCameraView();
