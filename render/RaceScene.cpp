/*
 * Draws the race as two screen-size images, opaque and see-through, and joins them with the sky in
 * g_FinalSceneTex. RenderRaceScene fixes the order: the opaque pass fills the depth buffer, the
 * see-through pass keeps that depth, and the final target takes the covering opaque pixels, the
 * sky, then the blend. The stencil test that LayCoveringOpaqueImage leaves on stays in force
 * through the sky until CompositeSceneImages ends it, so these three must follow one another. The
 * steps share GL state such as texture units, matrix stacks and the far plane, and rely on it
 * being put back.
 */
#include "render/RaceScene.h"

#include <cstring>
#include <limits>

#include "core/DrawStats.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "render/CarDrawing.h"
#include "render/Quadtree.h"
#include "render/RaceCulling.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/SkidMarks.h"
#include "render/SkyDome.h"
#include "render/SunGlare.h"
#include "render/View.h"
#include "render/WorldBuffers.h"
#include "simulation/ChaseCamera.h"

namespace {

// Any finite squared distance is below infinity, so such a layer keeps all the listed cells.
constexpr float k_NoLimit = std::numeric_limits<float>::infinity();
constexpr float k_RoadDistSq = 90000.0f;  // 300 from the eye
constexpr float k_NearDistSq = 62500.0f;  // 250 from the eye

// Clip coordinates -1..1 to texture coordinates 0..1.
constexpr float k_ShadowBias[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

// The composite draws in an 800 x 600 frame whatever the screen size.
constexpr double k_CompositeWidth = 800.0, k_CompositeHeight = 600.0;

// The stencil bit of the pixels the opaque image covers.
constexpr GLint k_CoveredMark = 1;

void DrawWorldLayers(int32_t first, int32_t end) {
  for (int32_t i = first; i < end; ++i) {
    const WorldLayer& layer = k_WorldLayers[i];
    // A car part's light and eye may still be set from an earlier pass.
    UseWorldSpaceLight();
    if (!layer.cullFaces) glDisable(GL_CULL_FACE);
    DrawWorldLayer(layer, g_RenderVisibleCells, WorldLayerMode::Lit);
    // Done for every layer, so a two-sided one does not pass its setting on to the next.
    glEnable(GL_CULL_FACE);
  }
}

void CompositeQuad(GLuint texture, float width, float height) {
  // Rectangle textures are addressed in texels, so the far corner reads (width, height), such as
  // (1280, 720), and not (1, 1), while the vertices span the fixed 800 x 600 frame.
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(width, 0);
  glVertex2f(static_cast<float>(k_CompositeWidth), 0);
  glTexCoord2f(width, height);
  glVertex2f(static_cast<float>(k_CompositeWidth), static_cast<float>(k_CompositeHeight));
  glTexCoord2f(0, height);
  glVertex2f(0, static_cast<float>(k_CompositeHeight));
  glEnd();
}

// The 800 x 600 frame of the composite: rectangle texturing, no depth.
void BeginCompositeFrame() {
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  // Pushes onto the current stack, which must be the modelview; EndCompositeFrame pops both
  // matrices in reverse order.
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, k_CompositeWidth, 0.0, k_CompositeHeight, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  glColor4f(1, 1, 1, 1);
}

void EndCompositeFrame() {
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

void DrawSky(int32_t width, int32_t height) {
  // The dome needs its own far plane, and a changed g_FarPlane takes effect once the projection is
  // set again. The second pair of calls below returns to the race's view for the effects drawn
  // after the sky.
  g_FarPlane = g_SkyFarPlane;
  SetViewportAndProjection(width, height);
  UpdateChaseCamera(0, true);
  // The sky leaves the scene's depth as it is, for the car effects and sun glare that follow.
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  DrawSkyDome(1.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  g_FarPlane = g_RaceFarPlane;
  SetViewportAndProjection(width, height);
  UpdateChaseCamera(0, true);
}

}  // namespace

// The row order is the drawing order: the first k_OpaqueWorldLayers rows go into the opaque image,
// the others into the see-through one. The two fade values reach the shader per layer, while the
// squared limit drops whole cells by their centre: in the last two rows a cell centred 260 away
// (67600) is left out.
const WorldLayer k_WorldLayers[k_WorldModelCount] = {
    {0, 0, ShaderProgramId::Map, 400.0f, 420.0f, k_RoadDistSq, true},
    {1, 1, ShaderProgramId::Map, 400.0f, 420.0f, k_NoLimit, true},
    {2, 2, ShaderProgramId::Trees, 400.0f, 420.0f, k_NoLimit, false},
    {3, 1, ShaderProgramId::Map, 150.0f, 200.0f, k_NearDistSq, true},
    {4, 2, ShaderProgramId::Trees, 150.0f, 200.0f, k_NearDistSq, false},
};
static_assert(sizeof(k_WorldLayers) / sizeof(k_WorldLayers[0]) == k_WorldModelCount);

void AttachSceneTexture(GLuint texture) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  ++g_DrawStats.targetSwitches;
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
  // Attached anew each time, because the post passes detach the depth buffer from this same
  // framebuffer.
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, g_SceneDepthRb);
}

void AttachSceneStencil(GLuint renderbuffer) {
  // Passing 0 detaches. RenderRaceScene passes g_SceneDepthRb, already the depth attachment, so
  // that one buffer has to hold both depth and stencil.
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, renderbuffer);
}

