// Preview of the trackside objects: every type with parts, each assembled
// from its part models at their bodies' rest offsets, on a ground plate; and
// the objects of a layout standing where a race places them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/ObjectModels.h"
#include "core/ObjectPartBoxes.h"
#include "tools/preview/ObjectViews.h"

namespace {

// The part models of every type, read once.
const std::vector<std::vector<PreviewModel>>& PartModels(const PreviewContext& context) {
  static std::vector<std::vector<PreviewModel>> models;
  if (models.empty())
    for (int type = 0; type < k_ObjectTypeCount; ++type) {
      models.emplace_back();
      for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
        const std::string file = ObjectPartFile(type, part);
        models.back().push_back(file.empty() ? PreviewModel{} : LoadPreviewModel(context.base + file.substr(4)));
      }
    }
  return models;
}

constexpr int k_Columns = 6, k_Rows = 4, k_ShotW = 340, k_ShotH = 272;

bool ObjectsView(const PreviewContext& context) {
  for (int type = 0; type < k_Columns * k_Rows; ++type) {
    // The object's extent from its boxes frames the shot.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      const ObjectPartBox& b = k_ObjectPartBoxes[type][part];
      for (int a = 0; a < 3; ++a) {
        const float c = b.bodyOffset[a] + b.boxOffset[a];
        lo[a] = std::min(lo[a], c - b.boxSize[a] * 0.5f);
        hi[a] = std::max(hi[a], c + b.boxSize[a] * 0.5f);
      }
    }
    const float size = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    const float target[3] = {(lo[0] + hi[0]) * 0.5f, (lo[1] + hi[1]) * 0.5f, (lo[2] + hi[2]) * 0.5f};
    const float eye[3] = {target[0] + size * 0.95f, target[1] + size * 0.45f, target[2] + size * 1.45f};
    const int x = (type % k_Columns) * k_ShotW, y = (k_Rows - 1 - type / k_Columns) * k_ShotH;
    BeginPreviewShot(x, y, k_ShotW, k_ShotH, eye, target, 40.0f);
    DrawPreviewGround(0.0f, size * 1.5f);
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      const PreviewModel& model = PartModels(context)[type][part];
      if (!model.loaded && !ObjectPartFile(type, part).empty()) return false;
      const neV3& at = k_ObjectPartBoxes[type][part].bodyOffset;
      glPushMatrix();
      glTranslatef(at.x, at.y, at.z);
      DrawPreviewModel(model);
      glPopMatrix();
    }
  }
  return SaveFramebufferPng(context.output + "/objects.png", k_Columns * k_ShotW, k_Rows * k_ShotH);
}

}  // namespace

PREVIEW_VIEW("objects", ObjectsView);

void DrawPreviewTracksideObjects(const PreviewContext& context, const PreviewModel& layout) {
  const auto& models = PartModels(context);
  for (size_t type = 0; type < layout.groups.size() && type < models.size(); ++type)
    for (const PreviewTriangle& t : layout.groups[type].triangles) {
      // The rest pose: the object's x along the first edge, turned about the vertical.
      float ax = t.position[1][0] - t.position[0][0], az = t.position[1][2] - t.position[0][2];
      const float length = std::hypot(ax, az);
      if (length <= 0) continue;
      ax /= length;
      az /= length;
      for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
        const neV3& at = k_ObjectPartBoxes[type][part].bodyOffset;
        const GLfloat m[16] = {ax, 0, az, 0, 0, 1, 0, 0, -az, 0, ax, 0,
                               t.position[0][0] + ax * at.x - az * at.z, t.position[0][1] + at.y,
                               t.position[0][2] + az * at.x + ax * at.z, 1};
        glPushMatrix();
        glMultMatrixf(m);
        DrawPreviewModel(models[type][part]);
        glPopMatrix();
      }
    }
}
