// The 3D garage behind the menus: the orbiting camera moves, the car's
// reflections and the garage shadow map are refreshed, the player's car on
// its stand, the garage models and the sky are drawn into g_FinalSceneTex,
// the car glass into the alpha image, which is then laid over them; the glow
// is made in g_GlowTex, and the front end lays both on the screen.
//
// Main thread, main context, only while the loader is idle (the slot-0 car
// models and the garage models are not being replaced).
#pragma once

#include "render/GarageCamera.h"

// The car is car slot 0 as loaded (g_LoadedCarConfig[0].carModel, never the
// design being edited); no car is drawn while that model lies outside the
// catalogue, as before the first load. Without render targets or programs
// (a renderer that did not start) only the camera moves. Leaves framebuffer 0 bound and
// cleared, the screen's viewport and projection, no program, unit 0 active.
void DrawGarageFrame(const GarageCameraFrame& frame);
