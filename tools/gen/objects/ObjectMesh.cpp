/*
 * Gathers triangles in one list, each tagged with the index of the group that was current when it
 * was added, and turns that list into a MilkShape model on request. Box goes through Quad, and
 * Quad and Lathe go through Triangle, so the tagging happens in one place. Finish reads the lists
 * without changing them and may be called more than once.
 */
#include "tools/gen/objects/ObjectMesh.h"

#include <cmath>
#include <numbers>

// Groups are matched by name alone: a known name becomes current again and keeps the material of
// its first call, whatever is passed now.
void ObjectMesh::UseGroup(const std::string& name, int material) {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].first == name) {
      current_ = static_cast<int>(i);
      return;
    }
  groups_.push_back({name, material});
  current_ = static_cast<int>(groups_.size()) - 1;
}

void ObjectMesh::Triangle(const std::array<GenVec, 3>& p, const std::array<GenVec, 3>& n,
                          const std::array<std::array<float, 2>, 3>& uv) {
  // current_ starts at -1, and Finish uses the stored index to look up the group, so one must
  // exist before the push.
  if (current_ < 0) UseGroup("main", 0);
  triangles_.push_back({p, n, uv, current_});
}

void ObjectMesh::Quad(GenVec a, GenVec b, GenVec c, GenVec d, const std::array<std::array<float, 2>, 4>& uv) {
  // The flat normal comes from the edges at a, so c should lie in the same plane. With a (0,0,0),
  // b (1,0,0) and d (0,1,0) it is (0,0,1), toward a viewer who sees the corners counter-clockwise.
  const GenVec n = Normalized(Cross(b - a, d - a));
  Triangle({a, b, c}, {n, n, n}, {uv[0], uv[1], uv[2]});
  Triangle({a, c, d}, {n, n, n}, {uv[0], uv[2], uv[3]});
}

void ObjectMesh::Quad(GenVec a, GenVec b, GenVec c, GenVec d, TileUv uv) {
  Quad(a, b, c, d, {{{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}}});
}

void ObjectMesh::Box(GenVec centre, GenVec size, const BoxFaces& faces) {
  const GenVec h = size * 0.5f;
  // Per face: outward normal, the face's right and up directions seen from outside.
  struct Axes {
    GenVec normal, right, up;
  };
  // In each row right cross up equals the normal, which makes the corners below run
  // counter-clockwise from outside; a new or edited row must keep this.
  const Axes axes[6] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  // Each axis has a single non-zero component, so this gives the signed half extent along it.
  const auto scaled = [&](GenVec axis) { return GenVec{axis.x * h.x, axis.y * h.y, axis.z * h.z}; };
  for (int f = 0; f < 6; ++f) {
    if (faces[f].skip) continue;
    // c is the middle of the face and r and u reach to its edges. A box of size (2,4,6) has its +x
    // face at c = centre + (1,0,0), with r = (0,0,-3) and u = (0,2,0).
    const GenVec c = centre + scaled(axes[f].normal), r = scaled(axes[f].right), u = scaled(axes[f].up);
    const TileUv& t = faces[f].uv;
    if (!faces[f].turned)
      Quad(c - r - u, c + r - u, c + r + u, c - r + u, t);
    else  // the texture's up runs along the face's right
      Quad(c - r - u, c + r - u, c + r + u, c - r + u, {{{t.u1, t.v0}, {t.u1, t.v1}, {t.u0, t.v1}, {t.u0, t.v0}}});
  }
}

