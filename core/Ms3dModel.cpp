/*
 * Decodes a MilkShape 3D image in one forward pass: the header, then vertices, triangles, groups
 * and materials, each section led by a 16-bit count. A section reader checks that count against
 * the bytes left before it allocates, and gives up at the first bad value. Later sections check
 * their indices against counts that earlier ones stored in the same MeshData, so the order of the
 * calls matters as much as the file layout does.
 */
#include "core/Ms3dModel.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/ByteReader.h"
#include "core/FileBytes.h"

namespace {

constexpr char k_Identifier[10] = {'M', 'S', '3', 'D', '0', '0', '0', '0', '0', '0'};
constexpr size_t k_VertexBytes = 15;
// 2 skipped bytes, three 2-byte indices, nine normal floats, three s, three t and 2 more skipped
// bytes: 2 + 6 + 36 + 12 + 12 + 2 = 70.
constexpr size_t k_TriangleBytes = 70;
constexpr size_t k_GroupMinBytes = 36;  // a group without triangles
constexpr size_t k_MaterialBytes = 361;
constexpr size_t k_FileNameBytes = 128;

bool ReadVertices(ByteReader& in, MeshData& m) {
  uint16_t count = 0;
  if (!in.U16(count) || !in.Has(uint64_t{count} * k_VertexBytes)) return false;
  m.vertices = std::make_unique<MeshVertex[]>(count);
  m.numVertices = count;
  for (int32_t i = 0; i < m.numVertices; ++i) {
    // flags, position, then the bone id and reference count, which no part of the game uses
    if (!in.Skip(1) || !in.FiniteFloats(m.vertices[i].position, 3) || !in.Skip(2)) return false;
  }
  return true;
}

bool ReadTriangles(ByteReader& in, MeshData& m) {
  uint16_t count = 0;
  if (!in.U16(count) || !in.Has(uint64_t{count} * k_TriangleBytes)) return false;
  m.triangles = std::make_unique<MeshTriangle[]>(count);
  m.numTriangles = count;
  for (int32_t i = 0; i < m.numTriangles; ++i) {
    MeshTriangle& tri = m.triangles[i];
    if (!in.Skip(2)) return false;
    for (int32_t& index : tri.vertexIndices) {
      uint16_t v = 0;
      if (!in.U16(v) || v >= m.numVertices) return false;
      index = v;
    }
    if (!in.FiniteFloats(&tri.vertexNormals[0][0], 9) || !in.FiniteFloats(tri.s, 3) || !in.FiniteFloats(tri.t, 3))
      return false;
    // Flips the vertical texture axis, so a stored 0.25 becomes 0.75.
    for (float& t : tri.t) t = 1.0f - t;
    if (!in.Skip(2)) return false;
  }
  return true;
}

bool ReadGroups(ByteReader& in, MeshData& m) {
  uint16_t count = 0;
  if (!in.U16(count) || !in.Has(uint64_t{count} * k_GroupMinBytes)) return false;
  m.groups = std::make_unique<MeshGroup[]>(count);
  m.numGroups = count;
  for (int32_t g = 0; g < m.numGroups; ++g) {
    MeshGroup& group = m.groups[g];
    uint16_t triangles = 0;
    // The bytes needed are two per triangle index plus the material byte that closes the group, so
    // 10 triangles need 21.
    if (!in.Skip(1 + 32) || !in.U16(triangles) || !in.Has(uint64_t{triangles} * 2 + 1)) return false;
    group.triangleIndices = std::make_unique<int32_t[]>(triangles);
    group.numTriangles = triangles;
    for (int32_t i = 0; i < group.numTriangles; ++i) {
      uint16_t t = 0;
      if (!in.U16(t) || t >= m.numTriangles) return false;
      group.triangleIndices[i] = t;
    }
    // Signed, so a stored byte of 0xFF reads as -1. Negative values pass the check in
    // ReadMaterials, which tests only the upper bound; users of materialIndex must expect them.
    int8_t material = 0;
    if (!in.I8(material)) return false;
    group.materialIndex = material;
  }
  return true;
}

bool ReadMaterials(ByteReader& in, MeshData& m) {
  uint16_t count = 0;
  if (!in.U16(count) || !in.Has(uint64_t{count} * k_MaterialBytes)) return false;
  m.materials = std::make_unique<MeshMaterial[]>(count);
  m.numMaterials = count;
  for (int32_t i = 0; i < m.numMaterials; ++i) {
    MeshMaterial& mat = m.materials[i];
    if (!in.Skip(32) || !in.FiniteFloats(mat.ambient, 4) || !in.FiniteFloats(mat.diffuse, 4) ||
        !in.FiniteFloats(mat.specular, 4) || !in.FiniteFloats(mat.emissive, 4) ||
        !in.FiniteFloats(&mat.shininess, 1) || !in.FiniteFloats(&mat.transparency, 1) ||
        !in.Skip(1) || !in.FixedText(mat.textureFile, k_FileNameBytes) ||
        !in.FixedText(mat.alphaMapFile, k_FileNameBytes))
      return false;
  }
  // Material indices can only be checked once the material count is known.
  for (int32_t g = 0; g < m.numGroups; ++g)
    if (m.groups[g].materialIndex >= m.numMaterials) return false;
  return true;
}

bool Decode(const uint8_t* data, size_t size, MeshData& m) {
  ByteReader in(data, size);
  char identifier[sizeof k_Identifier];
  int32_t version = 0;
  // The identifier has no terminating zero, so it is compared by length, not as a string.
  if (!in.Raw(identifier, sizeof identifier) || std::memcmp(identifier, k_Identifier, sizeof identifier) != 0 ||
      !in.I32(version) || version < 3 || version > 4)
    return false;
  return ReadVertices(in, m) && ReadTriangles(in, m) && ReadGroups(in, m) && ReadMaterials(in, m);
}

}  // namespace

// Decodes into a local mesh and replaces out in one move, so a half-read mesh never reaches the
// caller. Null data fails before a reader is made.
bool DecodeMs3d(const uint8_t* data, size_t size, MeshData& out) {
  MeshData decoded;
  const bool ok = data && Decode(data, size, decoded);
  out = ok ? std::move(decoded) : MeshData{};
  return ok;
}

// Clear comes first because DecodeMs3d only overwrites the mesh data and deletes no GL names, and
// because an unreadable file returns before decoding and must still leave the model empty.
bool Ms3dModel::LoadFromFile(const char* path) {
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadFileUpTo(path, k_MaxModelFileBytes, bytes)) return false;
  return DecodeMs3d(bytes.data(), bytes.size(), *this);
}
