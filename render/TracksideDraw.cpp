#include "render/TracksideDraw.h"

#include <cstring>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/ObjectModels.h"
#include "core/UiTextures.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/Shaders.h"
#include "render/View.h"

namespace {

constexpr int32_t k_ObjectNormalMapTexture = 14;
constexpr int32_t k_ObjectColourTexture = 21;
constexpr float k_ObjectAmbient = 0.45f;
constexpr float k_ObjectDiffuse = 0.55f;
constexpr float k_ObjectSpecular = 0.35f;

TracksideSelection g_Selection;
DrawnBodyList g_Drawn;

void DrawBody(const DrawnBody& drawn) {
  // The model matrix is the body's own, so the light and eye come from it
  // without reading the modelview back.
  std::memcpy(g_ModelViewInverse, drawn.matrix.m, sizeof(drawn.matrix.m));
  ComputeObjectSpaceLightAndEye();
  glPushMatrix();
  glMultMatrixf(drawn.matrix.m);
  SetShaderUniforms(ShaderProgramId::Light);
  glUniform1fARB(g_LightProgram.matAmbient, k_ObjectAmbient);
  glUniform1fARB(g_LightProgram.matDiffuse, k_ObjectDiffuse);
  glUniform1fARB(g_LightProgram.matSpecular, k_ObjectSpecular);
  drawn.model->DrawWithTangents();
  glPopMatrix();
}

}  // namespace

void DrawTracksideObjects() {
  const ProbedDrawCall probe("trackside_objects");
  g_Drawn.count = 0;
  if (!probe.drawn) return;
  TracksideScene scene;
  scene.visibleCells = &g_RenderVisibleCells;
  scene.cells = g_WorldCells;
  scene.cellCount = g_WorldCells ? g_WorldCellCount : 0;
  scene.objects = g_TracksideObjects;
  scene.objectCount = g_TracksideObjectCount;
  scene.poses = &g_RenderObjectPoses;
  scene.partModels = g_ObjectPartModels;
  g_Selection.Select(scene, g_Drawn);
  if (g_Drawn.count == 0) return;

  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_UiTextures[k_ObjectNormalMapTexture].GlName());
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_UiTextures[k_ObjectColourTexture].GlName());
  for (int32_t n = 0; n < g_Drawn.count; ++n) DrawBody(g_Drawn.entries[n]);
  glActiveTexture(GL_TEXTURE2);
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

const DrawnBodyList& TracksideBodiesDrawn() { return g_Drawn; }
