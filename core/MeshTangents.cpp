#include "core/MeshTangents.h"

#include <cmath>

#include "core/MeshModel.h"

namespace {

constexpr float k_TinySquared = 1e-24f;

TangentVector Sub(const TangentVector& a, const TangentVector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float Dot(const TangentVector& a, const TangentVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
TangentVector Cross(const TangentVector& a, const TangentVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
TangentVector Scale(const TangentVector& a, float k) { return {a[0] * k, a[1] * k, a[2] * k}; }

// Normalises v into out; false for a zero, denormal-tiny or non-finite v.
bool Normalize(const TangentVector& v, TangentVector& out) {
  const float lengthSq = Dot(v, v);
  if (!std::isfinite(lengthSq) || lengthSq < k_TinySquared) return false;
  out = Scale(v, 1.0f / std::sqrt(lengthSq));
  return true;
}

// A unit vector perpendicular to the unit vector n: crossed with the axis n
// leans on least.
TangentVector AnyPerpendicular(const TangentVector& n) {
  const float ax = std::fabs(n[0]), ay = std::fabs(n[1]), az = std::fabs(n[2]);
  const TangentVector axis = ax <= ay && ax <= az ? TangentVector{1, 0, 0}
                             : ay <= az           ? TangentVector{0, 1, 0}
                                                  : TangentVector{0, 0, 1};
  TangentVector out;
  Normalize(Cross(n, axis), out);
  return out;
}

TangentVector ToVector(const float* p) { return {p[0], p[1], p[2]}; }
void Store(const TangentVector& v, float* to) {
  to[0] = v[0];
  to[1] = v[1];
  to[2] = v[2];
}

// The directions in which s and t grow over the triangle. Where the texture
// mapping is degenerate the frame is any pair perpendicular to the face (or
// the x and z axes for a triangle without area), so it is never NaN.
void TriangleFrame(const MeshData& model, const MeshTriangle& tri, TangentVector& tangent, TangentVector& binormal) {
  const TangentVector p0 = ToVector(model.vertices[tri.vertexIndices[0]].position);
  const TangentVector e1 = Sub(ToVector(model.vertices[tri.vertexIndices[1]].position), p0);
  const TangentVector e2 = Sub(ToVector(model.vertices[tri.vertexIndices[2]].position), p0);
  const float ds1 = tri.s[1] - tri.s[0], dt1 = tri.t[1] - tri.t[0];
  const float ds2 = tri.s[2] - tri.s[0], dt2 = tri.t[2] - tri.t[0];
  // Per axis c the plane through (e.c, ds, dt) has the normal n = e1 x e2 and
  // tangent.c = -n.y / n.x, binormal.c = -n.z / n.x. n.x is the same for all
  // three axes, so only its sign matters once the vectors are normalised.
  const float determinant = ds1 * dt2 - dt1 * ds2;
  const float sign = determinant > 0.0f ? -1.0f : 1.0f;
  TangentVector t, b;
  for (int c = 0; c < 3; ++c) {
    t[c] = sign * (dt1 * e2[c] - e1[c] * dt2);
    b[c] = sign * (e1[c] * ds2 - ds1 * e2[c]);
  }
  if (determinant != 0.0f && Normalize(t, tangent) && Normalize(b, binormal)) return;

  TangentVector face;
  if (Normalize(Cross(e1, e2), face)) {
    tangent = AnyPerpendicular(face);
    binormal = Cross(face, tangent);
  } else {
    tangent = {1, 0, 0};
    binormal = {0, 0, 1};
  }
}

}  // namespace

TangentVector OrthogonalizeToNormal(const TangentVector& n, const TangentVector& v) {
  TangentVector unitV = {1, 0, 0};
  Normalize(v, unitV);
  TangentVector unitN;
  if (!Normalize(n, unitN)) return unitV;
  TangentVector out;
  if (Normalize(Sub(unitV, Scale(unitN, Dot(unitN, unitV))), out)) return out;
  return AnyPerpendicular(unitN);
}

void MeshModel::ComputeTangents() {
  int64_t corners = 0;
  for (int32_t g = 0; g < numGroups; ++g) corners += int64_t{3} * groups[g].numTriangles;
  cornerTangents.reset();
  cornerBinormals.reset();
  numCorners = 0;
  if (corners > INT32_MAX) return;  // beyond any file the reader accepts; the model keeps no frame
  cornerTangents = std::make_unique<TangentVector[]>(corners);
  cornerBinormals = std::make_unique<TangentVector[]>(corners);
  numCorners = static_cast<int32_t>(corners);

  int32_t k = 0;
  for (int32_t g = 0; g < numGroups; ++g) {
    const MeshGroup& group = groups[g];
    for (int32_t i = 0; i < group.numTriangles; ++i) {
      MeshTriangle& tri = triangles[group.triangleIndices[i]];
      TangentVector tangent, binormal;
      TriangleFrame(*this, tri, tangent, binormal);
      Store(tangent, tri.tangent);
      Store(binormal, tri.binormal);
      // Each corner's frame leans toward its own normal, the tangent and the
      // binormal each on their own, so the two need not stay perpendicular.
      for (int corner = 0; corner < 3; ++corner, ++k) {
        const TangentVector normal = ToVector(tri.vertexNormals[corner]);
        cornerTangents[k] = OrthogonalizeToNormal(normal, tangent);
        cornerBinormals[k] = OrthogonalizeToNormal(normal, binormal);
      }
    }
  }
}
