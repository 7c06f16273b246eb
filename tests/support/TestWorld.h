// A small race world for tests that draw: up to two models from the
// quadtree writer, as main_road (model 0) and main_map (model 1), each of one
// group with one grey texture, and every cell listed for the camera, the sun
// and each reflection face. Main thread, GL context current, renderer set up.
#pragma once

#include "tools/datawrite/Ms3dWriter.h"

// False when the tree does not build; either model may be null.
bool BuildTestWorld(const Ms3dModelOut* road, const Ms3dModelOut* map);
void DestroyTestWorld();

// A closed box standing on the ground at the origin: four sides and a top,
// outward normals, the base `halfSize` square and `height` tall.
Ms3dModelOut BoxModel(float halfSize, float height);
