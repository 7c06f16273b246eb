/*
 * Gathers triangles into one Ms3dModelOut, each filed under the group its material number names.
 * Larger shapes break down step by step, boxes into walls, walls into quads and quads into flat
 * triangles, until SmoothTriangle stores each triangle and asks Vertex for its corner indices.
 * Normals and texture coordinates are kept per triangle corner, so corners that share a vertex can
 * still differ in shading and texture.
 */
#include "tools/gen/world/WorldMesh.h"

#include <stdexcept>
#include <string>

WorldMeshBuilder::WorldMeshBuilder(const std::vector<Ms3dMaterialOut>& materials) {
  model_.materials = materials;
  for (size_t i = 0; i < materials.size(); ++i) {
    Ms3dGroupOut group;
    group.name = materials[i].name;
    group.materialIndex = static_cast<int8_t>(i);
    model_.groups.push_back(group);
  }
}

WorldMeshBuilder::WorldMeshBuilder(int groupCount) {
  model_.groups.resize(static_cast<size_t>(groupCount));
  for (int i = 0; i < groupCount; ++i) model_.groups[i].name = "group" + std::to_string(i);
}

uint16_t WorldMeshBuilder::Vertex(GenVec p) {
  // The match is exact: positions that differ in the last bit of a coordinate become two vertices.
  auto key = std::make_tuple(p.x, p.y, p.z);
  auto found = vertexIndex_.find(key);
  if (found != vertexIndex_.end()) return found->second;
  // Checked only after the lookup, so a full model still takes triangles on positions it already
  // has.
  if (model_.vertices.size() >= 65535) throw std::runtime_error("world mesh: too many vertices");
  auto index = static_cast<uint16_t>(model_.vertices.size());
  model_.vertices.push_back({{p.x, p.y, p.z}, -1});
  vertexIndex_.emplace(key, index);
  return index;
}

void WorldMeshBuilder::SmoothTriangle(int material, const Corner& a, const Corner& b, const Corner& c, GenVec na,
                                      GenVec nb, GenVec nc) {
  // The triangle is stored last, so a throw from Vertex leaves none half filed, though vertices
  // already added stay.
  if (model_.triangles.size() >= 65535) throw std::runtime_error("world mesh: too many triangles");
  Ms3dTriangleOut t;
  const Corner* corners[3] = {&a, &b, &c};
  const GenVec normals[3] = {na, nb, nc};
  for (int i = 0; i < 3; ++i) {
    t.vertexIndices[i] = Vertex(corners[i]->p);
    t.normals[i] = {normals[i].x, normals[i].y, normals[i].z};
    t.s[i] = corners[i]->u;
    t.t[i] = 1.0f - corners[i]->v;  // the reader keeps 1 - t
  }
  t.groupIndex = static_cast<uint8_t>(material);
  model_.groups[material].triangleIndices.push_back(static_cast<uint16_t>(model_.triangles.size()));
  model_.triangles.push_back(t);
}

void WorldMeshBuilder::Triangle(int material, const Corner& a, const Corner& b, const Corner& c) {
  GenVec n = Normalized(Cross(b.p - a.p, c.p - a.p));
  SmoothTriangle(material, a, b, c, n, n, n);
}

// The corners must follow one another round the outline; the cut runs from a to c, and each half
// gets its own normal.
void WorldMeshBuilder::Quad(int material, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  Triangle(material, a, b, c);
  Triangle(material, a, c, d);
}

void WorldMeshBuilder::Wall(int material, GenVec a, GenVec b, float y0, float y1, float uScale, float vScale, float u0,
                            float v0) {
  // The heights of a and b do not count. A wall 24 long at uScale 1/12 takes u from u0 to u0 + 2.
  float length = Length(GenVec{b.x - a.x, 0, b.z - a.z});
  float u1 = u0 + length * uScale, vt = v0 + (y1 - y0) * vScale;
  Quad(material, {{a.x, y0, a.z}, u0, v0}, {{b.x, y0, b.z}, u1, v0}, {{b.x, y1, b.z}, u1, vt},
       {{a.x, y1, a.z}, u0, vt});
}

void WorldMeshBuilder::Box(int material, GenVec c, float sx, float sy, float sz, float yaw, float texScale, bool top) {
  GenVec ax = Along(yaw) * (sx * 0.5f), az = RightOf(yaw) * (sz * 0.5f);
  // Corners clockwise seen from above, so every wall shows outward.
  GenVec p[4] = {c - ax - az, c + ax - az, c + ax + az, c - ax + az};
  float y0 = c.y, y1 = c.y + sy;
  for (int i = 0; i < 4; ++i) Wall(material, p[(i + 1) % 4], p[i], y0, y1, texScale, texScale);
  if (!top) return;
  auto at = [&](GenVec q, float u, float v) { return Corner{{q.x, y1, q.z}, u, v}; };
  Quad(material, at(p[0], 0, 0), at(p[3], 0, sz * texScale), at(p[2], sx * texScale, sz * texScale),
       at(p[1], sx * texScale, 0));
}

void WorldMeshBuilder::Cylinder(int material, GenVec c, float r, float h, int sides, float vScale) {
  const float tau = 6.2831853f;
  for (int i = 0; i < sides; ++i) {
    float a0 = tau * i / sides, a1 = tau * (i + 1) / sides;
    GenVec n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
    GenVec p0 = c + n0 * r, p1 = c + n1 * r;
    // The last side ends at u = 1 instead of wrapping to 0: with 12 sides it runs from 11/12 to 1,
    // so the texture does not run backwards across it.
    float u0 = static_cast<float>(i) / sides, u1 = static_cast<float>(i + 1) / sides;
    Corner b0{p0, u0, 0}, b1{p1, u1, 0}, t0{{p0.x, c.y + h, p0.z}, u0, h * vScale},
        t1{{p1.x, c.y + h, p1.z}, u1, h * vScale};
    // Angles grow from +x toward +z: clockwise seen from above, so the
    // outward face runs p1 -> p0 at the bottom.
    SmoothTriangle(material, b1, b0, t0, n1, n0, n0);
    SmoothTriangle(material, b1, t0, t1, n1, n0, n1);
    // The lid is a fan round the centre, flat-shaded upward while the sides keep radial normals;
    // no bottom is built.
    Triangle(material, {{c.x, c.y + h, c.z}, 0.5f, 0.5f}, {t1.p, 0.5f + 0.5f * n1.x, 0.5f + 0.5f * n1.z},
             {t0.p, 0.5f + 0.5f * n0.x, 0.5f + 0.5f * n0.z});
  }
}
