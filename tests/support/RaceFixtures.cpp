/*
 * Builds small models in memory and passes them through the real encoder and decoder, so tests get
 * mesh data without files. In a layout model each mark becomes one triangle, and its group number
 * carries the object type.
 */
#include "tests/support/RaceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Ms3dModel.h"

Ms3dModelOut LayoutModelOf(const std::vector<LayoutMark>& marks) {
  Ms3dModelOut model;
  int groups = 0;
  // One group for every type up to the highest: marks of types 0 and 3 give four groups, two of
  // them empty, so a group's index equals its type. No marks give no groups.
  for (const LayoutMark& mark : marks) groups = std::max(groups, mark.type + 1);
  model.groups.resize(groups);
  for (const LayoutMark& mark : marks) {
    // Taken before the three pushes, so the second mark starts at 3.
    uint16_t first = static_cast<uint16_t>(model.vertices.size());
    // A point one unit over the foot gives the triangle an area even when foot and ahead are
    // level.
    std::array<float, 3> above = {mark.foot[0], mark.foot[1] + 1.0f, mark.foot[2]};
    model.vertices.push_back({mark.foot});
    model.vertices.push_back({mark.ahead});
    model.vertices.push_back({above});
    Ms3dTriangleOut triangle;
    triangle.vertexIndices = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2)};
    triangle.groupIndex = static_cast<uint8_t>(mark.type);
    model.groups[mark.type].triangleIndices.push_back(static_cast<uint16_t>(model.triangles.size()));
    model.triangles.push_back(triangle);
  }
  for (int g = 0; g < groups; ++g) model.groups[g].name = "type" + std::to_string(g);
  return model;
}

Ms3dModelOut GroundModel(float halfSize, float y) {
  Ms3dModelOut model;
  float h = halfSize;
  model.vertices = {{{-h, y, -h}}, {{h, y, -h}}, {{h, y, h}}, {{-h, y, h}}};
  Ms3dTriangleOut a, b;
  // This order faces the triangle to +y; the reverse would turn the ground face down.
  a.vertexIndices = {0, 2, 1};
  b.vertexIndices = {0, 3, 2};
  model.triangles = {a, b};
  model.groups = {{"ground", {0, 1}, -1}};
  return model;
}

bool DecodeFixture(const Ms3dModelOut& model, MeshData& out) {
  std::vector<uint8_t> bytes = EncodeMs3d(model);
  return DecodeMs3d(bytes.data(), bytes.size(), out);
}

void ExpectNear(const neV3& actual, const neV3& expected, float tolerance) {
  // Each axis is checked alone, so a tolerance of 0.1 admits points up to about 0.17 apart.
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
