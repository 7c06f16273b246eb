#include "render/QuadtreeFile.h"

#include <limits>

#include "core/ByteReader.h"
#include "core/FileBytes.h"

bool ReadQuadtreeFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  // No size cap: the reader checks every count against the bytes it holds.
  return ReadFileUpTo(path.c_str(), std::numeric_limits<size_t>::max(), bytes);
}

namespace {

void ReadTriangle(ByteReader& in, CellTriangle& triangle) {
  for (int corner = 0; corner < 3; ++corner) {
    float v[k_QuadtreeCornerFloats];
    in.Raw(v, sizeof(v));  // the caller has checked the whole list fits
    for (int i = 0; i < 3; ++i) {
      triangle.normal[corner][i] = v[i];
      triangle.position[corner][i] = v[11 + i];
    }
    triangle.s[corner] = v[9];
    triangle.t[corner] = v[10];
  }
}

bool ReadList(ByteReader& in, CellMeshList& list) {
  int32_t n = 0;
  if (!in.I32(n) || n < 0 || static_cast<size_t>(n) > in.Left() / k_QuadtreeTriangleBytes) return false;
  list.count = n;
  if (n == 0) return true;
  list.triangles.reset(new CellTriangle[n]);
  for (int32_t i = 0; i < n; ++i) ReadTriangle(in, list.triangles[i]);
  return true;
}

bool ReadCell(ByteReader& in, const int32_t groupCounts[k_WorldModelCount], WorldCell& cell) {
  if (!in.F32(cell.centre[0]) || !in.F32(cell.centre[1]) || !in.F32(cell.centre[2]) || !in.F32(cell.halfSize))
    return false;
  for (int32_t m = 0; m < k_WorldModelCount; ++m) {
    int32_t groups = 0;
    if (!in.I32(groups) || groups != groupCounts[m] || groups != cell.meshCount[m]) return false;
    for (int32_t j = 0; j < groups; ++j)
      if (!ReadList(in, cell.mesh[m][j])) return false;
  }
  return true;
}

}  // namespace

bool ReadQuadtreeCells(const uint8_t* data, size_t size, const int32_t groupCounts[k_WorldModelCount],
                       WorldCell* cells, int32_t cellCount, int32_t* lastCellIndex) {
  ByteReader in(data, size);
  int32_t last = 0;
  if (!in.I32(last) || last < -1 || last >= cellCount) return false;
  for (int32_t i = 0; i <= last; ++i)
    if (!ReadCell(in, groupCounts, cells[i])) return false;
  *lastCellIndex = last;
  return true;
}
