// The model sets of the garage and the race world. The two sets never exist
// at once: the race-world loader replaces the garage by the world of one
// track, and leaving the race brings the garage back (WorldLoaders.h).
//
// Threads: written by those loaders on the worker thread inside a loading
// job; the main thread draws them only once the job's result is in
// g_LoadState (acquire), never while a job runs.
#pragma once

#include <cstdint>

class MeshModel;

inline constexpr int32_t k_GarageModelCount = 4;  // hall, turntable, ground, glass
inline constexpr int32_t k_WorldModelCount = 5;   // road, map, transparency, near map, near transparency

extern MeshModel* g_GarageModels[k_GarageModelCount];  // null during a race
extern MeshModel* g_WorldModels[k_WorldModelCount];    // null outside a race
// The collision model, from the race load until the physics set-up turns it
// into the terrain and deletes it.
extern MeshModel* g_WorldPhysicsModel;
extern MeshModel* g_ObjectLayoutModel;  // the track's trackside-object layout; null outside a race
