/*
 * Answers geometry questions by testing just the triangles filed near the query. The constructor
 * files each chosen triangle in every cell its x-z bounding box overlaps; HeightAt then searches
 * one cell, and SegmentCrosses searches the cells under the segment's box. The probe keeps a
 * reference to the mesh, which must outlive it and keep its triangles in place.
 */
#include "tests/support/MeshProbe.h"

#include <algorithm>
#include <cmath>

#include "render/Quadtree.h"

SurfaceProbe::SurfaceProbe(const MeshData& mesh, const std::vector<int32_t>* groups)
    : mesh_(mesh), buckets_(k_MaxWorldCells) {
  // A null list takes every group, an empty list takes none, and a group listed twice is still
  // added once.
  std::vector<int32_t> triangles;
  for (int32_t g = 0; g < mesh.numGroups; ++g)
    if (!groups || std::find(groups->begin(), groups->end(), g) != groups->end())
      triangles.insert(triangles.end(), mesh.groups[g].triangleIndices.get(),
                       mesh.groups[g].triangleIndices.get() + mesh.groups[g].numTriangles);
  for (int32_t i : triangles) {
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (int k = 0; k < 3; ++k) {
      const float* p = Corner(i, k);
      lo[0] = std::min(lo[0], p[0]), hi[0] = std::max(hi[0], p[0]);
      lo[1] = std::min(lo[1], p[2]), hi[1] = std::max(hi[1], p[2]);
    }
    for (int c = Column(lo[0]); c <= Column(hi[0]); ++c)
      for (int r = Column(lo[1]); r <= Column(hi[1]); ++r) buckets_[Bucket(c, r)].push_back(i);
  }
}

int SurfaceProbe::Column(float c) {
  // Clamping sends points beyond the world to the border cells. Filing and look-up share this
  // rule, so geometry out there is still found.
  return std::clamp(static_cast<int>(std::floor((c + k_WorldHalfSize) / k_CellSize)), 0, k_WorldCellsPerSide - 1);
}

int SurfaceProbe::Bucket(int column, int row) { return column * k_WorldCellsPerSide + row; }

bool SurfaceProbe::HeightAt(float x, float z, float& height) const {
  for (int32_t i : buckets_[Bucket(Column(x), Column(z))]) {
    const float *a = Corner(i, 0), *b = Corner(i, 1), *c = Corner(i, 2);
    // Twice the signed area seen from above. Dividing by it cancels the sign, so either winding
    // gives the same u and v.
    double det = (b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2]);
    if (std::fabs(det) < 1e-9) continue;  // upright: no height to give
    double u = ((x - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (z - a[2])) / det;
    double v = ((b[0] - a[0]) * (z - a[2]) - (x - a[0]) * (b[2] - a[2])) / det;
    // u and v are the weights of b and c. With a, b, c at (0, 0), (10, 0), (0, 10) in x-z, the
    // point (2, 3) gives 0.2 and 0.3; corner heights 0, 10, 20 then give 8. The small slack keeps
    // points on a shared edge from falling between two triangles.
    if (u < -1e-5 || v < -1e-5 || u + v > 1 + 1e-5) continue;
    height = static_cast<float>(a[1] + u * (b[1] - a[1]) + v * (c[1] - a[1]));
    return true;
  }
  return false;
}

bool SurfaceProbe::SegmentCrosses(const float a[3], const float b[3]) const {
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  bool crosses = false;
  ForEachNear(std::min(a[0], b[0]), std::min(a[2], b[2]), std::max(a[0], b[0]), std::max(a[2], b[2]),
              [&](const float* const* p) {
                // The visit cannot stop the walk, so this keeps a later miss from overwriting a
                // hit.
                if (crosses) return;
                // The segment a + t d against the triangle's plane, then inside it.
                const double e1[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
                const double e2[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
                const double h[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                                     d[0] * e2[1] - d[1] * e2[0]};
                const double det = e1[0] * h[0] + e1[1] * h[1] + e1[2] * h[2];
                // A segment of zero length and a triangle without area also end here, as no
                // crossing.
                if (std::fabs(det) < 1e-12) return;  // parallel
                const double s[3] = {a[0] - p[0][0], a[1] - p[0][1], a[2] - p[0][2]};
                const double u = (s[0] * h[0] + s[1] * h[1] + s[2] * h[2]) / det;
                const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2],
                                     s[0] * e1[1] - s[1] * e1[0]};
                const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / det;
                const double t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
                const double slack = 1e-6;
                // d is not normalised, so t is the fraction of the way from a to b: 0 and 1 are
                // the ends and still count. The slack applies to the triangle's edges, not to the
                // ends.
                crosses = u >= -slack && v >= -slack && u + v <= 1 + slack && t >= 0 && t <= 1;
              });
  return crosses;
}
