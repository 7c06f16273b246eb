/*
 * Packs the triangles of the world cells into one static buffer per model and notes, for each
 * group and cell, which run of corners belongs to it. DrawWorldCells gathers the runs of the
 * listed cells and sends them with one multi-draw per group. Building and drawing must use the
 * same slot formula, g * k_MaxWorldCells + c. The runs are fixed when built while the cell
 * distances are read live, so replacing the cells calls for a new build.
 */
#include "render/WorldBuffers.h"

#include <algorithm>
#include <cstddef>
#include <atomic>
#include <vector>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "render/Quadtree.h"
#include "render/RaceScene.h"

namespace {

// One corner: texture coordinate, normal, position.
struct WorldCorner {
  float st[2];
  float normal[3];
  float position[3];
};
// Two, three and three floats with no padding make 32 bytes, the stride given to GL.
static_assert(sizeof(WorldCorner) == 8 * sizeof(float));

// A buffer name of 0 means the model has no corners to draw, and DrawWorldCells returns at once.
struct WorldModelBuffer {
  GLuint buffer = 0;
  int32_t groups = 0;
  // Per group g and cell c, at g x k_MaxWorldCells + c: where the cell's
  // corners of that group start and how many there are.
  std::vector<GLint> first;
  std::vector<GLsizei> count;
  int64_t corners = 0;
};

WorldModelBuffer g_WorldBuffers[k_WorldModelCount];

// The draw lists of one group, filled per call; fixed, so a frame allocates nothing.
GLint g_DrawFirst[k_MaxWorldCells];
GLsizei g_DrawCount[k_MaxWorldCells];

void BuildModelBuffer(int32_t model, WorldModelBuffer& out) {
  out.groups = 0;
  // Cells may hold different numbers of groups, so the largest sets the table size. Cells with
  // fewer keep a zero count in the remaining slots.
  for (int32_t c = 0; c < g_WorldCellCount; ++c) out.groups = std::max(out.groups, g_WorldCells[c].meshCount[model]);
  out.first.assign(static_cast<size_t>(out.groups) * k_MaxWorldCells, 0);
  out.count.assign(out.first.size(), 0);
  std::vector<WorldCorner> corners;
  for (int32_t g = 0; g < out.groups; ++g) {
    for (int32_t c = 0; c < g_WorldCellCount; ++c) {
      const WorldCell& cell = g_WorldCells[c];
      if (g >= cell.meshCount[model]) continue;
      const CellMeshList& list = cell.mesh[model][g];
      const size_t slot = static_cast<size_t>(g) * k_MaxWorldCells + c;
      // Starts are counted in corners, not triangles or bytes: if the first cell has 4 triangles
      // it fills corners 0 to 11, and the next cell starts at 12.
      out.first[slot] = static_cast<GLint>(corners.size());
      out.count[slot] = list.count * 3;
      for (int32_t i = 0; i < list.count; ++i) {
        const CellTriangle& tri = list.triangles[i];
        for (int k = 0; k < 3; ++k)
          corners.push_back({{tri.s[k], tri.t[k]},
                             {tri.normal[k][0], tri.normal[k][1], tri.normal[k][2]},
                             {tri.position[k][0], tri.position[k][1], tri.position[k][2]}});
      }
    }
  }
  out.corners = static_cast<int64_t>(corners.size());
  if (corners.empty()) return;
  glGenBuffers(1, &out.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, out.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(WorldCorner)), corners.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace

void BuildWorldVertexBuffers() {
  DeleteWorldVertexBuffers();
  // The old buffers are already gone at this point, so without a tree nothing stale can be drawn.
  if (!g_QuadTreeRoot || !g_WorldCells) return;
  for (int32_t m = 0; m < k_WorldModelCount; ++m) BuildModelBuffer(m, g_WorldBuffers[m]);
}

void DeleteWorldVertexBuffers() {
  for (WorldModelBuffer& b : g_WorldBuffers) {
    if (b.buffer != 0) glDeleteBuffers(1, &b.buffer);
    // Clears the name and the run tables as well, so a repeated call does not delete the same name
    // twice.
    b = WorldModelBuffer{};
  }
}

int64_t WorldBufferCornerCount(int32_t model) {
  return model >= 0 && model < k_WorldModelCount ? g_WorldBuffers[model].corners : 0;
}

void DrawWorldCells(const WorldLayer& layer, const CellList& cells, bool lit) {
  // layer.model is used as an index unchecked and must lie below k_WorldModelCount.
  const WorldModelBuffer& b = g_WorldBuffers[layer.model];
  if (b.buffer == 0) return;
  const MeshModel* model = g_WorldModels[layer.model];
  const MeshModel* textures = g_WorldModels[layer.textureModel];
  glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
  glEnableClientState(GL_VERTEX_ARRAY);
  // With a buffer bound, GL takes this pointer as a byte offset: position follows five floats and
  // so starts at 20.
  glVertexPointer(3, GL_FLOAT, sizeof(WorldCorner), reinterpret_cast<const void*>(offsetof(WorldCorner, position)));
  if (lit) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, sizeof(WorldCorner), reinterpret_cast<const void*>(offsetof(WorldCorner, normal)));
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(WorldCorner), reinterpret_cast<const void*>(offsetof(WorldCorner, st)));
  }
  // Groups are read from both the model and the run tables, so the smaller count bounds the loop.
  // Without a model nothing is drawn, but the client state below is still restored.
  const int32_t groups = model ? std::min(model->numGroups, b.groups) : 0;
  for (int32_t g = 0; g < groups; ++g) {
    if (lit) {
      const uint32_t texture = LayerGroupTexture(textures, model->groups[g].materialIndex);
      // When the group has no texture, the one bound before stays in use.
      if (texture != 0) glBindTexture(GL_TEXTURE_2D, texture);
    }
    GLsizei runs = 0;
    for (int32_t i = 0; i < cells.count; ++i) {
      const int32_t c = cells.cellIndex[i];
      if (c < 0 || c >= k_MaxWorldCells || c >= g_WorldCellCount) continue;
      const size_t slot = static_cast<size_t>(g) * k_MaxWorldCells + c;
      // Empty runs are dropped before the distance is read. The limit is tested per cell on every
      // call, so layers with different limits can share a buffer.
      if (b.count[slot] == 0 || !CellInLayer(g_WorldCells[c].distSq.load(std::memory_order_relaxed), layer)) continue;
      g_DrawFirst[runs] = b.first[slot];
      g_DrawCount[runs] = b.count[slot];
      g_DrawStats.corners += b.count[slot];
      ++runs;
    }
    if (runs > 0) glMultiDrawArrays(GL_TRIANGLES, g_DrawFirst, g_DrawCount, runs);
  }
  if (lit) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  // Left bound, the buffer would make GL read later client-memory pointers as offsets into it.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}
