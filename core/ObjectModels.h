// The models of the trackside object types, loaded once by the worker's
// initial load and kept for the whole run.
#pragma once

#include <array>
#include <string>

#include "core/MeshModel.h"

inline constexpr int k_ObjectTypeCount = 30;
inline constexpr int k_MaxObjectParts = 10;

// Parts of each object type; the object placement and physics use it too.
extern const std::array<int, k_ObjectTypeCount> k_ObjectPartCounts;

// By type and part; null beyond a type's part count. Written by the worker in
// the initial load, read by the main thread once that load has handed over.
// Never deleted.
extern MeshModel* g_ObjectPartModels[k_ObjectTypeCount][k_MaxObjectParts];

// The model file of one part, empty for the parts that have none: part 1 of
// the types whose second part is a physical body only, and every part at or
// beyond the type's count.
std::string ObjectPartFile(int type, int part);

// Worker thread, initial load, loader context current. Creates a model for
// every counted part, loads it from its file when it has one and computes
// its tangents; no material textures are loaded.
void LoadObjectModels();
