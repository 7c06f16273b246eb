/*
 * Creates and deletes the OpenGL objects the renderer draws into and samples: framebuffers,
 * renderbuffers, textures and the sun's occlusion query. Their handles are globals that start at
 * 0, meaning not created; the creating functions fill them and DeleteRenderTargets sets them back
 * to 0. CreateFramebufferObjects must run before CreateShadowDepthTexture, which clears its map
 * through g_ShadowFbo. The creating functions overwrite a handle without deleting the old object,
 * so call DeleteRenderTargets before creating again, for example for a new screen size. A current
 * context is needed throughout.
 */
#include "render/RenderTargets.h"

#include <cmath>

#include "core/Random.h"

// The creating functions below do not read these sizes; they take theirs as arguments.
int32_t g_GlowTexWidth = 256, g_GlowTexHeight = 192;
int32_t g_MinimapTexWidth = 1024, g_MinimapTexHeight = 1024;
int32_t g_ShadowMapSize = 1024;

// OpenGL never hands out 0 as a new name, so 0 can stand for "not created", both in the delete
// helpers and in tests by users such as the reflection pass.
GLuint g_SceneFbo = 0;
GLuint g_MsaaFbo = 0;
GLuint g_ShadowFbo = 0;
GLuint g_SceneDepthRb = 0;
GLuint g_CubeDepthRb = 0;
GLuint g_MsaaColorRb = 0;
GLuint g_MsaaDepthRb = 0;
GLuint g_OpaqueSceneTex = 0;
GLuint g_AlphaSceneTex = 0;
GLuint g_FinalSceneTex = 0;
GLuint g_MotionBlurTex = 0;
GLuint g_GlowTex = 0;
GLuint g_GlowTex2 = 0;
GLuint g_MinimapTexture = 0;
GLuint g_ScreenSnapshotTex = 0;
GLuint g_CarBodyPaintTex[k_CarSlotCount] = {};
GLuint g_CarHoodPaintTex[k_CarSlotCount] = {};
GLuint g_CarKitPaintTex[k_CarSlotCount] = {};
GLuint g_ShadowDepthTex = 0;
GLuint g_ReflectionCubeMap = 0;
GLuint g_RandomVectorTex = 0;
GLuint g_SunQuery = 0;
bool g_SunQuerySent = false;

// Indexed by face number: 0 is positive X, 1 negative X, and so on. The order must agree with the
// face views and the culled cells, or a face would show the wrong direction.
const std::array<GLenum, 6> g_CubeFaceTargets = {
    GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_X_ARB,
    GL_TEXTURE_CUBE_MAP_POSITIVE_Y_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y_ARB,
    GL_TEXTURE_CUBE_MAP_POSITIVE_Z_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z_ARB};

namespace {

// With 0 samples the plain storage call is used, so the multisample extension is needed only with
// anti-aliasing. Leaves the new renderbuffer bound; CreateFramebufferObjects unbinds the last one.
GLuint MakeRenderbuffer(int width, int height, int samples, GLenum format) {
  GLuint renderbuffer = 0;
  glGenRenderbuffersEXT(1, &renderbuffer);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, renderbuffer);
  if (samples > 0)
    glRenderbufferStorageMultisampleEXT(GL_RENDERBUFFER_EXT, samples, format, width, height);
  else
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, format, width, height);
  return renderbuffer;
}

// Takes the handle by reference and zeroes it, so a second delete does nothing and no stale name
// stays behind that OpenGL might give to another object.
void DeleteTexture(GLuint& texture) {
  if (texture) glDeleteTextures(1, &texture);
  texture = 0;
}

void DeleteRenderbuffer(GLuint& renderbuffer) {
  if (renderbuffer) glDeleteRenderbuffersEXT(1, &renderbuffer);
  renderbuffer = 0;
}

void DeleteFramebuffer(GLuint& framebuffer) {
  if (framebuffer) glDeleteFramebuffersEXT(1, &framebuffer);
  framebuffer = 0;
}

}  // namespace

// Works on whatever rectangle texture is bound, so bind the texture first. Rectangle textures have
// no mipmaps, so only GL_NEAREST and GL_LINEAR are valid.
void SetRectangleTextureFilter(GLint filter) {
  glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, filter);
}

// Leaves the new texture bound to the target. The null pointer reserves storage without filling
// it, so the content is undefined until something is drawn or copied in. The filter must be one
// without mipmaps, since only level 0 exists, and clamping to the edge is allowed for rectangle
// textures, where repeating is not.
GLuint MakeEmptyTexture(GLenum target, GLint internalFormat, int width, int height, GLenum type) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(target, texture);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(target, 0, internalFormat, width, height, 0, GL_RGBA, type, nullptr);
  return texture;
}

