/*
 * Select works in three passes under one frame number: it stamps the objects of the pose list,
 * walks the visible cells for resting objects, then appends the bodies of the posed ones. An
 * object whose stamp equals the current frame is already taken. The stamps and the frame number
 * are the only state kept between calls. In both drawing passes a body must have a part model with
 * groups to enter the output list.
 */
#include "render/TracksideSelection.h"

#include <algorithm>

#include "core/MeshModel.h"
#include "render/Quadtree.h"

namespace {

const MeshModel* PartModel(const TracksideScene& scene, int32_t type, int32_t body) {
  // No index is checked here: Select passes the type through KnownType first, and scene.partModels
  // must be set once a body is to be drawn.
  const MeshModel* model = scene.partModels[type][body];
  return model && model->numGroups > 0 ? model : nullptr;
}

bool KnownType(int32_t type) { return type >= 0 && type < k_ObjectTypeCount; }

}  // namespace

bool TracksideSelection::Stamp(int32_t object) {
  if (drawnInFrame_[object] == frame_) return false;
  drawnInFrame_[object] = frame_;
  return true;
}

void TracksideSelection::Select(const TracksideScene& scene, DrawnBodyList& out) {
  out.count = 0;
  if (++frame_ == 0) {  // the stamps wrapped: none may look like this frame's
    std::fill(std::begin(drawnInFrame_), std::end(drawnInFrame_), 0u);
    // Zero stays the mark of an object never drawn. Starting again at frame 0 would make every
    // cleared stamp match, and no resting object would be chosen.
    frame_ = 1;
  }
  const int32_t objectCount = std::clamp(scene.objectCount, 0, k_MaxTracksideObjects);
  auto add = [&](int32_t object, int32_t type, int32_t body, const Matrix4& matrix) {
    if (const MeshModel* model = PartModel(scene, type, body)) out.entries[out.count++] = {object, body, model, matrix};
  };

  // The awake objects are the pose list's; stamping them first keeps the
  // cells from drawing them again at rest.
  const int32_t awake = scene.poses ? std::clamp(scene.poses->count, 0, k_MaxTracksideObjects) : 0;
  for (int32_t k = 0; k < awake; ++k) {
    const int32_t object = scene.poses->entries[k].index;
    // The stamp is set before the type or body count is looked at, so an awake object without
    // drawable bodies does not fall back to its rest pose.
    if (object >= 0 && object < objectCount) Stamp(object);
  }

  if (scene.visibleCells && scene.cells) {
    const CellList& visible = *scene.visibleCells;
    for (int32_t n = 0; n < std::clamp(visible.count, 0, k_MaxWorldCells); ++n) {
      const int32_t cellIndex = visible.cellIndex[n];
      if (cellIndex < 0 || cellIndex >= scene.cellCount) continue;
      const WorldCell& cell = scene.cells[cellIndex];
      for (int32_t m = 0; m < cell.objectCount; ++m) {
        const int32_t object = cell.objects[m];
        if (object < 0 || object >= objectCount) continue;
        const TracksideObject& o = scene.objects[object];
        const int32_t type = o.type;
        // Stamp comes last because it marks the object as a side effect. The distance test is
        // strict: at the default limit 22499 is drawn and 22500 is not.
        if (!KnownType(type) || o.playerDistSq >= scene.restingDistSq || !Stamp(object)) continue;
        const int32_t bodies = std::clamp<int32_t>(o.bodyCount, 0, k_MaxObjectParts);
        for (int32_t b = 0; b < bodies; ++b) add(object, type, b, RestBodyMatrix(o, b));
      }
    }
  }

  for (int32_t k = 0; k < awake; ++k) {
    const ObjectPose& pose = scene.poses->entries[k];
    if (pose.index < 0 || pose.index >= objectCount) continue;
    const int32_t type = scene.objects[pose.index].type;
    if (!KnownType(type)) continue;
    const int32_t bodies = std::clamp(pose.bodyCount, 0, k_MaxObjectBodies);
    for (int32_t b = 0; b < bodies; ++b) add(pose.index, type, b, pose.body[b]);
  }
}
