// Which trackside object bodies a race frame draws, and at which pose: a pure
// choice over the visible cells, the objects' relaxed fields and the render
// copy of the awake objects' poses, kept apart from GL so it is tested
// without a window.
//
// Resting objects (not in the pose list) are drawn at their rest pose when a
// visible cell lists them and the player is within 150 of them (the scene
// may set another limit); awake objects
// are drawn wherever they are, at the poses the tick handed over. Each object
// is drawn at most once, however many visible cells list it.
//
// Threads: main thread only (the selector keeps per-object frame stamps). It
// reads `type`, `bodyCount` and `playerDistSq` as relaxed values, the rest
// pose that only a race load writes, and never `bodies`.
#pragma once

#include <cstdint>

#include "core/ObjectParts.h"
#include "core/VecMath.h"
#include "simulation/ObjectPoses.h"
#include "simulation/TracksideObjects.h"

class MeshModel;
struct CellList;
struct WorldCell;

inline constexpr float k_RestingObjectDrawDistSq = 22500.0f;  // 150 from the player's car
// Every placed object drawn once with all the bodies a record can hold.
inline constexpr int32_t k_MaxDrawnBodies = k_MaxTracksideObjects * k_MaxObjectParts;

// What the selection reads; the race frame fills it from the render copies.
struct TracksideScene {
  const CellList* visibleCells = nullptr;
  const WorldCell* cells = nullptr;
  int32_t cellCount = 0;
  const TracksideObject* objects = nullptr;
  int32_t objectCount = 0;
  const ObjectPoseList* poses = nullptr;
  MeshModel* const (*partModels)[k_MaxObjectParts] = nullptr;  // by type, k_ObjectTypeCount rows
  // A resting object is chosen while its playerDistSq lies below this.
  float restingDistSq = k_RestingObjectDrawDistSq;
};

struct DrawnBody {
  int32_t object;
  int32_t body;
  const MeshModel* model;  // part model `body` of the object's type, never empty
  Matrix4 matrix;          // the body's model matrix
};

// Resting objects first, in the order of the cells and their lists, then the
// awake ones in the order of the pose list.
struct DrawnBodyList {
  DrawnBody entries[k_MaxDrawnBodies];
  int32_t count = 0;
};

class TracksideSelection {
 public:
  // Skips an object whose type lies outside 0..29 or whose index a list
  // gives outside the placed objects, a cell number outside the cells, and a
  // body beyond the object's body count (or the ten a record holds) or
  // without a part model with triangles.
  void Select(const TracksideScene& scene, DrawnBodyList& out);

 private:
  bool Stamp(int32_t object);  // true the first time this frame

  uint32_t frame_ = 0;
  uint32_t drawnInFrame_[k_MaxTracksideObjects] = {};
};
