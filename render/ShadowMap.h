// The sun's shadow map: the depth of what casts, seen from the light camera
// (g_RenderLightProj, g_RenderLightView), drawn into g_ShadowDepthTex once a
// frame before the scene, which projects it onto the world, cars and garage.
//
// Main thread only, main context current. A race pass reads only render
// copies: the shadow cells, the light matrices, the car matrices and the
// trackside objects' pose copy, with each object's playerDistSq read whole
// (relaxed), and never the objects' bodies.
#pragma once

#include <cstdint>

#include "render/TracksideSelection.h"

// What the race pass draws at a map size: nothing with shadows off; the
// world and the trackside objects from 1024 on; the cars only at 4096 and
// 8192, where their shadows are fine enough to show.
struct ShadowCasters {
  bool world = false;
  bool objects = false;
  bool cars = false;
};
ShadowCasters RaceShadowCasters(int32_t shadowMapSize);

// Resting objects cast within 65 of the player; awake ones wherever they are.
inline constexpr float k_ShadowObjectDistSq = 4225.0f;
// The trackside objects the race pass chooses its casters from: the render
// copies, with the sun's cells in place of the camera's and the nearer limit.
TracksideScene ShadowCasterScene();

// Both passes expect the modelview matrix mode, draw nothing with shadows off
// (the caller skips them then) and return with the modelview mode and an
// identity modelview, the projection as on entry, a full-screen viewport,
// g_FarPlane at the sky's 15000 and the window framebuffer bound.
// The race: world layers in the sun's cells, the nearby and the awake
// trackside objects, and the cars as RaceShadowCasters says.
void RenderShadowMap();
// The garage: the hall, turntable and glass roof, and the player's car in its
// garage pose; the garage frame has set the garage light camera.
void RenderGarageShadowMap();
