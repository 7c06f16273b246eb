/*
 * Draws what casts shadows into the depth texture, for a race frame or for the garage. Both entry
 * points first check that the map exists, then draw between BeginShadowPass, which switches to the
 * light's view with colour writes off, and EndShadowPass, which takes the SavedState and puts the
 * scene's state back. Solid world and garage geometry goes first with positions alone; cut-outs
 * follow with textures and an alpha test; objects and cars come last with culling on again.
 */
#include "render/ShadowMap.h"

#include <limits>

#include "core/CarConfig.h"
#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/ObjectModels.h"
#include "core/Settings.h"
#include "core/WorldModels.h"
#include "render/CarDrawing.h"
#include "render/CarPlacement.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RaceScene.h"
#include "render/RenderTargets.h"
#include "render/SkyDome.h"
#include "render/TracksideDraw.h"
#include "render/View.h"
#include "simulation/ObjectPoses.h"

namespace {

constexpr float k_NoLimit = std::numeric_limits<float>::infinity();
constexpr int32_t k_SmallMapSize = 1024;
// Pushes the stored depth away from the light by four times the polygon's depth slope plus one
// smallest depth step, so that a lit surface does not shadow itself.
constexpr float k_OffsetFactor = 4.0f, k_OffsetUnits = 1.0f;
// The cut-outs' texels below half alpha are holes; the scene's programs
// discard the same texels.
constexpr float k_CutOutAlpha = 0.5f;
constexpr int32_t k_GarageHall = 0, k_GarageSpecial = 1, k_GarageGlass = 3;

// The sun's cells are culled for the sun, so no distance from the camera
// limits them. Opaque: main_road, main_map, add_map; cut-outs:
// main_transparency, add_transparency with its materials.
constexpr WorldLayer k_ShadowOpaqueLayers[] = {
    {0, 0, ShaderProgramId::Map, 400.0f, 420.0f, k_NoLimit, false},
    {1, 1, ShaderProgramId::Map, 400.0f, 420.0f, k_NoLimit, false},
    {3, 1, ShaderProgramId::Map, 400.0f, 420.0f, k_NoLimit, false},
};
constexpr WorldLayer k_ShadowCutOutLayers[] = {
    {2, 2, ShaderProgramId::Trees, 400.0f, 420.0f, k_NoLimit, false},
    {4, 2, ShaderProgramId::Trees, 400.0f, 420.0f, k_NoLimit, false},
};

// The race pass's own choice of trackside bodies, apart from the scene's.
TracksideSelection g_ShadowSelection;
DrawnBodyList g_ShadowBodies;

// What the set-up changes beyond the restore's fixed values.
struct SavedState {
  GLint unit1Texture = 0;
};

SavedState BeginShadowPass() {
  SavedState saved;
  // Unit 1 holds the shadow map for the scene; nothing may sample it while
  // it is the depth target.
  glActiveTexture(GL_TEXTURE1);
  // Must run with unit 1 active and before the unbinding, or EndShadowPass would rebind the wrong
  // texture.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved.unit1Texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);

  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_ShadowFbo);
  ++g_DrawStats.targetSwitches;
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D, g_ShadowDepthTex, 0);
  // With no colour buffer named for drawing or reading, a framebuffer that has only a depth
  // attachment counts as complete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so depth writes must be on before it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, g_ShadowMapSize, g_ShadowMapSize);
  glMatrixMode(GL_PROJECTION);
  // Popped in EndShadowPass; the modelview is not saved, which is why it ends as the identity.
  glPushMatrix();
  glLoadMatrixf(g_RenderLightProj);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(g_RenderLightView);
  glShadeModel(GL_FLAT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glPolygonOffset(k_OffsetFactor, k_OffsetUnits);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Faces turned away from the light cast too, for the world and the garage models; both passes
  // turn culling on again before the objects or the car.
  glDisable(GL_CULL_FACE);
  glColor4f(1, 1, 1, 1);
  return saved;
}