// Only the framebuffer names are made here; nothing is attached yet. Renderbuffers get their full
// storage at once.
void CreateFramebufferObjects(const RenderTargetSizes& sizes, bool hasOcclusionQuery) {
  if (hasOcclusionQuery) glGenQueriesARB(1, &g_SunQuery);
  // A new query has no result to wait for, so a flag left from an earlier one must not survive.
  g_SunQuerySent = false;
  glGenFramebuffersEXT(1, &g_MsaaFbo);
  glGenFramebuffersEXT(1, &g_SceneFbo);
  glGenFramebuffersEXT(1, &g_ShadowFbo);
  // The scene depth has stencil bits for the composite's mark of the covered
  // pixels; the multisample depth has the same format, so it resolves into it.
  g_SceneDepthRb = MakeRenderbuffer(sizes.screenWidth, sizes.screenHeight, 0, GL_DEPTH24_STENCIL8_EXT);
  // One depth buffer of a face's size serves all six faces; it has no stencil bits.
  g_CubeDepthRb = MakeRenderbuffer(k_CubeFaceSize, k_CubeFaceSize, 0, GL_DEPTH_COMPONENT24);
  // Without anti-aliasing both multisample renderbuffers stay 0, although g_MsaaFbo exists. The
  // colour format keeps alpha because the composite lays the resolved images by their alpha.
  if (sizes.antiAliasSamples > 0) {
    g_MsaaColorRb =
        MakeRenderbuffer(sizes.screenWidth, sizes.screenHeight, sizes.antiAliasSamples, GL_RGBA8);
    g_MsaaDepthRb = MakeRenderbuffer(sizes.screenWidth, sizes.screenHeight, sizes.antiAliasSamples,
                                     GL_DEPTH24_STENCIL8_EXT);
  }
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
}

void CreateRectangleTextures(const RenderTargetSizes& sizes, bool hasFloatTextures) {
  const int w = sizes.screenWidth, h = sizes.screenHeight;
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  g_OpaqueSceneTex = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, GL_RGBA, w, h, GL_UNSIGNED_BYTE);
  g_AlphaSceneTex = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, GL_RGBA, w, h, GL_UNSIGNED_BYTE);
  // Only the composite reads these two, texel for pixel at the texels'
  // centres, where the nearest texel is what the linear filter gives.
  for (GLuint texture : {g_OpaqueSceneTex, g_AlphaSceneTex}) {
    // Bound again one by one, since the filter call acts on the bound texture and creation left
    // the second one bound.
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    SetRectangleTextureFilter(GL_NEAREST);
  }
  g_FinalSceneTex = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, GL_RGBA, w, h, GL_UNSIGNED_BYTE);
  g_MotionBlurTex = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, GL_RGBA, w, h, GL_UNSIGNED_BYTE);
  // Without float textures the glow is kept in bytes: it only loses the
  // headroom above white.
  const GLint glowFormat = hasFloatTextures ? GL_RGBA16F_ARB : GL_RGBA8;
  // The type goes with the format, though no pixels are passed. Half floats take 8 bytes a texel
  // and bytes take 4, so a 256 x 192 glow needs 393216 or 196608 bytes.
  const GLenum glowType = hasFloatTextures ? GL_FLOAT : GL_UNSIGNED_BYTE;
  g_GlowTex = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, glowFormat, sizes.glowWidth,
                               sizes.glowHeight, glowType);
  g_GlowTex2 = MakeEmptyTexture(GL_TEXTURE_RECTANGLE_ARB, glowFormat, sizes.glowWidth,
                                sizes.glowHeight, glowType);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
}

void Create2DRenderTextures(const RenderTargetSizes& sizes) {
  const int w = sizes.screenWidth, h = sizes.screenHeight;
  g_MinimapTexture = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, sizes.minimapWidth,
                                      sizes.minimapHeight, GL_UNSIGNED_BYTE);
  // An ordinary 2D texture of the screen's size, such as 800 x 600, needs support for sizes that
  // are not powers of two.
  g_ScreenSnapshotTex = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, w, h, GL_UNSIGNED_BYTE);
  // The loops go by reference so that the new names reach the global arrays; a copy would lose
  // them. Each car slot gets its own three textures.
  for (GLuint& texture : g_CarBodyPaintTex)
    texture = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, k_CarBodyPaintWidth, k_CarBodyPaintHeight,
                               GL_UNSIGNED_BYTE);
  for (GLuint& texture : g_CarHoodPaintTex)
    texture = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, k_CarHoodPaintWidth, k_CarHoodPaintHeight,
                               GL_UNSIGNED_BYTE);
  for (GLuint& texture : g_CarKitPaintTex)
    texture = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, k_CarKitPaintWidth, k_CarKitPaintHeight,
                               GL_UNSIGNED_BYTE);
}

