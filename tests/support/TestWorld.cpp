/*
 * Builds a drawable world without any game files. The models are encoded to quadtree bytes in
 * memory and built from them, then the same models are decoded into g_WorldModels and the vertex
 * buffers are made. The cell lists are filled directly, so no culling pass has to run first.
 * DestroyTestWorld empties those lists again along with everything they refer to.
 */
#include "tests/support/TestWorld.h"

#include <memory>
#include <vector>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "core/WorldModels.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/WorldBuffers.h"
#include "tests/support/RaceFixtures.h"
#include "tools/datawrite/QuadtreeWriter.h"

namespace {

// Shared by both models, so it is deleted on its own and not with either of them.
GLuint g_Texture = 0;

void ListEveryCell(CellList& list) {
  list.count = 0;
  for (int32_t c = 0; c < g_WorldCellCount; ++c) list.cellIndex[list.count++] = c;
}

}  // namespace

bool BuildTestWorld(const Ms3dModelOut* road, const Ms3dModelOut* map) {
  const std::vector<uint8_t> file = EncodeQuadtree({road, map, nullptr, nullptr, nullptr});
  // A model that is absent counts no groups: a road alone gives 1, 0, 0, 0, 0.
  const int32_t groups[k_WorldModelCount] = {road ? 1 : 0, map ? 1 : 0, 0, 0, 0};
  if (!BuildWorldQuadtreeFrom(file, groups, {})) return false;
  glGenTextures(1, &g_Texture);
  std::vector<uint8_t> texels;
  // All 16 texels of the 4 x 4 image are equal, so any texture coordinate gives the same colour.
  for (int i = 0; i < 16; ++i) texels.insert(texels.end(), k_TestWorldColour.begin(), k_TestWorldColour.end());
  glBindTexture(GL_TEXTURE_2D, g_Texture);
  // The default minifying filter needs mipmaps, and with only level 0 uploaded the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  const Ms3dModelOut* models[2] = {road, map};
  for (int m = 0; m < 2; ++m) {
    if (!models[m]) continue;
    auto* model = new Ms3dModel;
    // Stored before decoding, so DestroyTestWorld can still find and delete the model when
    // DecodeFixture refuses it.
    g_WorldModels[m] = model;
    if (!DecodeFixture(*models[m], *model)) return false;
    model->numMaterials = 1;
    model->materials = std::make_unique<MeshMaterial[]>(1);
    model->materials[0].texture = g_Texture;
    model->groups[0].materialIndex = 0;
  }
  BuildWorldVertexBuffers();
  for (int32_t c = 0; c < g_WorldCellCount; ++c) g_WorldCells[c].distSq.store(0.0f);
  ListEveryCell(g_RenderVisibleCells);
  ListEveryCell(g_RenderShadowCells);
  for (CellList& face : g_RenderCubeFaceCells) ListEveryCell(face);
  return true;
}

void DestroyTestWorld() {
  DeleteWorldVertexBuffers();
  DestroyWorldQuadtree();
  for (MeshModel*& m : g_WorldModels) {
    if (m && m->numMaterials > 0) m->materials[0].texture = 0;  // deleted below, once
    delete m;
    m = nullptr;
  }
  glDeleteTextures(1, &g_Texture);
  g_Texture = 0;
  // The lists hold indices into the cells, which went with the quadtree.
  g_RenderVisibleCells.count = g_RenderShadowCells.count = 0;
  for (CellList& face : g_RenderCubeFaceCells) face.count = 0;
}

Ms3dModelOut BoxModel(float halfSize, float height) {
  const float h = halfSize;
  Ms3dModelOut model;
  // Bottom corners 0..3 counter-clockwise seen from above, top corners 4..7.
  model.vertices = {{{-h, 0, -h}}, {{h, 0, -h}}, {{h, 0, h}}, {{-h, 0, h}},
                    {{-h, height, -h}}, {{h, height, -h}}, {{h, height, h}}, {{-h, height, h}}};
  struct Face {
    std::array<uint16_t, 4> corners;  // counter-clockwise seen from outside
    std::array<float, 3> normal;
  };
  const Face faces[] = {{{4, 7, 6, 5}, {0, 1, 0}},  {{3, 2, 6, 7}, {0, 0, 1}}, {{1, 0, 4, 5}, {0, 0, -1}},
                        {{2, 1, 5, 6}, {1, 0, 0}}, {{0, 3, 7, 4}, {-1, 0, 0}}};
  Ms3dGroupOut group{"box", {}, -1};
  for (const Face& f : faces) {
    // Splits the face along the diagonal from its first to its third corner and keeps the winding:
    // the top 4, 7, 6, 5 becomes 4, 7, 6 and 4, 6, 5.
    for (const std::array<uint16_t, 3>& corners :
         {std::array<uint16_t, 3>{f.corners[0], f.corners[1], f.corners[2]},
          std::array<uint16_t, 3>{f.corners[0], f.corners[2], f.corners[3]}}) {
      Ms3dTriangleOut t;
      t.vertexIndices = corners;
      // One normal for all three corners keeps the face flat and the box's edges hard, although
      // the faces share vertices.
      for (auto& n : t.normals) n = f.normal;
      // Taken before the push, so it is the index the new triangle will get: 0 to 9 over the five
      // faces.
      group.triangleIndices.push_back(static_cast<uint16_t>(model.triangles.size()));
      model.triangles.push_back(t);
    }
  }
  model.groups = {group};
  return model;
}
