// The poses of the trackside objects that the race frame draws: every awake
// object's bodies as the last completed tick left them. An object that is not
// listed stands at its rest pose, which only a race load writes, so readers
// build its matrices from the record (RestBodyMatrix).
//
// Threads: the worker fills g_HandoverObjectPoses at the end of its tick
// (HandOverObjectPoses, with the car matrices); the main thread copies it
// into g_RenderObjectPoses in the race frame's copy step (TakeObjectPoses),
// while the worker waits, and drawing reads only the render copy. Both lists
// are fixed globals; only counted entries are written and copied.
#pragma once

#include <cstdint>

#include "core/VecMath.h"
#include "simulation/TracksideObjects.h"

// The most bodies any object type builds (the five boxes of a stack).
inline constexpr int32_t k_MaxObjectBodies = 5;

struct ObjectPose {
  int32_t index = 0;      // in g_TracksideObjects
  int32_t bodyCount = 0;  // matrices used, at most k_MaxObjectBodies
  Matrix4 body[k_MaxObjectBodies];  // column-major, as the car matrices
};

struct ObjectPoseList {
  ObjectPose entries[k_MaxTracksideObjects];
  int32_t count = 0;  // awake objects, in index order
};

extern ObjectPoseList g_HandoverObjectPoses;  // worker, end of the tick
extern ObjectPoseList g_RenderObjectPoses;    // main thread, the copy step

// Worker, in the tick's hand-over: every active placed object with its
// bodies' transforms.
void HandOverObjectPoses();
// Main thread, the race frame's copy step: the counted entries only.
void TakeObjectPoses();
// Both lists empty: every object at rest. Whoever owns the race load calls
// it while no frame draws a race.
void ClearObjectPoses();

// Body b of the object at its rest pose, as BodyMatrix would give it.
Matrix4 RestBodyMatrix(const TracksideObject& object, int32_t body);