void CreateShadowDepthTexture(int shadowMapSize) {
  glGenTextures(1, &g_ShadowDepthTex);
  glBindTexture(GL_TEXTURE_2D, g_ShadowDepthTex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_LUMINANCE);
  // A lookup compares its r coordinate with the stored depth and gives 1 when r is not greater.
  // With 0.6 stored, r = 0.5 gives 1, lit, and r = 0.7 gives 0, in shadow.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_ARB, GL_COMPARE_R_TO_TEXTURE_ARB);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_ARB, GL_LEQUAL);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, nullptr);

  // The lit programs sample the map even while shadows are off: clear it to
  // the far depth so that every lookup finds the surface lit.
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_ShadowFbo);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D,
                            g_ShadowDepthTex, 0);
  // This framebuffer has no colour attachment and would count as incomplete with a colour buffer
  // selected. The setting belongs to the framebuffer object, so it holds for later use of it.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);  // the whole attachment: the viewport does not limit a clear
  // Leaves g_ShadowFbo without attachments, so drawing into the map means attaching it first.
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D, 0, 0);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

void CreateReflectionCubeMap() {
  glEnable(GL_TEXTURE_CUBE_MAP_ARB);
  glGenTextures(1, &g_ReflectionCubeMap);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, g_ReflectionCubeMap);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP_ARB, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_CUBE_MAP_ARB, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_CUBE_MAP_ARB, GL_TEXTURE_WRAP_R, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_CUBE_MAP_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP_ARB, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A cube map is usable only when all six faces have the same square size and format, so all are
  // allocated here. Their content is undefined until drawn, which takes six calls when each call
  // renews one face.
  for (GLenum face : g_CubeFaceTargets)
    glTexImage2D(face, 0, GL_RGB, k_CubeFaceSize, k_CubeFaceSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 nullptr);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, 0);
  glDisable(GL_TEXTURE_CUBE_MAP_ARB);
}

// Scales (x, y) to length 1 and maps -1..1 to 0..255, cutting off the fraction; the third byte is
// 0. (5, 0) becomes (1, 0) and so 255, 127.
std::array<uint8_t, 3> RandomVectorTexel(int x, int y) {
  float nx = static_cast<float>(x), ny = static_cast<float>(y);
  const float length = std::sqrt(nx * nx + ny * ny);
  // (0, 0) has no direction and would divide by zero; it stays zero and gives 127, 127.
  if (length > 0.0f) {
    nx /= length;
    ny /= length;
  }
  return {static_cast<uint8_t>((nx * 0.5f + 0.5f) * 255.0f),
          static_cast<uint8_t>((ny * 0.5f + 0.5f) * 255.0f), 0};
}

// Gives size x size texels of three bytes, row by row, or nothing for a size of 0 or less. Every
// texel takes two numbers from GameRand, so the size also decides how far that sequence moves on:
// 64 means 8192 calls and 12288 bytes.
std::vector<uint8_t> RandomVectorBytes(int32_t size) {
  std::vector<uint8_t> bytes;
  if (size <= 0) return bytes;
  bytes.reserve(static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
  // This product is computed in 32 bits, so size must not exceed 46340.
  for (int32_t texel = 0; texel < size * size; ++texel) {
    // Two separate statements fix that x is drawn before y; as arguments of one call their order
    // would be open.
    const int x = GameRand() % 1000;
    const int y = GameRand() % 1000;
    for (uint8_t byte : RandomVectorTexel(x, y)) bytes.push_back(byte);
  }
  return bytes;
}

void CreateRandomVectorTexture(GLuint* texture, int32_t size) {
  glGenTextures(1, texture);
  const std::vector<uint8_t> bytes = RandomVectorBytes(size);
  glBindTexture(GL_TEXTURE_2D, *texture);
  // Rows are 3 x size bytes without padding. With the default alignment of 4, a size of 6 would be
  // read as 20 bytes a row instead of 18, skewing the image and running past the end.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // OpenGL copies the pixels during the call, so the local vector may go afterwards.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_REPEAT);
}

void DeleteRenderTargets() {
  // The list holds pointers so that the globals themselves are zeroed. A new target has to be
  // added to these lists, or it outlives the call.
  for (GLuint* texture : {&g_OpaqueSceneTex, &g_AlphaSceneTex, &g_FinalSceneTex, &g_MotionBlurTex,
                          &g_GlowTex, &g_GlowTex2, &g_MinimapTexture, &g_ScreenSnapshotTex,
                          &g_ShadowDepthTex, &g_ReflectionCubeMap, &g_RandomVectorTex})
    DeleteTexture(*texture);
  for (int slot = 0; slot < k_CarSlotCount; ++slot) {
    DeleteTexture(g_CarBodyPaintTex[slot]);
    DeleteTexture(g_CarHoodPaintTex[slot]);
    DeleteTexture(g_CarKitPaintTex[slot]);
  }
  for (GLuint* renderbuffer : {&g_SceneDepthRb, &g_CubeDepthRb, &g_MsaaColorRb, &g_MsaaDepthRb})
    DeleteRenderbuffer(*renderbuffer);
  for (GLuint* framebuffer : {&g_SceneFbo, &g_MsaaFbo, &g_ShadowFbo})
    DeleteFramebuffer(*framebuffer);
  // Stays 0 when occlusion queries are not available, and then the extension's function is not
  // called.
  if (g_SunQuery) glDeleteQueriesARB(1, &g_SunQuery);
  g_SunQuery = 0;
  g_SunQuerySent = false;
}
