// The car reflection cube map: each call renews one, three or six of its six
// faces, in a race with the sky and the world around the player's car, in the
// garage with the sky and the garage around the hall's middle. The car
// drawing samples it; the faces not renewed keep what earlier frames drew.
//
// Main thread only, main context current. A race reads only render copies
// (the player's matrix and each face's culled cells).
#pragma once

#include <cstdint>

#include "core/VecMath.h"
#include "simulation/TickRules.h"

// The face renewed last, 0..5; zero at start, so the first face drawn is 1.
// Race and garage calls share it for the whole run.
extern int32_t g_CubeFaceCursor;
// How many faces the current call renews: 1, 3 or 6.
extern int32_t g_CubeFacesPerFrame;

// Pure: the faces a call renews, in order, advancing `cursor` past them:
// 1, 3 or 6 in a race by the reflection quality, always one in the garage.
// Returns how many of faces[] it wrote.
int32_t CubeFacesOfCall(int32_t reflectionQuality, bool inRace, int32_t& cursor,
                        int32_t faces[k_CubeFaceCount]);
// Pure: the view of a race face, looking out from the body centre of the car
// whose body matrix is `car` along the car's own axes.
Matrix4 RaceCubeFaceView(int32_t face, const Matrix4& car);

// Renews this call's faces and leaves the window framebuffer bound, unit 0
// active with 2D texturing on and no program. Expects the modelview matrix
// mode; the projection and modelview it leaves are the caller's to set.
void UpdateCarReflectionCubeMap(bool inRace);
