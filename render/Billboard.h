// Camera-facing quads: the basis every sprite of the race is built on (the
// particles, the lamp glows, the sun and the checkpoint marker), and the
// textured quad of a lamp glow, the sun and the marker.
//
// The basis maths is pure (any thread); the quads are drawn on the main
// thread with a texture bound and the caller's blending, and change no GL state.
#pragma once

#include <cstdint>

#include "core/Gl.h"
#include "core/VecMath.h"

// The two axes of a sprite at `centre` seen from `eye`: d = normalise(eye -
// centre), r = d x up, u = d x r, r and u not normalised again, so a sprite
// narrows as the eye rises above it. False (no sprite) when the eye stands
// straight above or below the centre or on it, where r has no length.
struct BillboardAxes {
  Vec3d r, u;
};
bool BillboardBasis(Vec3d eye, Vec3d centre, BillboardAxes& out);

// The four corners of the turned quad, each axis of the offsets scaled by its
// own size: (0, 0) at centre + S∘r, (1, 0) at centre - S∘u, (1, 1) at
// centre - S∘r, (0, 1) at centre + S∘u. False as BillboardBasis.
struct BillboardCorner {
  float s, t;
  Vec3d position;
};
bool BillboardCorners(Vec3d eye, Vec3d centre, Vec3d size, BillboardCorner out[4]);
// Pure: how a quad lies against the planes of a view (a x + b y + c z + d >
// 0 inside, in the order CurrentFrustumPlanes gives them). Outside: wholly
// beyond one plane, so the view clips it away whole and it colours no pixel;
// the far plane, the difference of two nearly equal rows of the projection,
// is too coarse to be asked. Inside: every corner well within every plane,
// so nothing of it is clipped. Crossing otherwise. Small margins keep what
// only rounding would put on the other side.
enum class ViewReach { Outside, Crossing, Inside };
ViewReach QuadViewReach(const float planes[6][4], const Vec3d corners[4]);
ViewReach BillboardViewReach(const float planes[6][4], const BillboardCorner corners[4]);

// Main thread: what the sprite passes hand back after their own state:
// depth writes and depth test on, blending off with (GL_ONE, GL_ZERO), face
// culling on and a white colour.
void RestoreSpriteState();

// A corner of a batch of sprites: where it is, its texture point and colour.
struct SpriteVertex {
  float x, y, z;
  float s, t;
  float r, g, b, a;
};
// Main thread: one draw of `count` corners as `mode` primitives from client
// arrays (no buffer object bound); the arrays are off again afterwards.
void DrawSpriteVertices(GLenum mode, const SpriteVertex* vertices, int32_t count);

// One GL_QUADS quad of BillboardCorners; nothing for a zero basis.
void DrawBillboard(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float sizeX,
                   float sizeY, float sizeZ);
// The same quad from corners already made, for callers that judged them first.
void DrawBillboardQuad(const BillboardCorner corners[4]);
