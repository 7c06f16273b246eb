// The quadtree file: the world's triangles cut into the quadtree's cells.
//
// Little-endian, no header, no gaps:
//   i32 L                    the last cell number; cells 0 .. L follow
//   per cell, in leaf order: f32 centre x, y, z; f32 half-size;
//     per world model 0..4:  i32 G (the model's group count), then G lists:
//       i32 n, n triangles of 3 corners of 14 f32:
//       normal x y z, a x y z, b x y z, s, t, position x y z
// The a and b vectors are unused by the game and written as zeros.
//
// Worker thread (the race-world loading job); no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Quadtree.h"

inline constexpr char k_QuadtreeFilePath[] = "base/world/models/qt.qt";
inline constexpr int32_t k_QuadtreeCornerFloats = 14;
inline constexpr size_t k_QuadtreeTriangleBytes = 3 * k_QuadtreeCornerFloats * 4;  // 168

// Far above the generated world's file (about 14 MB), and still a size the
// loader may hold in memory next to the cells it fills.
inline constexpr size_t k_MaxQuadtreeFileBytes = size_t{256} << 20;

// The whole file; false when it cannot be read or is larger than
// k_MaxQuadtreeFileBytes.
bool ReadQuadtreeFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Gives each of the cells one empty list per group of each world model, so a
// cell that the file does not reach is still safe to draw.
void GiveCellsEmptyLists(const int32_t groupCounts[k_WorldModelCount], WorldCell* cells, int32_t cellCount);

// Reads cells 0 .. L into `cells` (which already hold one empty list per
// group). The file is outside input: L must be at most cellCount - 1, every
// G must equal groupCounts[m], every count must fit in the bytes left, and
// every centre, half-size and kept triangle value must be finite (the culling
// and the object binning work on the file's boxes); otherwise false, without
// reading past the data. The lists already filled stay owned by the cells, so
// dropping the cells frees them.
bool ReadQuadtreeCells(const uint8_t* data, size_t size, const int32_t groupCounts[k_WorldModelCount],
                       WorldCell* cells, int32_t cellCount, int32_t* lastCellIndex);
