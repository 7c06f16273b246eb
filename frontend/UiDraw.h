// Immediate-mode drawing in the 800 x 600 interface space (origin bottom
// left) that the front-end frame and its screens share. Main thread, render
// context current.
#pragma once

#include <cstdint>

#include "core/Settings.h"  // k_InterfaceWidth, k_InterfaceHeight

// Pushes the projection and sets the interface's orthographic projection,
// leaving the matrix mode at model-view.
void BeginInterfaceProjection();
// Depth test on, blending off, the projection popped, model-view identity.
void EndInterfaceProjection();

// Binds interface texture `index` to 2D texturing; one that never loaded
// binds none, so its quads draw in plain colour.
void BindUiTexture(int index);

// A quad from (x0, y0) to (x1, y1) with the texture coordinates (s0, t0) at
// the first corner and (s1, t1) at the second.
void DrawQuad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1);
// The same with the whole texture.
void DrawQuad(float x0, float y0, float x1, float y1);
// A quad of half size (hw, hh) centred on the current origin.
void DrawCentredQuad(float hw, float hh, float s0, float t0, float s1, float t1);

// A rectangle texture of texels 0..texelsWide x 0..texelsHigh over the whole
// space, in the current colour and blending; nothing for a texture that was
// never made. Leaves rectangle texturing off and 2D texturing on.
void DrawRectangleTextureOverScreen(uint32_t texture, float texelsWide, float texelsHigh);
