/*
 * Swaps in a newly loaded model, leaving the caller's pointer null until loading, tangents and
 * vertex buffer are done; a failed load still yields a model.
 */
#include "core/ModelLoad.h"

#include "core/Ms3dModel.h"

void ReplaceMs3dModel(MeshModel*& model, const char* path, const char* textureFolder, bool tangents) {
  delete model;
  model = nullptr;
  Ms3dModel* fresh = new Ms3dModel;
  if (path) fresh->LoadFromFile(path);
  if (textureFolder) fresh->LoadMaterialTextures(textureFolder);
  if (tangents) {
    fresh->ComputeTangents();
    fresh->BuildVertexBuffer();
  }
  model = fresh;
}