void BindScenePassTarget(bool antiAlias, GLuint texture) {
  if (!antiAlias) {
    AttachSceneTexture(texture);
    return;
  }
  // The texture is not touched here: with anti-aliasing the pass draws into the multisample
  // buffers, and ResolveScenePass brings the result into the texture.
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_MsaaFbo);
  ++g_DrawStats.targetSwitches;
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, g_MsaaColorRb);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, g_MsaaDepthRb);
}

void ResolveScenePass(GLuint texture, int32_t width, int32_t height) {
  AttachSceneTexture(texture);
  glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, g_MsaaFbo);
  glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, g_SceneFbo);
  // Depth is resolved along with colour, since the final target tests against g_SceneDepthRb. A
  // blit that includes depth must use GL_NEAREST, and a multisample resolve needs equal sizes on
  // both sides.
  glBlitFramebufferEXT(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                       GL_NEAREST);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  g_DrawStats.targetSwitches += 2;
}

void CompositeSceneImages(float width, float height, bool withOpaque) {
  BeginCompositeFrame();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // After LayCoveringOpaqueImage the stencil lets this reach just the unmarked pixels: an edge of
  // alpha 0.25 becomes a quarter image and three quarters sky.
  if (withOpaque) CompositeQuad(g_OpaqueSceneTex, width, height);
  // The see-through image also lies over covered pixels, so the stencil test must end before it is
  // drawn.
  glDisable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  // Most of the see-through image is empty: a pixel of alpha 0 would leave
  // the target as it is, so it is dropped before the blend.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  CompositeQuad(g_AlphaSceneTex, width, height);
  glAlphaFunc(GL_ALWAYS, 0.0f);
  glDisable(GL_ALPHA_TEST);
  glBlendFunc(GL_ONE, GL_ZERO);
  glDisable(GL_BLEND);
  EndCompositeFrame();
}

void LayCoveringOpaqueImage(float width, float height) {
  BeginCompositeFrame();
  glEnable(GL_ALPHA_TEST);
  // Only a full alpha hides the sky: 255 of 255 reads as exactly 1.
  glAlphaFunc(GL_EQUAL, 1.0f);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, k_CoveredMark, k_CoveredMark);
  // A pixel that fails the alpha test is discarded before the stencil stage and keeps mark 0; with
  // depth testing off, the others all take mark 1.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  CompositeQuad(g_OpaqueSceneTex, width, height);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // From here on drawing passes where no mark is set. The test is still enabled on return, for the
  // sky and the opaque blend.
  glStencilFunc(GL_NOTEQUAL, k_CoveredMark, k_CoveredMark);
  glAlphaFunc(GL_ALWAYS, 0.0f);
  glDisable(GL_ALPHA_TEST);
  EndCompositeFrame();
}

// The limit itself is outside: at exactly 300 from the eye, 90000 < 90000 fails.
bool CellInLayer(float distSq, const WorldLayer& layer) { return distSq < layer.distSqLimit; }

uint32_t LayerGroupTexture(const MeshData* textureModel, int32_t material) {
  // A missing model or a material number out of range gives 0, GL's name for no texture.
  if (!textureModel || material < 0 || material >= textureModel->numMaterials) return 0;
  return textureModel->materials[material].texture;
}

void BindShadowLookup(int32_t shadowUnit, int32_t randomUnit) {
  glActiveTexture(GL_TEXTURE0 + randomUnit);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_RandomVectorTex);
  glActiveTexture(GL_TEXTURE0 + shadowUnit);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_CUBE_MAP_ARB);
  glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
  glMatrixMode(GL_TEXTURE);
  // Each call multiplies on the right, so a point passes the matrices from last to first: from eye
  // space to the world, into the light's view, through its projection, then from -1..1 to 0..1,
  // where a clip x of -0.5 becomes 0.25. They land on the shadow unit, which must still be the
  // active one.
  glLoadMatrixf(k_ShadowBias);
  glMultMatrixf(g_RenderLightProj);
  glMultMatrixf(g_RenderLightView);
  glMultMatrixf(g_InverseViewMatrix);
  glMatrixMode(GL_MODELVIEW);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

