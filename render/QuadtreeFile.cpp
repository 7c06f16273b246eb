/*
 * Fills the world's cells from the file's bytes in one forward pass: the last cell number, then
 * per cell its box and its triangle lists, model by model. GiveCellsEmptyLists has to run first,
 * since the readers fill lists in place and check the file's group counts against the ones it set.
 * A mismatch at any depth returns false straight up to the caller, with the cells left partly
 * filled.
 */
#include "render/QuadtreeFile.h"

#include <cmath>

#include "core/ByteReader.h"
#include "core/FileBytes.h"

bool ReadQuadtreeFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  return ReadFileUpTo(path.c_str(), k_MaxQuadtreeFileBytes, bytes);
}

void GiveCellsEmptyLists(const int32_t groupCounts[k_WorldModelCount], WorldCell* cells, int32_t cellCount) {
  for (int32_t i = 0; i < cellCount; ++i)
    for (int32_t m = 0; m < k_WorldModelCount; ++m) {
      cells[i].meshCount[m] = groupCounts[m];
      // A model with no groups gets null; reset also frees the lists of an earlier call.
      cells[i].mesh[m].reset(groupCounts[m] > 0 ? new CellMeshList[groupCounts[m]] : nullptr);
    }
}

namespace {

// False when a value the game keeps is not finite; the unused a and b
// vectors are not looked at.
bool ReadTriangle(ByteReader& in, CellTriangle& triangle) {
  for (int corner = 0; corner < 3; ++corner) {
    float v[k_QuadtreeCornerFloats];
    in.Raw(v, sizeof(v));  // the caller has checked the whole list fits
    for (int i : {0, 1, 2, 9, 10, 11, 12, 13})
      if (!std::isfinite(v[i])) return false;
    for (int i = 0; i < 3; ++i) {
      triangle.normal[corner][i] = v[i];
      triangle.position[corner][i] = v[11 + i];
    }
    triangle.s[corner] = v[9];
    triangle.t[corner] = v[10];
  }
  return true;
}

bool ReadList(ByteReader& in, CellMeshList& list) {
  int32_t n = 0;
  // Dividing the bytes left, instead of multiplying n, cannot overflow: 400 bytes left give 400 /
  // 168 = 2, so n = 3 is refused before anything is allocated.
  if (!in.I32(n) || n < 0 || static_cast<size_t>(n) > in.Left() / k_QuadtreeTriangleBytes) return false;
  list.count = n;
  if (n == 0) return true;
  list.triangles.reset(new CellTriangle[n]);
  for (int32_t i = 0; i < n; ++i)
    if (!ReadTriangle(in, list.triangles[i])) return false;
  return true;
}

bool ReadCell(ByteReader& in, const int32_t groupCounts[k_WorldModelCount], WorldCell& cell) {
  if (!in.FiniteFloats(cell.centre, 3) || !in.FiniteFloats(&cell.halfSize, 1)) return false;
  for (int32_t m = 0; m < k_WorldModelCount; ++m) {
    int32_t groups = 0;
    // The cell's own count is compared too, as it bounds the index j into mesh[m].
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
  // An L of -1 is accepted: the loop then reads no cell.
  if (!in.I32(last) || last < -1 || last >= cellCount) return false;
  for (int32_t i = 0; i <= last; ++i)
    if (!ReadCell(in, groupCounts, cells[i])) return false;
  *lastCellIndex = last;
  return true;
}
