// The three passes of the race scene: the opaque world, cars and shadows into
// g_OpaqueSceneTex; the see-through world and car glass into g_AlphaSceneTex
// over the opaque depth; then the sky with both images laid over it and the
// effects on top, into g_FinalSceneTex.
//
// Main thread only, main context current. The drawing reads render copies,
// the cells' distSq (which the worker's next tick rewrites: read whole,
// relaxed) and the Relaxed car fields.
#pragma once

#include <cstdint>

#include "core/Gl.h"
#include "core/VecMath.h"
#include "core/WorldModels.h"
#include "render/Shaders.h"

struct MeshData;

// One world layer: which model's cell lists are drawn, with the textures of
// which model, by which program with which distance fade, in which cells.
struct WorldLayer {
  int32_t model;
  int32_t textureModel;
  ShaderProgramId program;
  float fadeStart;    // "T0"
  float fadeEnd;      // "T1"
  float distSqLimit;  // a cell is drawn while its distSq lies below this
  bool cullFaces;
};
// In drawing order: main_road, main_map, main_transparency (opaque pass),
// add_map, add_transparency (alpha pass).
extern const WorldLayer k_WorldLayers[k_WorldModelCount];
inline constexpr int32_t k_OpaqueWorldLayers = 3;

// Pure: whether a cell `distSq` from the eye is drawn in a layer.
bool CellInLayer(float distSq, const WorldLayer& layer);
// Pure: the texture a group with material `material` binds from the layer's
// texture model: 0 (keep what is bound) for a missing model, a material
// outside its range (the near layers take the index from their own file) or a
// material without a texture.
uint32_t LayerGroupTexture(const MeshData* textureModel, int32_t material);

// What a world-layer draw sends: everything a lit program reads with the
// layer's program bound (Lit) or with the caller's program or none
// (Textured), or positions alone for a depth pass.
enum class WorldLayerMode { Lit, Textured, PositionsOnly };

// The cells of `cells` within the layer's limit, each group of the layer's
// model in order. Lit: binds the layer's program and fade and the group
// textures, and unbinds the program after; the caller has bound the shadow
// lookup and set the object-space light and eye. Textured: the group textures
// and every attribute, under whatever the caller bound. Nothing without a
// world tree.
struct CellList;
void DrawWorldLayer(const WorldLayer& layer, const CellList& cells, WorldLayerMode mode);

// Draws the scene of the race frame; expects the race projection and view,
// the inverse view and the render copies of the frame. Leaves g_SceneFbo
// bound with g_FinalSceneTex attached, the race projection and the race view.
void RenderRaceScene();

// The scene targets the race and the garage draw into (g_SceneFbo with
// g_SceneDepthRb, or the multisample pair), main context.
// g_SceneFbo with `texture` as its colour and the scene depth.
void AttachSceneTexture(GLuint texture);
// The stencil bits of `renderbuffer` (g_SceneDepthRb, or 0 for none) on the
// bound g_SceneFbo; only the composite of the race frame draws with them.
void AttachSceneStencil(GLuint renderbuffer);
// A pass's drawing target: the multisample pair, or `texture` directly.
void BindScenePassTarget(bool antiAlias, GLuint texture);
// Resolves the multisample pass into `texture` and the scene depth, and
// leaves g_SceneFbo bound.
void ResolveScenePass(GLuint texture, int32_t width, int32_t height);
// g_OpaqueSceneTex (with `withOpaque`) and then g_AlphaSceneTex over the
// bound target by their alpha, in the 800 x 600 frame. The opaque image goes
// through the stencil test as it is set (LayCoveringOpaqueImage limits it);
// the see-through image is drawn everywhere, and the stencil test is left off.
void CompositeSceneImages(float width, float height, bool withOpaque);
// Copies g_OpaqueSceneTex unblended into the bound target where its alpha is
// 1, which is what the blend of CompositeSceneImages gives there, and marks
// those pixels in the stencil (cleared to 0 before). Leaves the stencil test
// on, passing only the unmarked pixels: what is drawn next (the sky, the
// opaque blend) is shaded only where it can show.
void LayCoveringOpaqueImage(float width, float height);

// Binds the shadow map with its texture matrix (bias x light projection x
// light view x inverse camera view) on `shadowUnit` and the random vectors on
// `randomUnit`, and leaves unit 0 active with GL_TEXTURE_2D on.
void BindShadowLookup(int32_t shadowUnit, int32_t randomUnit);
// Undoes the scene passes' unit bindings: no program, face culling on, units
// 1..4 off with unit 1's and unit 3's texture matrices identity, unit 0
// active with GL_TEXTURE_2D on.
void ResetTextureUnits();
// The world's light and eye: world space taken as object space.
void UseWorldSpaceLight();
// The light step of a lit draw: the light and eye in the space the model
// matrix makes.
void UseModelSpaceLight(const Matrix4& model);
