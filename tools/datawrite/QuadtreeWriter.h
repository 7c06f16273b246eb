// Writes the quadtree file from the five world display meshes: every triangle
// is cut on the 93.75 cell grid so that each piece lies in exactly one cell,
// and the cells are written in the tree's own leaf order with the centres the
// tree computes. Positions and normals stay in world space; t is written as
// the game's model reader keeps it (1 - t of the model file). No shared
// state: any thread may call it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datawrite/Ms3dWriter.h"

using WorldMeshes = std::array<const Ms3dModelOut*, 5>;  // null: a model without groups

std::vector<uint8_t> EncodeQuadtree(const WorldMeshes& world);
bool WriteQuadtree(const std::string& path, const WorldMeshes& world);
