// The static vertex buffer of a MeshModel: the same corners, in the same order
// and with the same attributes, as the immediate-mode stream, uploaded once.
#include <cstddef>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"

namespace {

// One interleaved vertex of the buffer; its size is the stride of each array set in BeginStream.
struct MeshCorner {
  float position[3];
  float normal[3];
  float st[2];
  float tangent[3];
  float binormal[3];
};
static_assert(sizeof(MeshCorner) == 14 * sizeof(float));

// While a buffer is bound, GL reads the pointer argument as a byte offset into it; tangent, for
// example, starts at 12 + 12 + 8 = 32.
const void* At(size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

void MeshModel::BuildVertexBuffer() { UploadVertexBuffer(); }

// Const so that a first draw can build the buffer through the mutable members. It needs a current
// GL context and replaces any earlier buffer.
void MeshModel::UploadVertexBuffer() const {
  DeleteVertexBuffer();
  std::vector<MeshCorner> corners;
  // The extra last entry closes the last group: groups of 2 and 3 triangles give 0, 6, 15.
  groupFirstCorner_.assign(static_cast<size_t>(numGroups) + 1, 0);
  int32_t k = 0;
  for (int32_t g = 0; g < numGroups; ++g) {
    groupFirstCorner_[g] = k;
    const MeshGroup& group = groups[g];
    for (int32_t i = 0; i < group.numTriangles; ++i) {
      const MeshTriangle& tri = triangles[group.triangleIndices[i]];
      for (int corner = 0; corner < 3; ++corner, ++k) {
        MeshCorner c{};
        const float* p = vertices[tri.vertexIndices[corner]].position;
        for (int a = 0; a < 3; ++a) {
          c.position[a] = p[a];
          c.normal[a] = tri.vertexNormals[corner][a];
          // k runs across the groups in the same order as cornerTangents, so it indexes both.
          // Without frames, the zeros from the initialiser stay.
          if (k < numCorners && cornerTangents) {
            c.tangent[a] = cornerTangents[k][a];
            c.binormal[a] = cornerBinormals[k][a];
          }
        }
        c.st[0] = tri.s[corner];
        c.st[1] = tri.t[corner];
        corners.push_back(c);
      }
    }
  }
  groupFirstCorner_[numGroups] = k;
  GLuint name = 0;
  glGenBuffers(1, &name);
  glBindBuffer(GL_ARRAY_BUFFER, name);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(MeshCorner)),
               corners.empty() ? nullptr : corners.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  vertexBuffer_ = name;
}

void MeshModel::DeleteVertexBuffer() const {
  if (vertexBuffer_ != 0) {
    GLuint name = vertexBuffer_;
    glDeleteBuffers(1, &name);
  }
  vertexBuffer_ = 0;
  groupFirstCorner_.clear();
}

void MeshModel::BeginStream(Stream stream) const {
  if (vertexBuffer_ == 0) UploadVertexBuffer();
  // Must be bound before the pointer calls, as each of them records the buffer bound at that
  // moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(MeshCorner), At(offsetof(MeshCorner, position)));
  if (stream == Stream::Positions) return;
  glEnableClientState(GL_NORMAL_ARRAY);
  glNormalPointer(GL_FLOAT, sizeof(MeshCorner), At(offsetof(MeshCorner, normal)));
  glClientActiveTexture(GL_TEXTURE0);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(MeshCorner), At(offsetof(MeshCorner, st)));
  if (stream != Stream::LitWithTangents) return;
  // The frame travels as texture coordinates of units 1 and 2, selected through the client-side
  // unit, which is separate from glActiveTexture.
  glClientActiveTexture(GL_TEXTURE1);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(3, GL_FLOAT, sizeof(MeshCorner), At(offsetof(MeshCorner, tangent)));
  glClientActiveTexture(GL_TEXTURE2);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(3, GL_FLOAT, sizeof(MeshCorner), At(offsetof(MeshCorner, binormal)));
  glClientActiveTexture(GL_TEXTURE0);
}

// Turns off the arrays of the fullest stream whichever one was begun, since disabling an array
// that is already off does no harm. Unit 0 comes last so that it stays selected.
void MeshModel::EndStream() const {
  for (GLenum unit : {GL_TEXTURE2, GL_TEXTURE1, GL_TEXTURE0}) {
    glClientActiveTexture(unit);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Call between BeginStream and EndStream: BeginStream makes sure the offsets read here exist. In
// the 0, 6, 15 example, group 1 draws 9 corners from corner 6.
void MeshModel::DrawGroup(int32_t group) const {
  const int32_t first = groupFirstCorner_[group];
  const int32_t count = groupFirstCorner_[group + 1] - first;
  if (count <= 0) return;
  glDrawArrays(GL_TRIANGLES, first, count);
  g_DrawStats.corners += count;
}

void MeshModel::DrawPositions() const {
  if (numGroups == 0) return;
  BeginStream(Stream::Positions);
  // Read after BeginStream, which may have just filled the table. The groups lie back to back and
  // no material matters here, so one call draws them together.
  const int32_t count = groupFirstCorner_[numGroups];
  if (count > 0) glDrawArrays(GL_TRIANGLES, 0, count);
  g_DrawStats.corners += count;
  EndStream();
}
