// The race world's triangles in static vertex buffers: per world model one
// buffer, its corners ordered by group and then by cell, so a layer draws
// each group's listed cells with one call.
//
// Threads: built and deleted on the worker inside the race-world and garage
// loading jobs (loader context; the job's glFinish publishes them to the main
// context), drawn on the main thread in a race frame. The load-state
// handshake keeps the two apart.
#pragma once

#include <cstdint>

struct CellList;
struct WorldLayer;

// From the cells of the current world tree; without a tree, none. Replaces
// buffers built before.
void BuildWorldVertexBuffers();
void DeleteWorldVertexBuffers();

// Main thread: the layer's groups over the listed cells within its limit.
// lit: normal, texture coordinate and position, and each group's texture;
// otherwise positions alone.
void DrawWorldCells(const WorldLayer& layer, const CellList& cells, bool lit);

// Corners per world model and group, for tests and the benchmark: what the
// buffers were built from.
int64_t WorldBufferCornerCount(int32_t model);
