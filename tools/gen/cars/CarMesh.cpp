/*
 * Collects vertices, groups and triangles into one model and lays the basic shapes of the car
 * parts into it. Curved shapes fill a SurfaceGrid, take or derive a normal per point and go
 * through AddGridCells, which makes two triangles of each kept cell; caps, boxes and tube ends add
 * their triangles directly. Triangles join the group begun last, so a material is added first,
 * then its group begun, then the shapes laid. Winding decides which way a face looks, and much of
 * the code here serves to get it outward.
 */
#include "tools/gen/cars/CarMesh.h"

#include <numbers>

Ms3dMaterialOut BumpMaterial(const std::string& name, const std::string& texture,
                             const std::string& normalMap, float shininess) {
  Ms3dMaterialOut material;
  material.name = name;
  material.ambient = {0.35f, 0.35f, 0.35f, 1.0f};
  material.diffuse = {0.85f, 0.85f, 0.85f, 1.0f};
  material.specular = {0.5f, 0.5f, 0.5f, 1.0f};
  material.shininess = shininess;
  material.texture = texture;
  // The alpha map slot carries the normal map here, not a transparency mask.
  material.alphaMap = normalMap;
  return material;
}

int MeshBuilder::AddMaterial(const Ms3dMaterialOut& material) {
  model_.materials.push_back(material);
  return int(model_.materials.size()) - 1;
}

// `material` is an index from AddMaterial, or -1 for none. It is stored in 8 signed bits, so it
// must not pass 127.
void MeshBuilder::BeginGroup(const std::string& name, int material) {
  Ms3dGroupOut group;
  group.name = name;
  group.materialIndex = int8_t(material);
  model_.groups.push_back(group);
}

// Vertex indices have 16 bits, so one model must stay within 65536 vertices.
uint16_t MeshBuilder::AddVertex(GenVec position) {
  model_.vertices.push_back({{position.x, position.y, position.z}, -1});
  return uint16_t(model_.vertices.size() - 1);
}

GenVec MeshBuilder::Position(uint16_t vertex) const {
  const auto& p = model_.vertices[vertex].position;
  return {p[0], p[1], p[2]};
}

void MeshBuilder::AddTriangle(const uint16_t (&vertex)[3], const GenVec (&normal)[3],
                              const MeshUv (&uv)[3]) {
  const GenVec a = Position(vertex[0]), b = Position(vertex[1]), c = Position(vertex[2]);
  // The cross product's length is twice the area, so this drops triangles with practically none,
  // such as those of a cell whose edge has shrunk to a point. It also keeps the face normal below
  // from being made out of a zero vector. The vertices already added stay in the model.
  if (Length(Cross(b - a, c - a)) < 1e-9f) return;
  if (model_.groups.empty()) BeginGroup("mesh", -1);
  // A corner whose smooth normal cancelled out (a point where the surface folds
  // back on itself) takes the face's.
  const GenVec face = Normalized(Cross(b - a, c - a));
  Ms3dTriangleOut triangle;
  for (int k = 0; k < 3; ++k) {
    triangle.vertexIndices[k] = vertex[k];
    const GenVec n = Length(normal[k]) > 0.5f ? normal[k] : face;
    triangle.normals[k] = {n.x, n.y, n.z};
    triangle.s[k] = uv[k].s;
    triangle.t[k] = 1.0f - uv[k].t;  // the file holds t from the top row
  }
  triangle.groupIndex = uint8_t(model_.groups.size() - 1);
  // Taken before the triangle is appended, so the current size is the index it is about to get.
  model_.groups.back().triangleIndices.push_back(uint16_t(model_.triangles.size()));
  model_.triangles.push_back(triangle);
}

void MeshBuilder::AddFlatTriangle(GenVec a, GenVec b, GenVec c, MeshUv ua, MeshUv ub,
                                  MeshUv uc) {
  // The order a, b, c sets the side the triangle faces. Its vertices are its own, not shared with
  // neighbours.
  const GenVec n = Normalized(Cross(b - a, c - a));
  const uint16_t v[3] = {AddVertex(a), AddVertex(b), AddVertex(c)};
  AddTriangle(v, {n, n, n}, {ua, ub, uc});
}

SurfaceGrid::SurfaceGrid(int rowCount, int columnCount, bool closed)
    : rows(rowCount), columns(columnCount), closedColumns(closed),
      points(size_t(rowCount) * columnCount) {}

std::vector<GenVec> SurfaceGrid::Normals(bool flip) const {
  std::vector<GenVec> sum(points.size());
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c < CellColumns(); ++c) {
      const int n = Next(c);
      const GenVec p00 = At(r, c), p10 = At(r + 1, c), p11 = At(r + 1, n), p01 = At(r, n);
      // Both diagonals: the cell's area-weighted normal even when one edge collapses.
      const GenVec face = Cross(p11 - p00, p01 - p10);
      // The sum is left unnormalised until the end, so larger cells weigh more. In a grid with
      // closed columns the last cell also adds to column 0, which keeps the shading smooth across
      // the seam.
      for (const auto& [rr, cc] : {std::pair{r, c}, {r + 1, c}, {r + 1, n}, {r, n}})
        sum[size_t(rr) * columns + cc] = sum[size_t(rr) * columns + cc] + face;
    }
  for (GenVec& v : sum) v = Normalized(flip ? v * -1.0f : v);
  return sum;
}