void ResetTextureUnits() {
  glUseProgramObjectARB(0);
  glEnable(GL_CULL_FACE);
  for (int32_t unit = 4; unit >= 1; --unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_CUBE_MAP_ARB);
    glMatrixMode(GL_TEXTURE);
    // Clears the shadow matrix that BindShadowLookup loaded, which would otherwise bend later
    // texture coordinates on that unit.
    glLoadIdentity();
  }
  glMatrixMode(GL_MODELVIEW);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

void UseWorldSpaceLight() { UseModelSpaceLight(Matrix4()); }

void UseModelSpaceLight(const Matrix4& model) {
  std::memcpy(g_ModelViewInverse, model.m, sizeof(model.m));
  ComputeObjectSpaceLightAndEye();
}

void DrawWorldLayer(const WorldLayer& layer, const CellList& cells, WorldLayerMode mode) {
  const bool lit = mode == WorldLayerMode::Lit;
  const ShaderProgram* program = ShaderProgramRecord(layer.program);
  if (lit && program) {
    glUseProgramObjectARB(program->program);
    // Uniforms go to the program in use, so it has to be bound first. Without a program record the
    // uniforms are skipped but the cells are still drawn.
    SetShaderUniforms(layer.program);
    glUniform1fARB(program->t0, layer.fadeStart);
    glUniform1fARB(program->t1, layer.fadeEnd);
  }
  if (g_QuadTreeRoot) DrawWorldCells(layer, cells, mode != WorldLayerMode::PositionsOnly);
  if (lit) glUseProgramObjectARB(0);
}

void RenderRaceScene() {
  const Resolution& screen = g_ScreenMode;
  const bool antiAlias = g_AntiAliasSamples > 0 && g_MsaaFbo != 0;

  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  BindScenePassTarget(antiAlias, g_OpaqueSceneTex);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The cars first: the world hidden behind them then fails the depth test
  // before it is shaded.
  DrawOpaqueCarModels();
  MarkFrameStep("opaque_cars");
  BindShadowLookup(1, 2);
  DrawWorldLayers(0, k_OpaqueWorldLayers);
  ResetTextureUnits();
  MarkFrameStep("opaque_world");
  DrawOpaqueTracksideObjects();
  MarkFrameStep("opaque_objects");
  // The opaque image's alpha later decides where the sky is hidden. Blob shadows and skid marks
  // may darken the colour, but if they changed the alpha, the sky would show through the road
  // beneath them.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  if (BlobShadowsDrawn(g_ShadowMapSize)) DrawBlobShadows();
  DrawSkidMarks();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (antiAlias) ResolveScenePass(g_OpaqueSceneTex, screen.width, screen.height);
  MarkFrameStep("shadows_skids_resolve");

  BindScenePassTarget(antiAlias, g_AlphaSceneTex);
  // Depth is kept from the opaque pass, so glass and trees behind solid things stay hidden.
  glClear(GL_COLOR_BUFFER_BIT);
  // Needed again, as ResetTextureUnits took the lookup down after the opaque layers.
  BindShadowLookup(1, 2);
  DrawWorldLayers(k_OpaqueWorldLayers, k_WorldModelCount);
  ResetTextureUnits();
  MarkFrameStep("alpha_world");
  DrawRaceCars(k_CarPassGlass);
  if (antiAlias) ResolveScenePass(g_AlphaSceneTex, screen.width, screen.height);
  MarkFrameStep("glass_resolve");

  AttachSceneTexture(g_FinalSceneTex);
  AttachSceneStencil(g_SceneDepthRb);
  // Stencil marks start at 0 for LayCoveringOpaqueImage; the scene's depth is left in place for
  // the effects.
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
  // Where the opaque image covers the sky it is laid first, and the sky and
  // the blend are shaded only where they can show.
  LayCoveringOpaqueImage(width, height);
  DrawSky(screen.width, screen.height);
  MarkFrameStep("sky");
  CompositeSceneImages(width, height, true);
  // The stencil attachment goes once the composite is done, so later users of this framebuffer do
  // not inherit it.
  AttachSceneStencil(0);
  MarkFrameStep("composite");
  DrawRaceCars(k_CarPassEffects);
  DrawSunGlare();
  MarkFrameStep("sun_glare");
}