void EndShadowPass(const SavedState& saved) {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  g_FarPlane = g_SkyFarPlane;
  // Whatever projection this loads is thrown away by the pop below, which brings back the one from
  // entry; the viewport stays.
  SetViewportAndProjection(g_ScreenMode.width, g_ScreenMode.height);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  ++g_DrawStats.targetSwitches;
  glActiveTexture(GL_TEXTURE1);
  // Rebound only once the window framebuffer is current, since the saved texture may be the depth
  // target itself.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(saved.unit1Texture));
  glActiveTexture(GL_TEXTURE0);
}

// The fixed-function alpha test keeps the cut-outs' holes open: the same
// depth the Trees program would leave, without its lighting and shadow
// lookups per texel.
void BeginCutOuts() {
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glAlphaFunc(GL_GEQUAL, k_CutOutAlpha);
  glEnable(GL_ALPHA_TEST);
}

void EndCutOuts() { glDisable(GL_ALPHA_TEST); }

void DrawWorldCasters() {
  for (const WorldLayer& layer : k_ShadowOpaqueLayers)
    DrawWorldLayer(layer, g_RenderShadowCells, WorldLayerMode::PositionsOnly);
  MarkFrameStep("shadow_world");
  BeginCutOuts();
  for (const WorldLayer& layer : k_ShadowCutOutLayers)
    DrawWorldLayer(layer, g_RenderShadowCells, WorldLayerMode::Textured);
  EndCutOuts();
  MarkFrameStep("shadow_cutouts");
}

void DrawObjectCasters() {
  g_ShadowSelection.Select(ShadowCasterScene(), g_ShadowBodies);
  for (int32_t n = 0; n < g_ShadowBodies.count; ++n) {
    const DrawnBody& drawn = g_ShadowBodies.entries[n];
    glPushMatrix();
    glMultMatrixf(drawn.matrix.m);
    drawn.model->DrawPositions();
    glPopMatrix();
  }
}

}  // namespace

TracksideScene ShadowCasterScene() { return RaceTracksideScene(&g_RenderShadowCells, k_ShadowObjectDistSq); }

ShadowCasters RaceShadowCasters(int32_t shadowMapSize) {
  ShadowCasters casters;
  if (shadowMapSize <= k_ShadowsOffSize) return casters;
  casters.world = casters.objects = true;
  // Strictly greater: 1024 gives the world and the objects but no cars, 4096 gives all three.
  casters.cars = shadowMapSize > k_SmallMapSize;
  return casters;
}

void RenderShadowMap() {
  const ShadowCasters casters = RaceShadowCasters(g_ShadowMapSize);
  // Framebuffer 0 is the window, so going on without g_ShadowFbo would clear the window's depth.
  if (!casters.world || g_ShadowFbo == 0 || g_ShadowDepthTex == 0) return;
  const SavedState saved = BeginShadowPass();
  DrawWorldCasters();
  glEnable(GL_CULL_FACE);
  if (casters.objects) DrawObjectCasters();
  MarkFrameStep("shadow_objects");
  if (casters.cars) DrawCarsDepthOnly();
  MarkFrameStep("shadow_cars");
  EndShadowPass(saved);
}

void RenderGarageShadowMap() {
  if (g_ShadowMapSize <= k_ShadowsOffSize || g_ShadowFbo == 0 || g_ShadowDepthTex == 0) return;
  const SavedState saved = BeginShadowPass();
  for (int32_t m : {k_GarageHall, k_GarageSpecial})
    if (g_GarageModels[m]) g_GarageModels[m]->DrawPositions();
  BeginCutOuts();
  if (g_GarageModels[k_GarageGlass]) g_GarageModels[k_GarageGlass]->DrawTextured();
  EndCutOuts();
  glEnable(GL_CULL_FACE);
  // The car casts at any size above k_ShadowsOffSize, as RaceShadowCasters is not asked here; when
  // PlaceCar returns false the garage casts without it.
  PlacedCar placed;
  if (PlaceCar(GarageCarPose(g_LoadedCarConfig[0].carModel), CarPlacementMode::DepthOnly, placed))
    DrawPlacedCarPositions(placed, 0, true);
  EndShadowPass(saved);
}
