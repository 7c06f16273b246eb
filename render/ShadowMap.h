// The sun's shadow map: the depth of what casts, seen from the light camera
// (g_RenderLightProj, g_RenderLightView), drawn into g_ShadowDepthTex once a
// frame before the scene, which projects it onto the world, cars and garage.
//
// Main thread only, main context current. A race pass reads only render
// copies: the shadow cells, the light matrices, the car matrices and the
// trackside objects' pose copy, with each object's playerDistSq read whole.
#pragma once

#include <cstdint>

struct CellList;
struct ObjectPoseList;

// What the race pass draws at a map size: nothing with shadows off; the
// world and the trackside objects from 1024 on; the cars only at 4096 and
// 8192, where their shadows are fine enough to show.
struct ShadowCasters {
  bool world = false;
  bool objects = false;
  bool cars = false;
};
ShadowCasters RaceShadowCasters(int32_t shadowMapSize);

// The objects 65 from the player cast while within reach of the sun's cells.
inline constexpr float k_ShadowObjectDistSq = 4225.0f;
// The trackside objects the race pass draws at their rest pose, each once:
// those the shadow cells list within 65 of the player that `awake` does not
// hold (the awake ones cast with their handed-over poses, wherever they are).
// Returns how many it wrote to out.
int32_t RestingShadowObjects(const CellList& cells, const ObjectPoseList& awake, int32_t* out);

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
