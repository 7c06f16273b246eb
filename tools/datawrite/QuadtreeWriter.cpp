/*
 * Sorts the triangles of five world models into the cells of a square grid and serialises the
 * result. EncodeQuadtree turns each valid triangle into a three-corner polygon, SplitIntoCells
 * clips it to columns along x and then to rows along z, and the surviving pieces collect in lists
 * indexed by cell, model and group. Only when all models are sorted does the output pass run,
 * since each list is preceded by its length. Everything passes through local containers, so calls
 * do not affect each other.
 */
#include "tools/datawrite/QuadtreeWriter.h"

#include <algorithm>
#include <cmath>

#include "render/Quadtree.h"
#include "tools/datawrite/Bytes.h"

namespace {

// EncodeQuadtree fills this by position in a braced list, so the order of the fields matters.
struct ClipVertex {
  float position[3];
  float normal[3];
  float s, t;
};
using Polygon = std::vector<ClipVertex>;

struct Piece {
  ClipVertex corner[3];
};
// pieces[cell][model][group]
using CellPieces = std::vector<std::array<std::vector<std::vector<Piece>>, 5>>;

// Blends every attribute from a (f = 0) to b (f = 1). The normal is scaled back to unit length
// because a blend of two unit vectors is shorter: halfway between (1,0,0) and (0,1,0) it measures
// about 0.71. A zero normal stays zero instead of being divided by zero.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float f) {
  ClipVertex v;
  for (int i = 0; i < 3; ++i) {
    v.position[i] = a.position[i] + (b.position[i] - a.position[i]) * f;
    v.normal[i] = a.normal[i] + (b.normal[i] - a.normal[i]) * f;
  }
  v.s = a.s + (b.s - a.s) * f;
  v.t = a.t + (b.t - a.t) * f;
  float length = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
  if (length > 0.0f)
    for (float& n : v.normal) n /= length;
  return v;
}

// Keeps the part of the convex polygon with sign * (position[axis] - limit) >= 0.
// New corners sit exactly on the limit.
Polygon ClipAt(const Polygon& in, int axis, float limit, float sign) {
  Polygon out;
  for (size_t i = 0; i < in.size(); ++i) {
    const ClipVertex& a = in[i];
    // The modulo pairs the last corner with the first, so the closing edge is clipped too.
    const ClipVertex& b = in[(i + 1) % in.size()];
    float da = sign * (a.position[axis] - limit), db = sign * (b.position[axis] - limit);
    if (da >= 0.0f) out.push_back(a);
    // Both tests are strict: a corner exactly on the limit was already kept above, and counting it
    // as a crossing as well would add it twice.
    if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
      // The distances have opposite signs, so the divisor cannot be zero. With da = 3 and db = -1
      // the crossing lies at 3 / 4 = 0.75 of the way to b.
      ClipVertex v = Lerp(a, b, da / (da - db));
      // Removes the rounding of the blend. OwnedHere compares with the limit exactly and depends
      // on this.
      v.position[axis] = limit;
      out.push_back(v);
    }
  }
  return out;
}

// The polygon must not be empty, as the first corner seeds both bounds.
void Range(const Polygon& p, int axis, float& low, float& high) {
  low = high = p[0].position[axis];
  for (const ClipVertex& v : p)
    low = std::min(low, v.position[axis]), high = std::max(high, v.position[axis]);
}

