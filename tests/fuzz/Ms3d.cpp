// Any bytes through the MilkShape decoder, then the tangent frames of
// whatever it accepts: every index stays in range, every material value is
// finite and no frame is NaN.
#include "core/Ms3dModel.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ms3dModel model;
  if (!DecodeMs3d(data, size, model)) return 0;
  for (int32_t i = 0; i < model.numTriangles; ++i)
    for (int32_t v : model.triangles[i].vertexIndices) Require(IndexIn(v, model.numVertices));
  for (int32_t g = 0; g < model.numGroups; ++g) {
    const MeshGroup& group = model.groups[g];
    Require(group.materialIndex < model.numMaterials);
    for (int32_t i = 0; i < group.numTriangles; ++i) Require(IndexIn(group.triangleIndices[i], model.numTriangles));
  }
  for (int32_t m = 0; m < model.numMaterials; ++m) {
    const MeshMaterial& mat = model.materials[m];
    for (const float* colour : {mat.ambient, mat.diffuse, mat.specular, mat.emissive})
      for (int c = 0; c < 4; ++c) Require(std::isfinite(colour[c]));
    Require(std::isfinite(mat.shininess) && std::isfinite(mat.transparency));
  }
  model.ComputeTangents();
  for (int32_t k = 0; k < model.numCorners; ++k)
    for (int c = 0; c < 3; ++c)
      Require(std::isfinite(model.cornerTangents[k][c]) && std::isfinite(model.cornerBinormals[k][c]));
  return 0;
}
