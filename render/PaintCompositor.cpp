/*
 * Builds each paint texture by stacking layers in an off-screen scratch image with fixed-function
 * blending. ComposePaintTargets makes the scratch image and sets the GL state, then runs
 * ComposeTarget for each usable job: area colours first, then vinyls, then the model's texture,
 * and last the alpha taken from the reflection mask. The target doubles as working memory: what is
 * drawn so far is copied into it and read back as a texture, because the scratch image cannot be
 * sampled while it is drawn to. BakeCarPaint collects the texture names of a slot and
 * ComposeCarPaint turns them into jobs, so both depend on the sources still being loaded.
 */
#include "render/PaintCompositor.h"

#include <algorithm>
#include <iterator>

#include "core/CarModels.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "render/PaintSources.h"
#include "render/RenderTargets.h"
#include "render/View.h"

namespace {

// Texture row 0 lands on the lower edge y0. With the upward projection of ComposeTarget and a copy
// that starts at the lower left, an image keeps its orientation however often it goes through the
// target.
void DrawRect(float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(1, 0);
  glVertex2f(x1, y0);
  glTexCoord2f(1, 1);
  glVertex2f(x1, y1);
  glTexCoord2f(0, 1);
  glVertex2f(x0, y1);
  glEnd();
}

// The texture is multiplied by the current colour (GL_MODULATE), so callers set white for a plain
// copy or another colour to mask channels out.
void DrawFull(const PaintTargetJob& job, GLuint texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  DrawRect(0, 0, static_cast<float>(job.width), static_cast<float>(job.height));
}

// Leaves blending off, so the next unblended rectangle replaces colour and alpha outright.
void DrawBlended(const PaintTargetJob& job, GLuint texture, GLenum source, GLenum destination) {
  glEnable(GL_BLEND);
  glBlendFunc(source, destination);
  DrawFull(job, texture);
  glDisable(GL_BLEND);
}

// What the scratch image holds so far into the target.
void CopyToTarget(const PaintTargetJob& job) {
  // The copy reads the lower left corner of the bound framebuffer and fills level 0 only. The
  // target must already have storage of at least width x height, and it stays bound afterwards.
  glBindTexture(GL_TEXTURE_2D, job.target);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, job.width, job.height);
}

