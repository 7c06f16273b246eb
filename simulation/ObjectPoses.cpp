/*
 * Packs the active trackside objects into the front of a list, so an entry's place in the list is
 * not its object number, which each entry carries itself. Hand-over fills one list, taking copies
 * it to the other, and clearing empties both through their counts alone.
 */
#include "simulation/ObjectPoses.h"

#include <algorithm>

#include "physics/neRigidBody.h"
#include "simulation/Handover.h"

ObjectPoseList g_HandoverObjectPoses;
ObjectPoseList g_RenderObjectPoses;

void HandOverObjectPoses() {
  int32_t count = 0;
  for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
    const TracksideObject& object = g_TracksideObjects[i];
    if (!object.active) continue;
    ObjectPose& pose = g_HandoverObjectPoses.entries[count++];
    pose.index = i;
    // Keeps the count within body[]; an active object without bodies is still listed, with 0
    // matrices.
    pose.bodyCount = std::clamp<int32_t>(object.bodyCount, 0, k_MaxObjectBodies);
    for (int32_t b = 0; b < pose.bodyCount; ++b) pose.body[b] = BodyMatrix(object.bodies[b]->GetTransform());
  }
  g_HandoverObjectPoses.count = count;
}

void TakeObjectPoses() {
  const ObjectPoseList& from = g_HandoverObjectPoses;
  std::copy(from.entries, from.entries + from.count, g_RenderObjectPoses.entries);
  g_RenderObjectPoses.count = from.count;
}

void ClearObjectPoses() { g_HandoverObjectPoses.count = g_RenderObjectPoses.count = 0; }

Matrix4 RestBodyMatrix(const TracksideObject& object, int32_t body) {
  return BodyMatrix(neT3(object.restRotation, object.RestPositionOf(body)));
}
