// Tangent frames for per-pixel lighting, computed once per model at load time
// by MeshModel::ComputeTangents. Pure functions; any thread.
#pragma once

#include <array>

using TangentVector = std::array<float, 3>;

// The part of v perpendicular to n, normalised. Always a finite unit vector:
// when v is (nearly) parallel to n any direction perpendicular to n serves,
// and a zero or non-finite n leaves v as it is (normalised).
TangentVector OrthogonalizeToNormal(const TangentVector& n, const TangentVector& v);