void AddGridCells(MeshBuilder& mesh, const SurfaceGrid& grid, const std::vector<GenVec>& normals,
                  const CellFilter& keep, const CellUv& uv, bool inward, GenVec offset) {
  // A grid point becomes a vertex when a kept cell first needs it, and later cells share it.
  // Points used only by dropped cells therefore add nothing to the model.
  std::vector<int> vertexOf(grid.points.size(), -1);
  auto vertex = [&](int r, int c) {
    int& v = vertexOf[size_t(r) * grid.columns + c];
    if (v < 0) v = mesh.AddVertex(grid.At(r, c) + offset);
    return uint16_t(v);
  };
  for (int r = 0; r + 1 < grid.rows; ++r)
    for (int c = 0; c < grid.CellColumns(); ++c) {
      if (!keep(r, c)) continue;
      const int n = grid.Next(c);
      const std::pair<int, int> corner[4] = {{r, c}, {r + 1, c}, {r + 1, n}, {r, n}};
      // Column numbers for the texture do not wrap. With 4 closed columns the last cell takes its
      // points from columns 3 and 0 but reports 3 and 4, so the texture runs on to its end instead
      // of back to its start.
      const int unwrapped[4] = {c, c, c + 1, c + 1};
      uint16_t v[4];
      GenVec nv[4];
      MeshUv t[4];
      for (int k = 0; k < 4; ++k) {
        const auto [rr, cc] = corner[k];
        v[k] = vertex(rr, cc);
        nv[k] = normals[size_t(rr) * grid.columns + cc];
        if (inward) nv[k] = nv[k] * -1.0f;
        t[k] = uv({r, c, rr, unwrapped[k], grid.At(rr, cc)});
      }
      // Swapping the last two corners reverses the winding to match the negated normals. Both
      // branches split the cell along the same diagonal, v[0] to v[2].
      if (inward) {
        mesh.AddTriangle({v[0], v[2], v[1]}, {nv[0], nv[2], nv[1]}, {t[0], t[2], t[1]});
        mesh.AddTriangle({v[0], v[3], v[2]}, {nv[0], nv[3], nv[2]}, {t[0], t[3], t[2]});
      } else {
        mesh.AddTriangle({v[0], v[1], v[2]}, {nv[0], nv[1], nv[2]}, {t[0], t[1], t[2]});
        mesh.AddTriangle({v[0], v[2], v[3]}, {nv[0], nv[2], nv[3]}, {t[0], t[2], t[3]});
      }
    }
}

void AddClosedLoft(MeshBuilder& mesh, const SurfaceGrid& grid, const RowPoint& inside, const CellUv& uv) {
  const std::vector<GenVec> normals = grid.Normals();
  // Each point votes on whether its normal leads away from its row's reference point. A negative
  // total means the grid winds inward, so the cells are laid reversed; a few points that disagree,
  // as in a hollow of the section, do not change the result.
  float votes = 0.0f;
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c)
      votes += Dot(normals[size_t(r) * grid.columns + c], grid.At(r, c) - inside(r));
  AddGridCells(mesh, grid, normals, [](int, int) { return true; }, uv, votes < 0.0f);
}

void AddCap(MeshBuilder& mesh, const std::vector<GenVec>& ring, GenVec outward,
            const std::function<MeshUv(GenVec)>& uv) {
  GenVec centre{};
  for (const GenVec& p : ring) centre = centre + p;
  centre = centre * (1.0f / float(ring.size()));
  const GenVec n = Normalized(outward);
  for (size_t i = 0; i < ring.size(); ++i) {
    GenVec a = ring[i], b = ring[(i + 1) % ring.size()];
    // Each triangle is turned on its own, so the ring may run either way round. The fan suits
    // outlines whose whole rim can be reached in a straight line from the mean of their points.
    if (Dot(Cross(a - centre, b - centre), n) < 0.0f) std::swap(a, b);
    const uint16_t v[3] = {mesh.AddVertex(centre), mesh.AddVertex(a), mesh.AddVertex(b)};
    mesh.AddTriangle(v, {n, n, n}, {uv(centre), uv(a), uv(b)});
  }
}

namespace {

// Two unit vectors perpendicular to the axis and to each other.
void Perpendiculars(GenVec axis, GenVec& u, GenVec& w) {
  // The helper must not be parallel to the axis, or the cross product would vanish; a nearly
  // vertical axis therefore takes x instead of y.
  const GenVec helper = std::fabs(axis.y) < 0.9f ? GenVec{0, 1, 0} : GenVec{1, 0, 0};
  u = Normalized(Cross(axis, helper));
  w = Cross(axis, u);
}

}  // namespace