// Each area's colour goes where its mask is transparent. The target, holding
// the areas before, is laid over the new one weighted by its own alpha, so the
// lowest area wins where masks overlap. The first mask present starts the
// image; with none the first colour fills it.
void ComposeAreas(const PaintTargetJob& job, const float paint[k_PaintAreaCount][3]) {
  // Also tells whether the target holds an image of this run; before the first copy it still has
  // its earlier contents, which must not be blended in.
  bool started = false;
  for (int32_t z = 0; z < k_PaintAreaCount; ++z) {
    if (job.areaMasks[z] == 0) continue;
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    // Alpha 0 marks the whole area as painted. The mask drawn next raises it where the mask is
    // opaque: mask alpha 0 leaves 0, mask alpha 1 gives 1, and 0.5 gives 0.5 x 0.5 = 0.25.
    glColor4f(paint[z][0], paint[z][1], paint[z][2], 0);
    DrawRect(0, 0, static_cast<float>(job.width), static_cast<float>(job.height));
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    DrawBlended(job, job.areaMasks[z], GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The factors are the reverse of the mask's: the earlier image counts by 1 - alpha. Where it
    // was painted (alpha 0) it stays whole; where it was masked out (alpha 1) the new area shows.
    // At an edge with alpha 0.25 the earlier image gives 0.75 and the new one 0.25.
    if (started) DrawBlended(job, job.target, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    started = true;
    CopyToTarget(job);
  }
  // The scratch image still holds the finished areas here, and the vinyls are drawn straight over
  // it.
  if (started) return;
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glColor4f(paint[0][0], paint[0][1], paint[0][2], 0);
  DrawRect(0, 0, static_cast<float>(job.width), static_cast<float>(job.height));
  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
}

// Expects the state set by ComposePaintTargets: the scratch framebuffer bound, an identity
// modelview, texturing on and blending off. The projection makes one unit one texel, so vinyl
// rectangles can be given in texels and whatever reaches past the target is clipped.
void ComposeTarget(const PaintTargetJob& job, const float paint[k_PaintAreaCount][3]) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, job.width, 0, job.height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glViewport(0, 0, job.width, job.height);
  glClear(GL_COLOR_BUFFER_BIT);
  ComposeAreas(job, paint);

  // A vinyl texel's alpha says how much of the paint below shows through.
  glEnable(GL_BLEND);
  // The reverse of the usual blend: vinyl alpha 0 covers the paint, alpha 1 leaves it unchanged.
  // Later vinyls lie over earlier ones.
  glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
  for (int32_t v = 0; v < job.vinylCount; ++v) {
    const PaintVinyl& vinyl = job.vinyls[v];
    if (vinyl.texture == 0) continue;
    glBindTexture(GL_TEXTURE_2D, vinyl.texture);
    DrawRect(vinyl.centreX - 0.5f * vinyl.width, vinyl.centreY - 0.5f * vinyl.height,
             vinyl.centreX + 0.5f * vinyl.width, vinyl.centreY + 0.5f * vinyl.height);
  }
  glDisable(GL_BLEND);
  // The model's texture uses the usual sense of alpha, where 1 covers what lies below.
  if (job.modelTexture != 0) DrawBlended(job, job.modelTexture, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The finished colour has to be saved in the target before the scratch image is cleared, since
  // it is drawn back from there.
  CopyToTarget(job);

  // The colour stays; the alpha becomes the reflection mask's.
  glClear(GL_COLOR_BUFFER_BIT);
  // White with alpha 0 keeps the texture's colour and multiplies its alpha to 0, which wipes out
  // the values left by the blending.
  glColor4f(1, 1, 1, 0);
  DrawFull(job, job.target);
  if (job.reflectionMask != 0) {
    // Black adds nothing to the colour, so only the mask's alpha is added to the 0 already there:
    // a mask alpha of 0.6 ends as 0.6.
    glColor4f(0, 0, 0, 1);
    DrawBlended(job, job.reflectionMask, GL_ONE, GL_ONE);
  }
  glColor4f(1, 1, 1, 1);
  CopyToTarget(job);
}

// Turns the record's own mark for no texture into the 0 by which a job leaves a layer out.
GLuint SourceName(const Texture& texture) { return texture.id == Texture::k_NoTexture ? 0 : texture.id; }

// The texture of a loaded model's first material; 0 for a missing or empty
// model or one without a material texture.
GLuint ModelTexture(CarPartRow row, int32_t slot) {
  const MeshModel* model = g_CarModels[static_cast<int>(row)][slot];
  if (model == nullptr || model->numMaterials <= 0 || !model->materials) return 0;
  return model->materials[0].texture;
}

// A target with its area masks, reflection mask and model texture.
PaintTargetJob TargetJob(GLuint target, int32_t width, int32_t height, const CarPaintSources& sources,
                         CarPaintTarget which) {
  // The vinyls stay empty here; ComposeCarPaint adds them to the targets that have some.
  PaintTargetJob job;
  job.target = target;
  job.width = width;
  job.height = height;
  for (int32_t z = 0; z < k_PaintAreaCount; ++z) job.areaMasks[z] = sources.areaMasks[which][z];
  job.reflectionMask = sources.reflectionMask[which];
  job.modelTexture = sources.modelTexture[which];
  return job;
}

}  // namespace

void ComposePaintTargets(const PaintTargetJob* jobs, int32_t count, const float paint[k_PaintAreaCount][3]) {
  // Width and height are maximised separately so that every job fits: targets of 1024 x 512 and
  // 512 x 1024 would need 1024 x 1024. Smaller targets use the lower left corner.
  int32_t width = 0, height = 0;
  for (int32_t n = 0; n < count; ++n) {
    width = std::max(width, jobs[n].width);
    height = std::max(height, jobs[n].height);
  }
  glFinish();
  // The scratch image holds one whole target, so each layer costs one copy
  // into the target rather than one per tile of the window.
  GLuint scratch = 0, framebuffer = 0;
  glGenTextures(1, &scratch);
  glBindTexture(GL_TEXTURE_2D, scratch);
  // The scratch image has only level 0, while the default minifying filter expects mipmaps and
  // would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffersEXT(1, &framebuffer);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, scratch, 0);
  // If the framebuffer cannot be used, no job runs and the targets keep their contents, but the
  // state below is still restored.
  const bool complete = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;

  glUseProgramObjectARB(0);
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glMatrixMode(GL_PROJECTION);
  // Each job loads its own projection, so the caller's is saved once here and popped after the
  // last job.
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  for (int32_t n = 0; complete && n < count; ++n)
    if (jobs[n].target != 0 && jobs[n].width > 0 && jobs[n].height > 0) ComposeTarget(jobs[n], paint);

  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glDeleteFramebuffersEXT(1, &framebuffer);
  glDeleteTextures(1, &scratch);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  SetViewportAndProjection(g_ScreenMode.width, g_ScreenMode.height);
  glColor4f(1, 1, 1, 1);
  // Waits until the drawing is complete, so that once this returns the sources may be released
  // from the loader's context.
  glFinish();
}

void ComposeCarPaint(const CarPaintSources& sources, const GLuint targets[k_CarPaintTargetCount],
                     const float paint[k_PaintAreaCount][3]) {
  // The vinyls' rectangles: half-sizes of 512 x 192 (top) and 512 x 128
  // (side) scaled by 1.3, the side vinyl once for each flank.
  constexpr float k_VinylWidth = 1331.2f, k_TopHeight = 499.2f, k_SideHeight = 332.8f;
  // Indexed by CarPaintTarget, so the entries must stay in the order body, hood, kit. The kit gets
  // no vinyl.
  PaintTargetJob jobs[k_CarPaintTargetCount] = {
      TargetJob(targets[k_CarPaintBody], k_CarBodyPaintWidth, k_CarBodyPaintHeight, sources, k_CarPaintBody),
      TargetJob(targets[k_CarPaintHood], k_CarHoodPaintWidth, k_CarHoodPaintHeight, sources, k_CarPaintHood),
      TargetJob(targets[k_CarPaintKit], k_CarKitPaintWidth, k_CarKitPaintHeight, sources, k_CarPaintKit)};
  const GLuint top = sources.topVinyl, side = sources.sideVinyl;
  PaintTargetJob& body = jobs[k_CarPaintBody];
  body.vinyls[0] = {top, 246, 768, k_VinylWidth, k_TopHeight};
  body.vinyls[1] = {side, 610, 394, k_VinylWidth, k_SideHeight};
  // The two flank rectangles overlap: centres 394 and 138 with a half-height of 166.4 span 227.6
  // to 560.4 and -28.4 to 304.4. In the shared strip this later one lies on top.
  body.vinyls[2] = {side, 610, 138, k_VinylWidth, k_SideHeight};
  body.vinylCount = 3;
  jobs[k_CarPaintHood].vinyls[0] = {top, 756, 256, k_VinylWidth, k_TopHeight};
  jobs[k_CarPaintHood].vinylCount = 1;
  ComposePaintTargets(jobs, k_CarPaintTargetCount, paint);
}

// The source records are shared by all slots and hold one design at a time, so this must run
// between their loading and their release. Only the model textures and the targets are chosen by
// slot.
void BakeCarPaint(int32_t slot, const float paint[k_PaintAreaCount][3]) {
  if (slot < 0 || slot >= k_CarSlotCount) return;
  CarPaintSources sources;
  // These three tables and the targets below are indexed by CarPaintTarget and must keep its
  // order, or masks would go to the wrong part.
  const Texture* zones[k_CarPaintTargetCount] = {g_BodyZoneTextures, g_HoodZoneTextures, g_KitZoneTextures};
  const Texture* reflections[k_CarPaintTargetCount] = {&g_BodyReflTexture, &g_HoodReflTexture, &g_KitReflTexture};
  const CarPartRow rows[k_CarPaintTargetCount] = {CarPartRow::Body, CarPartRow::Hood, CarPartRow::BodyKit};
  for (int32_t t = 0; t < k_CarPaintTargetCount; ++t) {
    for (int32_t z = 0; z < k_PaintAreaCount; ++z) sources.areaMasks[t][z] = SourceName(zones[t][z]);
    sources.reflectionMask[t] = SourceName(*reflections[t]);
    sources.modelTexture[t] = ModelTexture(rows[t], slot);
  }
  sources.topVinyl = SourceName(g_DecalTopTexture);
  sources.sideVinyl = SourceName(g_DecalSideTexture);
  const GLuint targets[k_CarPaintTargetCount] = {g_CarBodyPaintTex[slot], g_CarHoodPaintTex[slot],
                                                  g_CarKitPaintTex[slot]};
  ComposeCarPaint(sources, targets, paint);
}
