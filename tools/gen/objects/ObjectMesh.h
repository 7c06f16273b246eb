// A small builder of faceted models for the trackside objects and the
// garage: boxes whose faces each take a rectangle of a texture, lathed
// solids and free quads, collected into groups and written as MilkShape
// models. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/datawrite/Ms3dWriter.h"
#include "tools/gen/common/GenVec.h"
#include "tools/gen/objects/ObjectAtlas.h"

// One face of a box: the texture rectangle it shows, read upright from
// outside; turned a quarter turn when `turned` (for faces lying on their side).
struct FaceUv {
  TileUv uv{};
  bool turned = false;
  bool skip = false;  // a face nobody sees (resting on the ground or against another box)
};
inline FaceUv Face(TileUv uv, bool turned = false) { return {uv, turned, false}; }
inline FaceUv Hidden() { return {{}, false, true}; }

// The faces of a box in the order +x, -x, +y, -y, +z, -z.
using BoxFaces = std::array<FaceUv, 6>;
inline BoxFaces AllFaces(TileUv uv) { return {Face(uv), Face(uv), Face(uv), Face(uv), Face(uv), Face(uv)}; }

class ObjectMesh {
 public:
  // Later triangles go to this group (created on first use) with this material.
  void UseGroup(const std::string& name, int material);
  // A quad a, b, c, d counter-clockwise seen from its front, with the
  // texture coordinates of each corner (v as sent to GL).
  void Quad(GenVec a, GenVec b, GenVec c, GenVec d, const std::array<std::array<float, 2>, 4>& uv);
  // A quad over the whole rectangle uv, a at (u0, v0), b at (u1, v0), c at (u1, v1).
  void Quad(GenVec a, GenVec b, GenVec c, GenVec d, TileUv uv);
  // An axis-aligned box of full size `size` centred at `centre`.
  void Box(GenVec centre, GenVec size, const BoxFaces& faces);
  // A solid of revolution about the vertical line through `centre`: the
  // profile's (radius, height) points from bottom to top, `segments` around,
  // the side mapped once around `side` with v running up the profile, the
  // ends closed by discs mapped onto `cap` when capped.
  void Lathe(GenVec centre, const std::vector<std::array<float, 2>>& profile, int segments, TileUv side, TileUv cap,
             bool capBottom, bool capTop);

  Ms3dModelOut Finish(std::vector<Ms3dMaterialOut> materials) const;
  int TriangleCount() const { return static_cast<int>(triangles_.size()); }

 private:
  void Triangle(const std::array<GenVec, 3>& p, const std::array<GenVec, 3>& n,
                const std::array<std::array<float, 2>, 3>& uv);

  struct Tri {
    std::array<GenVec, 3> p, n;
    std::array<std::array<float, 2>, 3> uv;
    int group;
  };
  std::vector<Tri> triangles_;
  std::vector<std::pair<std::string, int>> groups_;
  int current_ = -1;
};
