#include "render/TracksideDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/ObjectModels.h"
#include "core/UiTextures.h"
#include "render/CarPlacement.h"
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
int32_t g_BodiesInView = 0;

// How far a part model reaches from its origin. The part models are a few
// dozen corners each, so this costs less than keeping it.
float ModelReach(const MeshModel& model) {
  float reachSq = 0.0f;
  for (int32_t v = 0; v < model.numVertices; ++v) {
    const float* p = model.vertices[v].position;
    reachSq = std::max(reachSq, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  }
  return std::sqrt(reachSq);
}

// A body's matrix only turns and moves its model, so the sphere round the
// body's position holds the whole model.
bool BodyInView(const float planes[6][4], const DrawnBody& drawn) {
  const float* m = drawn.matrix.m;
  return SphereInFrustum(planes, {m[12], m[13], m[14]}, ModelReach(*drawn.model));
}

// Every body shares one material: only its light and eye change from body to body.
void LoadObjectMaterial() {
  SetShaderUniforms(ShaderProgramId::Light);
  glUniform1fARB(g_LightProgram.matAmbient, k_ObjectAmbient);
  glUniform1fARB(g_LightProgram.matDiffuse, k_ObjectDiffuse);
  glUniform1fARB(g_LightProgram.matSpecular, k_ObjectSpecular);
}

void DrawBody(const DrawnBody& drawn) {
  // The model matrix is the body's own, so the light and eye come from it
  // without reading the modelview back.
  std::memcpy(g_ModelViewInverse, drawn.matrix.m, sizeof(drawn.matrix.m));
  ComputeObjectSpaceLightAndEye();
  glPushMatrix();
  glMultMatrixf(drawn.matrix.m);
  SetObjectLightAndEye(g_LightProgram);
  drawn.model->DrawWithTangents();
  glPopMatrix();
}

}  // namespace

TracksideScene RaceTracksideScene(const CellList* visibleCells, float restingDistSq) {
  TracksideScene scene;
  scene.visibleCells = visibleCells;
  scene.cells = g_WorldCells;
  scene.cellCount = g_WorldCells ? g_WorldCellCount : 0;
  scene.objects = g_TracksideObjects;
  scene.objectCount = g_TracksideObjectCount;
  scene.poses = &g_RenderObjectPoses;
  scene.partModels = g_ObjectPartModels;
  scene.restingDistSq = restingDistSq;
  return scene;
}

void DrawTracksideObjects() {
  const ProbedDrawCall probe("trackside_objects");
  g_Drawn.count = g_BodiesInView = 0;
  if (!probe.drawn) return;
  g_Selection.Select(RaceTracksideScene(&g_RenderVisibleCells), g_Drawn);
  if (g_Drawn.count == 0) return;

  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_UiTextures[k_ObjectNormalMapTexture].GlName());
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_UiTextures[k_ObjectColourTexture].GlName());
  LoadObjectMaterial();
  float planes[6][4];
  CurrentFrustumPlanes(planes);
  for (int32_t n = 0; n < g_Drawn.count; ++n) {
    if (!BodyInView(planes, g_Drawn.entries[n])) continue;
    DrawBody(g_Drawn.entries[n]);
    ++g_BodiesInView;
  }
  glActiveTexture(GL_TEXTURE2);
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

const DrawnBodyList& TracksideBodiesDrawn() { return g_Drawn; }

int32_t TracksideBodiesInView() { return g_BodiesInView; }
