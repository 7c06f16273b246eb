/*
 * Fills the table by type and part; a part without a file, or whose load fails, still gets a model
 * object, so counted entries are non-null.
 */
#include "core/ObjectModels.h"

#include "core/Ms3dModel.h"

MeshModel* g_ObjectPartModels[k_ObjectTypeCount][k_MaxObjectParts] = {};

void LoadObjectModels() {
  for (int type = 0; type < k_ObjectTypeCount; ++type) {
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      auto* model = new Ms3dModel;
      const std::string file = ObjectPartFile(type, part);
      if (!file.empty()) model->LoadFromFile(file.c_str());
      model->ComputeTangents();
      g_ObjectPartModels[type][part] = model;
    }
  }
}
