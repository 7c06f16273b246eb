// Building blocks of the world's meshes: a model whose groups match its
// materials one to one, filled with flat- or smooth-shaded triangles, quads,
// boxes and cylinders. Positions that coincide share one vertex, so large
// layers stay inside the model format's 65,535 vertices.
// A model belongs to the job that builds it.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "tools/datawrite/Ms3dWriter.h"
#include "tools/gen/common/GenVec.h"

// A corner: position and texture coordinate, v = 0 at the image's bottom row.
struct Corner {
  GenVec p;
  float u = 0, v = 0;
};

class WorldMeshBuilder {
 public:
  // One group per material, in material order.
  explicit WorldMeshBuilder(const std::vector<Ms3dMaterialOut>& materials);
  // Groups without materials (collision terrain, object layouts).
  explicit WorldMeshBuilder(int groupCount);

  // Counter-clockwise seen from the side the face shows.
  void Triangle(int material, const Corner& a, const Corner& b, const Corner& c);
  void SmoothTriangle(int material, const Corner& a, const Corner& b, const Corner& c, GenVec na, GenVec nb, GenVec nc);
  void Quad(int material, const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  // A wall face between two ground points, bottom at y0, top at y1, showing
  // to the right of a -> b (the right of heading +x is +z). Texture: u along
  // the wall by uScale per unit, v up by vScale per unit.
  void Wall(int material, GenVec a, GenVec b, float y0, float y1, float uScale, float vScale, float u0 = 0,
            float v0 = 0);
  // An axis-aligned-in-its-own-frame box turned by yaw about y (heading of its
  // local +x), standing on y0: four sides and the top (no bottom).
  void Box(int material, GenVec centreBottom, float sizeX, float sizeY, float sizeZ, float yaw, float texScale,
           bool top = true);
  // An upright cylinder with flat top, smooth sides; u runs round once per circle.
  void Cylinder(int material, GenVec centreBottom, float radius, float height, int sides, float vScale);

  int TriangleCount() const { return static_cast<int>(model_.triangles.size()); }
  const Ms3dModelOut& Model() const { return model_; }

 private:
  uint16_t Vertex(GenVec p);
  Ms3dModelOut model_;
  std::map<std::tuple<float, float, float>, uint16_t> vertexIndex_;
};

// The unit vector along a heading (radians, 0 along +x, turning toward -z as
// the object placement reads it) and the one to its right.
inline GenVec Along(float yaw) { return {std::cos(yaw), 0, -std::sin(yaw)}; }
inline GenVec RightOf(float yaw) { return {std::sin(yaw), 0, std::cos(yaw)}; }
