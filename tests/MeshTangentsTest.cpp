// Tangent frames of loaded models.
#include <gtest/gtest.h>

#include <cmath>

#include "core/MeshTangents.h"
#include "core/Ms3dModel.h"
#include "tools/datawrite/Ms3dWriter.h"

namespace {

// One triangle in the x-z plane; the texture coordinates are given as held in
// memory (the file stores 1 - t).
Ms3dModelOut FlatTriangle(std::array<float, 3> s, std::array<float, 3> t, std::array<float, 3> normal) {
  Ms3dModelOut m;
  m.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 0, 1}}};
  Ms3dTriangleOut tri;
  tri.vertexIndices = {0, 1, 2};
  tri.normals = {normal, normal, normal};
  tri.s = s;
  // The reader flips t again, so 0.25 goes into the file as 0.75 and comes back as 0.25.
  for (int i = 0; i < 3; ++i) tri.t[i] = 1.0f - t[i];
  m.triangles = {tri};
  m.groups = {{"a", {0}, -1}};
  return m;
}

// Passes the model through the file format in memory, then builds its tangents. A failed ASSERT
// leaves only this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
void Load(const Ms3dModelOut& source, Ms3dModel& model) {
  const std::vector<uint8_t> bytes = EncodeMs3d(source);
  ASSERT_TRUE(DecodeMs3d(bytes.data(), bytes.size(), model));
  model.ComputeTangents();
}

float Dot(const TangentVector& a, const std::array<float, 3>& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void ExpectVector(const TangentVector& v, float x, float y, float z) {
  EXPECT_NEAR(v[0], x, 1e-6f);
  EXPECT_NEAR(v[1], y, 1e-6f);
  EXPECT_NEAR(v[2], z, 1e-6f);
}

}  // namespace

// The edge along x raises s by 1 and leaves t alone, and the edge along z does the reverse, so the
// tangent is +x and the binormal +z.
TEST(MeshTangents, SGrowsAlongXAndTAlongZ) {
  Ms3dModel model;
  ASSERT_NO_FATAL_FAILURE(Load(FlatTriangle({0, 1, 0}, {0, 0, 1}, {0, 1, 0}), model));
  ASSERT_EQ(model.numCorners, 3);
  for (int k = 0; k < 3; ++k) {
    ExpectVector(model.cornerTangents[k], 1, 0, 0);
    ExpectVector(model.cornerBinormals[k], 0, 0, 1);
  }
  ExpectVector({model.triangles[0].tangent[0], model.triangles[0].tangent[1], model.triangles[0].tangent[2]}, 1, 0, 0);
}

// Here s falls from 1 to 0 along x, which turns the tangent to -x, while t and the binormal stay
// as they were.
TEST(MeshTangents, MirroredMappingFlipsTheTangent) {
  Ms3dModel model;
  ASSERT_NO_FATAL_FAILURE(Load(FlatTriangle({1, 0, 1}, {0, 0, 1}, {0, 1, 0}), model));
  ExpectVector(model.cornerTangents[0], -1, 0, 0);
  ExpectVector(model.cornerBinormals[0], 0, 0, 1);
}

// The first two mappings span no texture area: for the line, the edges (1, 1) and (2, 2) give 1 *
// 2 - 2 * 1 = 0, which no frame can be divided by.
TEST(MeshTangents, DegenerateInputGivesAFinitePerpendicularFrame) {
  struct Case {
    const char* name;
    std::array<float, 3> s, t, normal;
  } cases[] = {
      {"all corners at one texel", {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 1, 0}},
      {"texture coordinates on a line", {0, 1, 2}, {0, 1, 2}, {0, 1, 0}},
      {"zero normal", {0, 1, 0}, {0, 0, 1}, {0, 0, 0}},
      {"normal along the tangent", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ms3dModel model;
    ASSERT_NO_FATAL_FAILURE(Load(FlatTriangle(c.s, c.t, c.normal), model));
    // The squared length is 0 for the zero normal, and then there is no direction to be
    // perpendicular to.
    const bool hasNormal = Dot({c.normal[0], c.normal[1], c.normal[2]}, c.normal) > 0;
    for (int k = 0; k < 3; ++k) {
      for (const TangentVector& v : {model.cornerTangents[k], model.cornerBinormals[k]}) {
        ASSERT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]));
        EXPECT_NEAR(Dot(v, v), 1.0f, 1e-5f);
        if (hasNormal) {
          EXPECT_NEAR(Dot(v, c.normal), 0.0f, 1e-5f);
        }
      }
    }
  }
}

TEST(MeshTangents, EveryListingOfATriangleHasItsOwnCorners) {
  Ms3dModelOut source = FlatTriangle({0, 1, 0}, {0, 0, 1}, {0, 1, 0});
  source.groups.push_back({"b", {0}, -1});
  Ms3dModel model;
  ASSERT_NO_FATAL_FAILURE(Load(source, model));
  // One triangle listed by two groups gives 2 * 3 corners, and index 5 is the last corner of the
  // second listing.
  ASSERT_EQ(model.numCorners, 6);
  ExpectVector(model.cornerTangents[5], 1, 0, 0);
}

TEST(MeshTangents, EmptyModelHasNoCorners) {
  Ms3dModel model;
  model.ComputeTangents();
  EXPECT_EQ(model.numCorners, 0);
}