double TriangleArea(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
  double u[3], v[3];
  for (int i = 0; i < 3; ++i) u[i] = b.position[i] - a.position[i], v[i] = c.position[i] - a.position[i];
  double x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
  return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// Floor rather than truncation keeps coordinates just below the grid from rounding up into it. The
// clamp then turns everything outside into a border index, and the clipping in SplitIntoCells
// drops what lies beyond that cell.
int GridLine(float coordinate) {
  return std::clamp(static_cast<int>(std::floor((coordinate + k_WorldHalfSize) / k_CellSize)), 0,
                    k_WorldCellsPerSide - 1);
}

// A piece that lies flat on the line between two cells (a wall on a cell
// border) belongs to the cell on its + side only, so no piece is written twice.
bool OwnedHere(const Polygon& p, int axis, float upperLimit, int index) {
  // For a cell from x0 to x1, a wall with every corner at x1 is refused here and accepted by the
  // next cell, whose lower limit it is. The last cell has no such neighbour and keeps it.
  float low = 0.0f, high = 0.0f;
  Range(p, axis, low, high);
  return !(low == high && low == upperLimit && index < k_WorldCellsPerSide - 1);
}

void SplitIntoCells(const Polygon& triangle, CellPieces& cells, int model, int group) {
  float xLow = 0.0f, xHigh = 0.0f, zLow = 0.0f, zHigh = 0.0f;
  Range(triangle, 0, xLow, xHigh);
  Range(triangle, 2, zLow, zHigh);
  for (int column = GridLine(xLow); column <= GridLine(xHigh); ++column) {
    float x0 = -k_WorldHalfSize + column * k_CellSize, x1 = x0 + k_CellSize;
    // Clipping to the column once lets all its rows reuse the strip.
    Polygon strip = ClipAt(ClipAt(triangle, 0, x0, 1.0f), 0, x1, -1.0f);
    if (strip.size() < 3 || !OwnedHere(strip, 0, x1, column)) continue;
    for (int row = GridLine(zLow); row <= GridLine(zHigh); ++row) {
      float z0 = -k_WorldHalfSize + row * k_CellSize, z1 = z0 + k_CellSize;
      Polygon piece = ClipAt(ClipAt(strip, 2, z0, 1.0f), 2, z1, -1.0f);
      if (piece.size() < 3 || !OwnedHere(piece, 2, z1, row)) continue;
      std::vector<Piece>& out = cells[CellIndexAt(column, row)][model][group];
      // Clipping leaves the polygon convex, so a fan from corner 0 covers it in the original
      // winding: five corners give three triangles. Slivers with next to no area are dropped.
      for (size_t i = 1; i + 1 < piece.size(); ++i)
        if (TriangleArea(piece[0], piece[i], piece[i + 1]) > 1e-9)
          out.push_back({{piece[0], piece[i], piece[i + 1]}});
    }
  }
}

// Each corner takes 14 floats: 3 for the normal, 6 zeros, 2 texture coordinates and 3 for the
// position.
void WriteCorner(ByteWriter& out, const ClipVertex& v) {
  for (float n : v.normal) out.F32(n);
  for (int i = 0; i < 6; ++i) out.F32(0.0f);  // the a and b vectors: unused
  out.F32(v.s);
  out.F32(v.t);
  for (float p : v.position) out.F32(p);
}

}  // namespace

std::vector<uint8_t> EncodeQuadtree(const WorldMeshes& world) {
  CellPieces cells(k_MaxWorldCells);
  for (int m = 0; m < k_WorldModelCount; ++m) {
    const Ms3dModelOut* model = world[m];
    size_t groups = model ? model->groups.size() : 0;
    // Every cell gets the model's full group count, so a group without pieces in a cell is still
    // written as a zero count and group numbers agree across cells.
    for (auto& cell : cells) cell[m].resize(groups);
    for (size_t g = 0; g < groups; ++g)
      for (uint16_t index : model->groups[g].triangleIndices) {
        // A bad triangle or vertex index skips that triangle only; the rest of the group is still
        // written.
        if (index >= model->triangles.size()) continue;
        const Ms3dTriangleOut& tri = model->triangles[index];
        if (*std::max_element(tri.vertexIndices.begin(), tri.vertexIndices.end()) >= model->vertices.size())
          continue;
        Polygon corners(3);
        for (int k = 0; k < 3; ++k) {
          const auto& p = model->vertices[tri.vertexIndices[k]].position;
          corners[k] = {{p[0], p[1], p[2]},
                        {tri.normals[k][0], tri.normals[k][1], tri.normals[k][2]},
                        tri.s[k],
                        1.0f - tri.t[k]};
        }
        SplitIntoCells(corners, cells, m, static_cast<int>(g));
      }
  }
  // Inverts CellIndexAt, so the output loop can run in leaf order and still find each cell's place
  // in the grid.
  int cellOf[k_MaxWorldCells][2];  // column, row of each leaf number
  for (int column = 0; column < k_WorldCellsPerSide; ++column)
    for (int row = 0; row < k_WorldCellsPerSide; ++row) {
      cellOf[CellIndexAt(column, row)][0] = column;
      cellOf[CellIndexAt(column, row)][1] = row;
    }
  ByteWriter out;
  // The highest leaf number goes first, one less than the number of cells that follow.
  out.I32(k_MaxWorldCells - 1);
  for (int c = 0; c < k_MaxWorldCells; ++c) {
    // The added 0.5 moves from the cell's low edge to its centre: column 0 lies 46.875 inside the
    // world's edge.
    out.F32(-k_WorldHalfSize + (cellOf[c][0] + 0.5f) * k_CellSize);
    out.F32(0.0f);
    out.F32(-k_WorldHalfSize + (cellOf[c][1] + 0.5f) * k_CellSize);
    out.F32(k_CellHalfSize);
    for (int m = 0; m < k_WorldModelCount; ++m) {
      out.I32(static_cast<int32_t>(cells[c][m].size()));
      for (const std::vector<Piece>& list : cells[c][m]) {
        out.I32(static_cast<int32_t>(list.size()));
        for (const Piece& piece : list)
          for (const ClipVertex& v : piece.corner) WriteCorner(out, v);
      }
    }
  }
  return out.Take();
}

bool WriteQuadtree(const std::string& path, const WorldMeshes& world) {
  return WriteFileBytes(path, EncodeQuadtree(world));
}
