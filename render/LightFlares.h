// The glows of the cars' lamps: head lamps facing forward, tail, brake and
// reversing lamps facing backward, each a sprite that is strongest seen
// along the lamp's facing and gone seen from the side.
//
// The glows of a frame are gathered from every car and sent together: the
// glows add to the picture, so the order they are sent in changes no pixel,
// and glows of one texture and colour go out as one draw (a glow the view
// may clip in a draw of its own).
//
// Main thread, in the effects pass of the car drawing (no program bound).
// Reads the render matrix of the car (through g_FlareVehicleMatrix), the
// render eye and the relaxed lamp fields of the car record.
#pragma once

#include <cstdint>

#include "core/VecMath.h"
#include "physics/neMath.h"

enum LightType : int32_t {
  k_LightHead = 0,
  k_LightTail = 1,
  k_LightBrake = 2,
  k_LightReverse = 3,
};

extern Vector3 g_FlarePos;             // the lamp point drawn next, in the world
extern Matrix4 g_FlareVehicleMatrix;   // the body transform of the car whose lamps are drawn

// Pure: how strongly a lamp at `point` facing `facing` shines toward `eye`,
// judged on the ground plane only (height does not weaken it): 1 within
// about 38 degrees of the facing, 0 from about 83 degrees on.
float FlareStrength(neV3 eye, neV3 point, neV3 facing);

// Pure: how a lamp of a type looks at a strength.
struct FlareLook {
  float r, g, b, a;
  int32_t texture;  // interface texture
  float size;       // full size; the sprite's half-extent is half of it
};
FlareLook LightFlareLook(int32_t lightType, float strength, float brakeLamp, float reverseLamp);

// Adds one glow at g_FlarePos, pulled 0.75 toward the eye, to the frame's
// glows; nothing when its alpha is 0 or when it lies wholly outside the view
// of the current projection and modelview (it would colour no pixel).
void DrawLightFlare(neV3 facing, int32_t car, int32_t lightType);
// Adds the eight glows of car slot `car` (each lamp point and its mirror
// across the car). forward: the car's x axis in the world, normalised.
void DrawVehicleLightFlares(const Vector3& forward, int32_t car);
// Sends the glows added since the last call: additive, depth-tested, without
// depth writes, one draw for each texture and colour; restores the state.
void DrawLightFlareBatch();
// How many glows the last DrawLightFlareBatch sent, and in how many draws.
int32_t LightFlaresSent();
int32_t LightFlareDrawsSent();