void AddTube(MeshBuilder& mesh, GenVec a, GenVec b, float radius, int sides, MeshUv uvMin,
             MeshUv uvMax, TubeEnds ends) {
  const GenVec axis = Normalized(b - a);
  GenVec u, w;
  Perpendiculars(axis, u, w);
  SurfaceGrid grid(2, sides, true);
  for (int c = 0; c < sides; ++c) {
    const float angle = 2.0f * std::numbers::pi_v<float> * float(c) / float(sides);
    const GenVec ring = (u * std::cos(angle) + w * std::sin(angle)) * radius;
    grid.At(0, c) = a + ring;
    grid.At(1, c) = b + ring;
  }
  std::vector<GenVec> normals(grid.points.size());
  // The cells wind inward around the axis; laid inward they turn outward again.
  for (int c = 0; c < sides; ++c) normals[c] = normals[sides + c] = Normalized(a - grid.At(0, c));
  AddGridCells(
      mesh, grid, normals, [](int, int) { return true; },
      [&](const GridCorner& k) {
        // Gives 0 at `a` and 1 at `b`; the lower bound avoids dividing by zero when the two
        // coincide.
        const float along = Dot(k.position - a, axis) / std::max(Length(b - a), 1e-6f);
        return MeshUv{LerpF(uvMin.s, uvMax.s, along),
                      LerpF(uvMin.t, uvMax.t, float(k.column) / float(sides))};
      },
      true);
  if (ends == TubeEnds::Open) return;
  for (int end = 0; end < 2; ++end) {
    const GenVec centre = end == 0 ? a : b;
    for (int c = 0; c < sides; ++c) {
      const GenVec p = grid.At(end, c), q = grid.At(end, (c + 1) % sides);
      const float a0 = 2.0f * std::numbers::pi_v<float> * float(c) / float(sides);
      const float a1 = 2.0f * std::numbers::pi_v<float> * float(c + 1) / float(sides);
      // The end disc maps to the ellipse that fills the texture rectangle.
      const MeshUv mid{0.5f * (uvMin.s + uvMax.s), 0.5f * (uvMin.t + uvMax.t)};
      const float rs = 0.5f * (uvMax.s - uvMin.s), rt = 0.5f * (uvMax.t - uvMin.t);
      const MeshUv up{mid.s + rs * std::cos(a0), mid.t + rt * std::sin(a0)};
      const MeshUv uq{mid.s + rs * std::cos(a1), mid.t + rt * std::sin(a1)};
      // p to q runs counter-clockwise about the axis, which faces along it. The end at `a` must
      // face the other way, so its corners and their texture points are swapped.
      if (end == 0)
        mesh.AddFlatTriangle(centre, q, p, mid, uq, up);
      else
        mesh.AddFlatTriangle(centre, p, q, mid, up, uq);
    }
  }
}

void AddLathe(MeshBuilder& mesh, const std::vector<std::pair<float, float>>& profile, int segments,
              const LatheUv& uv, GenVec centre) {
  // Each profile pair is a radius and a height along z, and makes one row. Normals are smoothed
  // across rows; repeating a pair gives a hard edge, because the cell between the two rows has no
  // area and is dropped.
  SurfaceGrid grid(int(profile.size()), segments, true);
  std::vector<float> angles(segments);
  for (int c = 0; c < segments; ++c) {
    angles[c] = 2.0f * std::numbers::pi_v<float> * float(c) / float(segments);
    for (size_t r = 0; r < profile.size(); ++r)
      grid.At(int(r), c) = centre + GenVec{profile[r].first * std::cos(angles[c]),
                                           profile[r].first * std::sin(angles[c]), profile[r].second};
  }
  // A profile that runs toward +z on the outside winds its cells inward; laid
  // inward they face out.
  const std::vector<GenVec> normals = grid.Normals();
  AddGridCells(
      mesh, grid, normals, [](int, int) { return true; },
      [&](const GridCorner& k) {
        // The angle reaches a full turn at the closing corner instead of falling back to 0, and
        // the position is passed relative to the centre.
        return uv(k.row, 2.0f * std::numbers::pi_v<float> * float(k.column) / float(segments), k.position - centre);
      },
      true);
}

void AddBox(MeshBuilder& mesh, GenVec low, GenVec high, MeshUv uvMin, MeshUv uvMax) {
  // `low` must be below `high` on each axis for the faces to look outward. Corners 0 to 3 go round
  // the low z side and 4 to 7 repeat them at high z.
  const GenVec c[8] = {{low.x, low.y, low.z},   {high.x, low.y, low.z},  {high.x, high.y, low.z},
                       {low.x, high.y, low.z},  {low.x, low.y, high.z},  {high.x, low.y, high.z},
                       {high.x, high.y, high.z}, {low.x, high.y, high.z}};
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                           {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
  // Each of the six faces shows the whole texture rectangle.
  const MeshUv q[4] = {uvMin, {uvMax.s, uvMin.t}, uvMax, {uvMin.s, uvMax.t}};
  for (const auto& f : faces) {
    mesh.AddFlatTriangle(c[f[0]], c[f[1]], c[f[2]], q[0], q[1], q[2]);
    mesh.AddFlatTriangle(c[f[0]], c[f[2]], c[f[3]], q[0], q[2], q[3]);
  }
}
