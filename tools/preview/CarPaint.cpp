/*
 * Gathers the masks, vinyls and model textures of one car design, has the game's compositor draw
 * them into three new textures and returns their GL names. BakePreviewPaint first looks the design
 * up in a static map; on a miss it loads the sources, allocates the targets and calls Compose,
 * which wraps ComposeCarPaint in a save and restore of GL state. Arrays indexed by target share
 * one order, body, hood, kit, and must keep it together.
 */
#include "tools/preview/CarPaint.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "render/PaintCompositor.h"
#include "render/PaintSources.h"
#include "render/RenderTargets.h"

namespace {

// A source under the preview's base folder, 0 when the game names no file
// for it or the file cannot be read.
GLuint Source(const std::string& base, PaintSource kind, int group, int index, int zone) {
  const std::string file = PaintSourceFile(kind, group, index, zone);
  // The leading "base/" is swapped for the preview's own folder: with base "out",
  // "base/cars/a.tga" is read from "out/cars/a.tga". An empty name fails the comparison as well,
  // so it also gives 0.
  const std::string prefix = "base/";
  if (file.compare(0, prefix.size(), prefix) != 0) return 0;
  return PreviewTexture(base + "/" + file.substr(prefix.size()));
}

// Allocates an empty RGBA8 texture to draw into. The linear minifying filter is needed because
// GL's default one expects mipmaps, and with only level 0 the texture would be incomplete.
GLuint Target(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

// The game's compositor inside a preview shot: the shot's state and its
// framebuffer are put back afterwards, and the fixed-function lighting the shots use is off while it
// composes.
void Compose(const CarPaintSources& sources, const GLuint targets[k_CarPaintTargetCount],
             const PreviewPaint& paint) {
  // glPushAttrib does not save the framebuffer binding, so it is read here and bound again at the
  // end.
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  ComposeCarPaint(sources, targets, paint.colour);
  // The attribute stack holds the matrix mode but not the matrices, so each stack is popped by
  // hand. glPopAttrib comes after, because these pops change the mode it restores.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(framebuffer));
}

}  // namespace

PreviewPaintTextures BakePreviewPaint(const std::string& base, int family, int hood, int kit,
                                      const PreviewPaint& paint) {
  // The sheets draw the same car many times: each design is composed once.
  using Key = std::tuple<std::string, int, int, int, int, int, std::vector<float>>;
  static std::map<Key, PreviewPaintTextures> composed;
  // The colours are read as one flat run of 3 * k_PaintAreaCount floats, which must not exceed the
  // 21 in PreviewPaint::colour.
  Key key{base, family, hood, kit, paint.topVinyl, paint.sideVinyl,
          std::vector<float>(&paint.colour[0][0], &paint.colour[0][0] + 3 * k_PaintAreaCount)};
  if (auto found = composed.find(key); found != composed.end()) return found->second;

  CarPaintSources sources;
  const PaintSource areas[k_CarPaintTargetCount] = {PaintSource::BodyArea, PaintSource::HoodArea,
                                                    PaintSource::KitArea};
  const PaintSource reflections[k_CarPaintTargetCount] = {PaintSource::BodyReflection, PaintSource::HoodReflection,
                                                          PaintSource::KitReflection};
  const int indices[k_CarPaintTargetCount] = {0, hood, kit};
  for (int t = 0; t < k_CarPaintTargetCount; ++t) {
    for (int z = 0; z < k_PaintAreaCount; ++z) sources.areaMasks[t][z] = Source(base, areas[t], family, indices[t], z);
    sources.reflectionMask[t] = Source(base, reflections[t], family, indices[t], 0);
  }
  const std::string folder = base + "/cars/" + std::to_string(family) + "/";
  sources.modelTexture[k_CarPaintBody] = PreviewTexture(folder + "car.tga");
  sources.modelTexture[k_CarPaintHood] = PreviewTexture(folder + "kovsh" + std::to_string(hood) + ".tga");
  // The hood texture is chosen by number, while one obves.tga serves every kit of the family.
  sources.modelTexture[k_CarPaintKit] = PreviewTexture(folder + "obves.tga");
  sources.topVinyl = Source(base, PaintSource::TopVinyl, family, paint.topVinyl, 0);
  sources.sideVinyl = Source(base, PaintSource::SideVinyl, family, paint.sideVinyl, 0);

  PreviewPaintTextures out;
  out.body = Target(k_CarBodyPaintWidth, k_CarBodyPaintHeight);
  out.hood = Target(k_CarHoodPaintWidth, k_CarHoodPaintHeight);
  out.kit = Target(k_CarKitPaintWidth, k_CarKitPaintHeight);
  const GLuint targets[k_CarPaintTargetCount] = {out.body, out.hood, out.kit};
  Compose(sources, targets, paint);
  // Later calls with an equal key get these same texture names, so a caller must not delete them.
  composed.emplace(std::move(key), out);
  return out;
}
