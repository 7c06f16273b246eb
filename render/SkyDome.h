// The sky: a flattened dome of three low spheres around the world's origin,
// a plain colour and two cloud layers drifting by g_CloudScroll. The race's
// final pass and the garage draw it at full brightness, the reflection cube
// faces darker.
//
// Main thread, no program bound; restores the state it changes.
#pragma once

#include "core/Gl.h"

extern float g_SkyFarPlane;  // 15000: the far plane the sky and the sun are drawn with
// The quadric of the sky's spheres (smooth normals, texture coordinates),
// made on first use and kept until the process ends; other round shapes may
// draw with it.
GLUquadric* SharedQuadric();

// Pure: the colours of the sky and of its clouds at a brightness.
struct SkyColours {
  float sky[4];
  float clouds[4];
};
SkyColours SkyColoursAt(float brightness);

// The sky and both cloud layers with the current view; interface texture 51.
void DrawSkyDome(float brightness);
