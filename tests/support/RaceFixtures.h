// Small race-world models for tests: object layouts and a flat collision
// model, written with the shared MilkShape writer and read back with the
// game's decoder.
#pragma once

#include <array>
#include <vector>

#include "core/MeshModel.h"
#include "physics/neMath.h"
#include "tools/datawrite/Ms3dWriter.h"

// One trackside object of a layout: its type (the layout group), its foot and
// a point along its +x.
struct LayoutMark {
  int type;
  std::array<float, 3> foot;
  std::array<float, 3> ahead;
};

// One triangle per mark, corner 0 the foot and corner 1 the point ahead, in
// groups 0 to the highest type; each group lists its marks in the given order.
Ms3dModelOut LayoutModelOf(const std::vector<LayoutMark>& marks);
// A square of two upward triangles at height y.
Ms3dModelOut GroundModel(float halfSize, float y);
// The model as the game reads it from a file; false when the decoder refuses it.
bool DecodeFixture(const Ms3dModelOut& model, MeshData& out);

// Each component within tolerance, reported where the test calls it.
void ExpectNear(const neV3& actual, const neV3& expected, float tolerance = 1e-5f);
