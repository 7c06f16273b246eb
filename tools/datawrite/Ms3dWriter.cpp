/*
 * Serialises a model to MS3D bytes in one pass: header, vertices, triangles, groups, then
 * materials, each list behind its own count. Lists refer to one another by index, and the indices
 * are written as given.
 */
#include "tools/datawrite/Ms3dWriter.h"

#include "tools/datawrite/Bytes.h"

std::vector<uint8_t> EncodeMs3d(const Ms3dModelOut& model) {
  ByteWriter out;
  out.Raw("MS3D000000", 10);
  out.I32(model.version);

  // Counts are 16 bits wide, so a list may hold at most 65,535 entries; 65,536 would be written as
  // 0.
  out.U16(static_cast<uint16_t>(model.vertices.size()));
  for (const Ms3dVertexOut& v : model.vertices) {
    out.U8(0);
    for (float c : v.position) out.F32(c);
    out.I8(v.boneId);
    out.U8(0);
  }

  out.U16(static_cast<uint16_t>(model.triangles.size()));
  for (const Ms3dTriangleOut& t : model.triangles) {
    out.U16(0);
    for (uint16_t i : t.vertexIndices) out.U16(i);
    // Normals and texture coordinates belong to triangle corners, so triangles sharing a vertex
    // can still differ there.
    for (const auto& n : t.normals)
      for (float c : n) out.F32(c);
    for (float s : t.s) out.F32(s);
    for (float v : t.t) out.F32(v);
    out.U8(t.smoothingGroup);
    out.U8(t.groupIndex);
  }

  out.U16(static_cast<uint16_t>(model.groups.size()));
  for (const Ms3dGroupOut& g : model.groups) {
    out.U8(0);
    // A name keeps at most 31 characters before its closing zero.
    out.FixedString(g.name, 32);
    out.U16(static_cast<uint16_t>(g.triangleIndices.size()));
    for (uint16_t i : g.triangleIndices) out.U16(i);
    out.I8(g.materialIndex);
  }

  out.U16(static_cast<uint16_t>(model.materials.size()));
  for (const Ms3dMaterialOut& m : model.materials) {
    out.FixedString(m.name, 32);
    for (float c : m.ambient) out.F32(c);
    for (float c : m.diffuse) out.F32(c);
    for (float c : m.specular) out.F32(c);
    for (float c : m.emissive) out.F32(c);
    out.F32(m.shininess);
    out.F32(m.transparency);
    out.U8(0);
    out.FixedString(m.texture, 128);
    out.FixedString(m.alphaMap, 128);
  }
  return out.Take();
}

bool WriteMs3d(const std::string& path, const Ms3dModelOut& model) {
  return WriteFileBytes(path, EncodeMs3d(model));
}
