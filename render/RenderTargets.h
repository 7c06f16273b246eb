// Every framebuffer object, renderbuffer and render texture the race frame,
// the garage frame, the paint compositor and the heads-up display draw into or
// read from. They are made once by InitRenderer at the sizes of the start-up
// settings and live until the window goes away.
//
// Main thread only, main context current. The names are written by
// CreateRenderTargets and DeleteRenderTargets alone; the passes read them. A
// name of 0 means the object was never made (a driver without the feature, or
// an initialisation that stopped early).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/CarModels.h"
#include "core/Gl.h"

// Sizes set by the start-up before InitRenderer: the glow and minimap render
// textures, and the edge of the shadow map (16 means shadows off; InitRenderer
// cuts it to what the driver allows). Main thread.
extern int32_t g_GlowTexWidth, g_GlowTexHeight;
extern int32_t g_MinimapTexWidth, g_MinimapTexHeight;
extern int32_t g_ShadowMapSize;
inline constexpr int32_t k_ShadowsOffSize = 16;
// True when the shadow map is drawn and its cells are culled.
inline bool ShadowsOn() { return g_ShadowMapSize > k_ShadowsOffSize; }

constexpr int k_CubeFaceSize = 128;
constexpr int k_RandomVectorTexSize = 64;
constexpr int k_CarBodyPaintWidth = 1536, k_CarBodyPaintHeight = 1024;
constexpr int k_CarHoodPaintWidth = 512, k_CarHoodPaintHeight = 512;
constexpr int k_CarKitPaintWidth = 1024, k_CarKitPaintHeight = 512;

extern GLuint g_SceneFbo;   // every render-to-texture pass
extern GLuint g_MsaaFbo;    // scene passes with anti-aliasing, resolved into g_SceneFbo
extern GLuint g_ShadowFbo;  // shadow passes
extern GLuint g_SceneDepthRb;
extern GLuint g_CubeDepthRb;
extern GLuint g_MsaaColorRb;  // only when g_AntiAliasSamples > 0
extern GLuint g_MsaaDepthRb;  // only when g_AntiAliasSamples > 0

// Rectangle textures of screen size (texel coordinates 0..W, 0..H).
extern GLuint g_OpaqueSceneTex;
extern GLuint g_AlphaSceneTex;
extern GLuint g_FinalSceneTex;
extern GLuint g_MotionBlurTex;
// Float rectangle textures of glow size (g_GlowTexWidth x g_GlowTexHeight).
extern GLuint g_GlowTex;
extern GLuint g_GlowTex2;

extern GLuint g_MinimapTexture;     // 2D, g_MinimapTexWidth x g_MinimapTexHeight
extern GLuint g_ScreenSnapshotTex;  // 2D, screen size
extern GLuint g_CarBodyPaintTex[k_CarSlotCount];
extern GLuint g_CarHoodPaintTex[k_CarSlotCount];
extern GLuint g_CarKitPaintTex[k_CarSlotCount];
// Depth with comparison, g_ShadowMapSize square; holds depth 1.0 (nothing in
// shadow) until the first shadow pass draws into it.
extern GLuint g_ShadowDepthTex;
extern GLuint g_ReflectionCubeMap;  // six faces of k_CubeFaceSize square
extern GLuint g_RandomVectorTex;    // k_RandomVectorTexSize square
extern GLuint g_SunQuery;           // occlusion query of the sun's visibility
// Whether g_SunQuery has been sent since it was made, so it holds a result
// to read (main thread; the sun glare sets it).
extern bool g_SunQuerySent;

// Face n (0..5) of the reflection cube map: +X, -X, +Y, -Y, +Z, -Z.
extern const std::array<GLenum, 6> g_CubeFaceTargets;

// The sizes the render targets are made at (the start-up settings, already
// brought within what the driver allows).
struct RenderTargetSizes {
  int screenWidth;
  int screenHeight;
  int antiAliasSamples;
  int shadowMapSize;
  int glowWidth;
  int glowHeight;
  int minimapWidth;
  int minimapHeight;
};
// The steps of InitRenderer that make the targets; all need the framebuffer
// object extension. The multisample pair is made only when antiAliasSamples
// > 0, the occlusion query only when the driver has it; without float textures
// the glow textures hold bytes.
// An empty texture (format GL_RGBA, texels of `type`) with linear filtering
// and edge clamping, as every render texture but the shadow map and the cube
// map is made; it stays bound to `target`.
GLuint MakeEmptyTexture(GLenum target, GLint internalFormat, int width, int height, GLenum type);
// The bound rectangle texture's filter, for magnification and minification alike.
void SetRectangleTextureFilter(GLint filter);
void CreateFramebufferObjects(const RenderTargetSizes& sizes, bool hasOcclusionQuery);
void CreateRectangleTextures(const RenderTargetSizes& sizes, bool hasFloatTextures);
void Create2DRenderTextures(const RenderTargetSizes& sizes);  // minimap, snapshot, paint
void CreateShadowDepthTexture(int shadowMapSize);             // needs g_ShadowFbo
void CreateReflectionCubeMap();

// The bytes of a size x size random-vector texture, three per texel in row
// order: unit vectors (x, y, 0) with x and y drawn from 0..999 by GameRand,
// each stored as (v x 0.5 + 0.5) x 255, so the first two bytes lie in 127..255
// and the third is 0.
std::array<uint8_t, 3> RandomVectorTexel(int x, int y);
std::vector<uint8_t> RandomVectorBytes(int32_t size);
// Makes the texture from RandomVectorBytes and leaves it bound to GL_TEXTURE_2D.
void CreateRandomVectorTexture(GLuint* texture, int32_t size);

// Deletes every object above that exists and clears its name; the window
// teardown calls it once the renderer has run. Safe to call more than once.
void DeleteRenderTargets();
