// Any bytes as the quadtree file: the first five bytes give the group count
// of each world model (0..3), the rest is the file, read into a tree of 16
// cells (the reader is the same for 1024, and the cells are made anew for
// every input). Whatever the reader accepts has its last cell in range, every
// list with its count of triangles, and every box and kept triangle value
// finite.
#include <memory>

#include "render/QuadtreeFile.h"
#include "tests/fuzz/Checks.h"

namespace {
constexpr int32_t k_Cells = 16;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < k_WorldModelCount) return 0;
  int32_t groupCounts[k_WorldModelCount];
  for (int m = 0; m < k_WorldModelCount; ++m) groupCounts[m] = data[m] % 4;
  auto cells = std::make_unique<WorldCell[]>(k_Cells);
  GiveCellsEmptyLists(groupCounts, cells.get(), k_Cells);
  int32_t last = -7;
  if (!ReadQuadtreeCells(data + k_WorldModelCount, size - k_WorldModelCount, groupCounts, cells.get(),
                         k_Cells, &last)) {
    Require(last == -7);
    return 0;
  }
  Require(last >= -1 && last < k_Cells);
  for (int32_t i = 0; i <= last; ++i) {
    const WorldCell& cell = cells[i];
    Require(std::isfinite(cell.centre[0]) && std::isfinite(cell.centre[1]) && std::isfinite(cell.centre[2]) &&
            std::isfinite(cell.halfSize));
    for (int m = 0; m < k_WorldModelCount; ++m) {
      Require(cell.meshCount[m] == groupCounts[m]);
      for (int32_t g = 0; g < cell.meshCount[m]; ++g) {
        const CellMeshList& list = cell.mesh[m][g];
        Require(list.count >= 0 && (list.count == 0) == !list.triangles);
        for (int32_t t = 0; t < list.count; ++t)
          for (int k = 0; k < 3; ++k) {
            const CellTriangle& tri = list.triangles[t];
            Require(std::isfinite(tri.s[k]) && std::isfinite(tri.t[k]));
            for (int c = 0; c < 3; ++c) Require(std::isfinite(tri.normal[k][c]) && std::isfinite(tri.position[k][c]));
          }
      }
    }
  }
  return 0;
}
