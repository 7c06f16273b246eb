// Building blocks of the generated car and wheel models: a builder that
// collects triangles into groups and materials and hands out a MilkShape model,
// grids of surface points with smooth normals, and the tubes and lathe shapes
// the parts are made of. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/datawrite/Ms3dWriter.h"
#include "tools/gen/common/GenVec.h"

// Texture coordinates as GL samples them: t = 0 is the bottom row of the image.
struct MeshUv {
  float s = 0.0f, t = 0.0f;
};

// A material that the bump-mapped drawing binds: a texture and its normal map.
Ms3dMaterialOut BumpMaterial(const std::string& name, const std::string& texture,
                             const std::string& normalMap, float shininess = 40.0f);

class MeshBuilder {
 public:
  int AddMaterial(const Ms3dMaterialOut& material);
  // Later triangles go to a new group drawn with the material.
  void BeginGroup(const std::string& name, int material);
  uint16_t AddVertex(GenVec position);
  // Corners counter-clockwise seen from outside; normals per corner. A
  // triangle without area is left out.
  void AddTriangle(const uint16_t (&vertex)[3], const GenVec (&normal)[3], const MeshUv (&uv)[3]);
  // A triangle of fresh vertices with one face normal.
  void AddFlatTriangle(GenVec a, GenVec b, GenVec c, MeshUv ua, MeshUv ub, MeshUv uc);
  GenVec Position(uint16_t vertex) const;
  size_t TriangleCount() const { return model_.triangles.size(); }
  Ms3dModelOut Take() { return std::move(model_); }

 private:
  Ms3dModelOut model_;
};

// A rows x columns lattice of surface points (rows along the part, columns
// around it), optionally closed around. Normals are the area-weighted average
// of every cell touching a point, so two parts cut from one lattice meet with
// the same shading.
struct SurfaceGrid {
  int rows = 0, columns = 0;
  bool closedColumns = false;
  std::vector<GenVec> points;

  SurfaceGrid(int rowCount, int columnCount, bool closed);
  GenVec& At(int row, int column) { return points[size_t(row) * columns + column]; }
  GenVec At(int row, int column) const { return points[size_t(row) * columns + column]; }
  int CellColumns() const { return closedColumns ? columns : columns - 1; }
  int Next(int column) const { return (column + 1) % columns; }
  // Smooth normals; flip turns them for a lattice that winds the other way.
  std::vector<GenVec> Normals(bool flip = false) const;
};

using CellFilter = std::function<bool(int row, int column)>;
// A corner of a cell being added: the cell, the corner's own lattice row and
// column (the column counts on past the last one where a closed lattice wraps,
// so texture coordinates around it can run on), and its position.
struct GridCorner {
  int cellRow, cellColumn, row, column;
  GenVec position;
};
using CellUv = std::function<MeshUv(const GridCorner& corner)>;

// Adds the cells the filter keeps as two triangles each. Cells wind from row r
// to r + 1 and column c to c + 1 counter-clockwise seen from the side the
// normals face; inward turns both the winding and the normals.
void AddGridCells(MeshBuilder& mesh, const SurfaceGrid& grid, const std::vector<GenVec>& normals,
                  const CellFilter& keep, const CellUv& uv, bool inward = false,
                  GenVec offset = {});

// Adds every cell of a lattice that wraps around a solid (all the way or part
// of it), wound so that its faces look away from `inside` (a point within the
// solid at each row).
using RowPoint = std::function<GenVec(int row)>;
void AddClosedLoft(MeshBuilder& mesh, const SurfaceGrid& grid, const RowPoint& inside, const CellUv& uv);

// Closes a ring of points with a fan around its centre, facing `outward`.
void AddCap(MeshBuilder& mesh, const std::vector<GenVec>& ring, GenVec outward,
            const std::function<MeshUv(GenVec)>& uv);

// A round tube from a to b; uv runs along the tube in s and around it in t
// inside the given rectangle. Open ends suit a tube whose ends lie inside
// other parts.
enum class TubeEnds { Closed, Open };
void AddTube(MeshBuilder& mesh, GenVec a, GenVec b, float radius, int sides, MeshUv uvMin,
             MeshUv uvMax, TubeEnds ends = TubeEnds::Closed);

// A solid of revolution about the z axis: profile points (radius, z), running
// toward +z where the surface faces away from the axis and toward the axis
// where it faces +z, turned in `segments` steps; the uv function gets the
// profile index, the angle and the point relative to the centre.
using LatheUv = std::function<MeshUv(int profileIndex, float angle, GenVec position)>;
void AddLathe(MeshBuilder& mesh, const std::vector<std::pair<float, float>>& profile, int segments,
              const LatheUv& uv, GenVec centre = {});

// A box with flat faces, every face mapped onto the whole uv rectangle.
void AddBox(MeshBuilder& mesh, GenVec low, GenVec high, MeshUv uvMin, MeshUv uvMax);
