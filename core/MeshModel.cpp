#include "core/MeshModel.h"

#include "core/Gl.h"

MeshModel::~MeshModel() { Clear(); }

void MeshModel::Clear() {
  DeleteMaterialTextures();
  DeleteVertexBuffer();
  static_cast<MeshData&>(*this) = MeshData{};
}

void MeshModel::DeleteMaterialTextures() {
  bool deleted = false;
  for (int32_t i = 0; i < numMaterials; ++i) {
    for (uint32_t* name : {&materials[i].texture, &materials[i].alphaMap}) {
      if (*name == 0) continue;
      glDeleteTextures(1, name);
      *name = 0;
      deleted = true;
    }
  }
  // The loaders delete textures and upload their replacements at once;
  // finishing lets the deletions complete first.
  if (deleted) glFinish();
}
