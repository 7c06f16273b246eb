// The models of the trackside object types, loaded once by the worker's
// initial load and kept for the whole run.
#pragma once

#include "core/MeshModel.h"
#include "core/ObjectParts.h"

// By type and part; null beyond a type's part count. Written by the worker in
// the initial load, read by the main thread once that load has handed over.
// Never deleted.
extern MeshModel* g_ObjectPartModels[k_ObjectTypeCount][k_MaxObjectParts];

// Worker thread, initial load, loader context current. Creates a model for
// every counted part, loads it from its file when it has one and computes
// its tangents; no material textures are loaded.
void LoadObjectModels();
