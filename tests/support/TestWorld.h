// A small race world for tests that draw: up to two models from the
// quadtree writer, as main_road (model 0) and main_map (model 1), each of one
// group with one texture of k_TestWorldColour, and every cell listed for the
// camera, the sun and each reflection face. Main thread, GL context current, renderer set up.
#pragma once

#include <array>
#include <cstdint>

#include "tools/datawrite/Ms3dWriter.h"

// A grass green, unlike the sky's greys and blues.
inline constexpr std::array<uint8_t, 4> k_TestWorldColour = {90, 170, 60, 255};

// False when the tree does not build; either model may be null.
bool BuildTestWorld(const Ms3dModelOut* road, const Ms3dModelOut* map);
void DestroyTestWorld();

// A closed box standing on the ground at the origin: four sides and a top,
// outward normals, the base `halfSize` square and `height` tall.
Ms3dModelOut BoxModel(float halfSize, float height);
