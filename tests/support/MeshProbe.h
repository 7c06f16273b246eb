// Look-ups over a generated world mesh (all its triangles or those of some
// groups), bucketed by quadtree cell: the height of the ground under a point,
// whether a segment crosses a face, the faces near a rectangle. Test thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/MeshModel.h"

class SurfaceProbe {
 public:
  explicit SurfaceProbe(const MeshData& mesh, const std::vector<int32_t>* groups = nullptr);

  // The height of the first level-ish triangle under (x, z); false when none is.
  bool HeightAt(float x, float z, float& height) const;
  // True when the segment from a to b meets a triangle (either winding, edges included).
  bool SegmentCrosses(const float a[3], const float b[3]) const;
  // Calls visit(corners) for every triangle in the cells the rectangle
  // touches (a triangle in several cells may come more than once).
  template <typename Visit>
  void ForEachNear(float minX, float minZ, float maxX, float maxZ, Visit&& visit) const {
    for (int c = Column(minX); c <= Column(maxX); ++c)
      for (int r = Column(minZ); r <= Column(maxZ); ++r)
        for (int32_t i : buckets_[Bucket(c, r)]) {
          const float* corners[3] = {Corner(i, 0), Corner(i, 1), Corner(i, 2)};
          visit(corners);
        }
  }

 private:
  const float* Corner(int32_t triangle, int k) const {
    return mesh_.vertices[mesh_.triangles[triangle].vertexIndices[k]].position;
  }
  static int Column(float c);
  static int Bucket(int column, int row);
  const MeshData& mesh_;
  std::vector<std::vector<int32_t>> buckets_;
};
