/*
 * Sorts the terrain triangles into square cells over x and z, so that a query reads just the cells
 * under its box. Build sizes the cells, stores corners and bounds per triangle, then packs the
 * cells' triangle lists into one array that starts_ indexes.
 */
#include "physics/neTerrainGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// About four cells per triangle, at most 1024 a side.
constexpr int k_CellsPerTriangle = 4;
constexpr int k_MaxCellsPerSide = 1024;

}  // namespace

void neTerrainGrid::Clear() {
  columns_ = rows_ = 0;
  starts_.clear();
  triangles_.clear();
  corners_.clear();
  bounds_.clear();
  seen_.clear();
}

// The indices must already be valid for positions; neWorld::SetTerrain filters them beforehand.
void neTerrainGrid::Build(const std::vector<float>& positions, const std::vector<int>& indices) {
  Clear();
  const size_t triangleCount = indices.size() / 3;
  if (triangleCount == 0) return;
  float maxX = positions[0], maxZ = positions[2];
  minX_ = maxX, minZ_ = maxZ;
  for (size_t v = 0; v + 2 < positions.size(); v += 3) {
    minX_ = std::min(minX_, positions[v]), maxX = std::max(maxX, positions[v]);
    minZ_ = std::min(minZ_, positions[v + 2]), maxZ = std::max(maxZ, positions[v + 2]);
  }
  // A mesh with no extent along x or z would otherwise give a cell size of zero.
  float width = std::max(maxX - minX_, 1e-3f), depth = std::max(maxZ - minZ_, 1e-3f);
  // A 200 by 100 terrain of 50 triangles gets 20000 / 200 = 100 per cell, so cells of side 10 in
  // 20 columns and 10 rows.
  cellSize_ = std::sqrt(width * depth / static_cast<float>(k_CellsPerTriangle * triangleCount));
  cellSize_ = std::max({cellSize_, width / k_MaxCellsPerSide, depth / k_MaxCellsPerSide});
  columns_ = std::clamp(static_cast<int>(std::ceil(width / cellSize_)), 1, k_MaxCellsPerSide);
  rows_ = std::clamp(static_cast<int>(std::ceil(depth / cellSize_)), 1, k_MaxCellsPerSide);

  corners_.resize(3 * triangleCount);
  bounds_.resize(triangleCount);
  seen_.assign(triangleCount, 0);
  stamp_ = 0;
  for (size_t t = 0; t < triangleCount; ++t) {
    for (int k = 0; k < 3; ++k) {
      const float* p = &positions[3 * static_cast<size_t>(indices[3 * t + k])];
      corners_[3 * t + k].setValue(p[0], p[1], p[2]);
    }
    bounds_[t].lo = corners_[3 * t];
    bounds_[t].hi = corners_[3 * t];
    for (int k = 1; k < 3; ++k) {
      bounds_[t].lo.setMin(corners_[3 * t + k]);
      bounds_[t].hi.setMax(corners_[3 * t + k]);
    }
  }

  // Counted first, then filled, so the lists sit in one array.
  starts_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
  auto cellsOf = [&](size_t t, auto&& each) {
    const Bounds& b = bounds_[t];
    for (int r = Row(b.lo.z()); r <= Row(b.hi.z()); ++r)
      for (int c = Column(b.lo.x()); c <= Column(b.hi.x()); ++c) each(r * columns_ + c);
  };
  // Counts go one slot late so the running sum turns them into start offsets: counts 2, 0, 3
  // become 0, 2, 2, 5.
  for (size_t t = 0; t < triangleCount; ++t) cellsOf(t, [&](int cell) { ++starts_[cell + 1]; });
  for (size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
  triangles_.resize(starts_.back());
  // Write cursors are a copy, since starts_ must keep the offsets.
  std::vector<int32_t> next(starts_.begin(), starts_.end() - 1);
  for (size_t t = 0; t < triangleCount; ++t)
    cellsOf(t, [&](int cell) { triangles_[next[cell]++] = static_cast<int32_t>(t); });
}
