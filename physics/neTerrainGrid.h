// Inside of the physics layer: the terrain triangles bucketed on a grid over
// the ground plane. A sensor line or a body's bounds meets only the few
// triangles of its cells instead of walking the terrain's whole bounding-
// volume tree. Only physics/ includes this header (it brings in Bullet).
// Worker thread only, like the simulator that owns it; the triangle visits
// keep a stamp per triangle, so two visits must not overlap.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

class neTerrainGrid {
 public:
  // positions: x, y, z per vertex; indices: three per triangle.
  void Build(const std::vector<float>& positions, const std::vector<int>& indices);
  void Clear();

  // Calls visit(triangle, corners) once for each triangle whose bounds meet
  // the box from lo to hi; corners holds its three vertices.
  template <typename Visit>
  void ForEachTriangle(const btVector3& lo, const btVector3& hi, Visit&& visit) const {
    if (columns_ == 0) return;
    if (++stamp_ == 0) {  // after four billion visits: start the stamps afresh
      seen_.assign(seen_.size(), 0);
      stamp_ = 1;
    }
    const int c0 = Column(lo.x()), c1 = Column(hi.x()), r0 = Row(lo.z()), r1 = Row(hi.z());
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const int cell = r * columns_ + c;
        for (int32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
          const int32_t t = triangles_[i];
          if (seen_[t] == stamp_) continue;
          seen_[t] = stamp_;
          const Bounds& b = bounds_[t];
          if (b.lo.x() > hi.x() || b.hi.x() < lo.x() || b.lo.y() > hi.y() || b.hi.y() < lo.y() ||
              b.lo.z() > hi.z() || b.hi.z() < lo.z())
            continue;
          btVector3 corners[3] = {corners_[3 * t], corners_[3 * t + 1], corners_[3 * t + 2]};
          visit(t, corners);
        }
      }
  }

 private:
  struct Bounds {
    btVector3 lo, hi;
  };
  // Positions beyond the grid fall in its edge cells; NaN falls in the first.
  // Truncation equals the floor here, as the quotient is not negative; the
  // sensors and the narrow phase look up four cells each per query.
  static int CellOf(float v, float origin, float size, int count) {
    const float c = (v - origin) / size;
    return !(c >= 0.0f) ? 0 : (c >= static_cast<float>(count) ? count - 1 : static_cast<int>(c));
  }
  int Column(float x) const { return CellOf(x, minX_, cellSize_, columns_); }
  int Row(float z) const { return CellOf(z, minZ_, cellSize_, rows_); }

  float minX_ = 0.0f, minZ_ = 0.0f, cellSize_ = 1.0f;
  int columns_ = 0, rows_ = 0;
  std::vector<int32_t> starts_;     // per cell, into triangles_; one more at the end
  std::vector<int32_t> triangles_;  // triangle numbers, cell by cell
  std::vector<btVector3> corners_;  // three per triangle
  std::vector<Bounds> bounds_;      // one per triangle
  mutable std::vector<uint32_t> seen_;  // the stamp of the visit that last met each triangle
  mutable uint32_t stamp_ = 0;
};

// The terrain as Bullet sees it: its own tree for everything else, the grid
// for the triangles near a body.
class neTerrainShape : public btBvhTriangleMeshShape {
 public:
  neTerrainShape(btStridingMeshInterface* mesh, const neTerrainGrid& grid)
      : btBvhTriangleMeshShape(mesh, true), grid_(grid) {}

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override {
    grid_.ForEachTriangle(aabbMin, aabbMax,
                          [&](int32_t t, btVector3* corners) { callback->processTriangle(corners, 0, t); });
  }

 private:
  const neTerrainGrid& grid_;
};