void ObjectMesh::Lathe(GenVec centre, const std::vector<std::array<float, 2>>& profile, int segments, TileUv side,
                       TileUv cap, bool capBottom, bool capTop) {
  // The divisions below need segments above zero and a profile of at least two distinct points.
  const float step = 2.0f * std::numbers::pi_v<float> / segments;
  const auto at = [&](float radius, float height, int k) {
    // The minus on the sine turns the angle from +x toward -z, so going from k to k + 1 and up the
    // profile winds the side outward.
    return centre + GenVec{radius * std::cos(k * step), height, -radius * std::sin(k * step)};
  };
  // Length along the profile, for the side's v.
  std::vector<float> run(profile.size(), 0.0f);
  for (size_t i = 1; i < profile.size(); ++i)
    run[i] = run[i - 1] + std::hypot(profile[i][0] - profile[i - 1][0], profile[i][1] - profile[i - 1][1]);
  // Smooth normals around, one slope per profile point (the mean of its two edges).
  const auto slope = [&](size_t i) {
    // An end point has one neighbour and uses its single edge. A vertical wall gives (1, 0); a
    // profile that widens upward gets a negative vertical part and so leans down.
    const size_t a = i == 0 ? 0 : i - 1, b = i + 1 < profile.size() ? i + 1 : i;
    const float dr = profile[b][0] - profile[a][0], dh = profile[b][1] - profile[a][1];
    const float length = std::hypot(dr, dh);
    return std::array<float, 2>{dh / length, -dr / length};  // outward radial and vertical parts
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    // Sharing v out by length instead of by point index keeps short profile edges from stretching
    // the texture.
    const float v0 = side.v0 + (side.v1 - side.v0) * run[i] / run.back();
    const float v1 = side.v0 + (side.v1 - side.v0) * run[i + 1] / run.back();
    const auto s0 = slope(i), s1 = slope(i + 1);
    for (int k = 0; k < segments; ++k) {
      const float u0 = side.u0 + (side.u1 - side.u0) * k / segments;
      const float u1 = side.u0 + (side.u1 - side.u0) * (k + 1) / segments;
      const auto normal = [&](std::array<float, 2> s, int j) {
        return GenVec{s[0] * std::cos(j * step), s[1], -s[0] * std::sin(j * step)};
      };
      const GenVec a = at(profile[i][0], profile[i][1], k), b = at(profile[i][0], profile[i][1], k + 1);
      const GenVec c = at(profile[i + 1][0], profile[i + 1][1], k + 1), d = at(profile[i + 1][0], profile[i + 1][1], k);
      const GenVec na = normal(s0, k), nb = normal(s0, k + 1), nc = normal(s1, k + 1), nd = normal(s1, k);
      Triangle({a, b, c}, {na, nb, nc}, {{{u0, v0}, {u1, v0}, {u1, v1}}});
      Triangle({a, c, d}, {na, nc, nd}, {{{u0, v0}, {u1, v1}, {u0, v1}}});
    }
  }
  const float cu = 0.5f * (cap.u0 + cap.u1), cv = 0.5f * (cap.v0 + cap.v1);
  const float hu = 0.5f * (cap.u1 - cap.u0), hv = 0.5f * (cap.v1 - cap.v0);
  const auto disc = [&](const std::array<float, 2>& rim, bool top) {
    const GenVec middle = centre + GenVec{0, rim[1], 0}, n{0, top ? 1.0f : -1.0f, 0};
    for (int k = 0; k < segments; ++k) {
      // The bottom disc swaps its rim points so that it winds to face down; the sign on the sine
      // in uv likewise keeps its picture from being mirrored.
      const int a = top ? k : k + 1, b = top ? k + 1 : k;
      const auto uv = [&](int j) {
        return std::array<float, 2>{cu + hu * std::cos(j * step), cv + (top ? 1 : -1) * hv * std::sin(j * step)};
      };
      Triangle({middle, at(rim[0], rim[1], a), at(rim[0], rim[1], b)}, {n, n, n}, {{{cu, cv}, uv(a), uv(b)}});
    }
  };
  if (capBottom) disc(profile.front(), false);
  if (capTop) disc(profile.back(), true);
}

Ms3dModelOut ObjectMesh::Finish(std::vector<Ms3dMaterialOut> materials) const {
  Ms3dModelOut model;
  model.materials = std::move(materials);
  // Groups are copied in order, so the index stored in each triangle stays valid in the model.
  for (const auto& [name, material] : groups_) model.groups.push_back({name, {}, static_cast<int8_t>(material)});
  for (const Tri& t : triangles_) {
    Ms3dTriangleOut out;
    for (int c = 0; c < 3; ++c) {
      // Corners are not shared: triangle 2 owns vertices 6, 7 and 8. With 16-bit indices a model
      // has room for 21845 triangles.
      out.vertexIndices[c] = static_cast<uint16_t>(model.vertices.size());
      model.vertices.push_back({{t.p[c].x, t.p[c].y, t.p[c].z}});
      out.normals[c] = {t.n[c].x, t.n[c].y, t.n[c].z};
      out.s[c] = t.uv[c][0];
      // The vertical coordinate is flipped for the file, so 0.25 is stored as 0.75.
      out.t[c] = 1.0f - t.uv[c][1];
    }
    out.groupIndex = static_cast<uint8_t>(t.group);
    model.groups[t.group].triangleIndices.push_back(static_cast<uint16_t>(model.triangles.size()));
    model.triangles.push_back(out);
  }
  return model;
}
