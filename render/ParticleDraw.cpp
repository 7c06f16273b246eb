// The drawing of a particle pool (declared with the pool in
// simulation/ParticleEmitter.h). Main thread, race frame.
#include <algorithm>
#include <vector>

#include "render/Billboard.h"
#include "simulation/ParticleEmitter.h"

namespace {

// The open batch: six vertices a particle, grown to the largest batch on its
// first draw and reused by every later one, so a race frame allocates nothing.
std::vector<SpriteVertex> g_ParticleBatch;
size_t g_BatchUsed = 0;
GLuint g_BatchTexture = 0;
bool g_BatchAdds = false;  // additive blending

}  // namespace

int32_t ParticleEmitter::Draw(float originX, float originY, float originZ, float eyeX, float eyeY, float eyeZ,
                              GLuint texture, float scale) const {
  const int32_t sent = Queue(originX, originY, originZ, eyeX, eyeY, eyeZ, texture, scale);
  DrawParticleBatch();
  return sent;
}

int32_t ParticleEmitter::Queue(float originX, float originY, float originZ, float eyeX, float eyeY, float eyeZ,
                               GLuint texture, float scale) const {
  const size_t count = alive_.size();
  if (count == 0) return 0;
  const bool adds = effect_.blendMode == 1;
  if (g_BatchUsed > 0 && (texture != g_BatchTexture || adds != g_BatchAdds)) DrawParticleBatch();
  if (g_ParticleBatch.size() < g_BatchUsed + 6 * count) g_ParticleBatch.resize(g_BatchUsed + 6 * count);

  const float red = colour[0], green = colour[1], blue = colour[2];
  const Vec3d eye{eyeX, eyeY, eyeZ};
  size_t used = g_BatchUsed;
  for (size_t i = 0; i < count; ++i) {
    // A particle without life has no alpha left: it would change no pixel.
    if (!alive_[i] || !(life_[i] > 0.0f)) continue;
    const Vec3d p{originX + position_[0][i], originY + position_[1][i], originZ + position_[2][i]};
    BillboardAxes axes;
    if (!BillboardBasis(eye, p, axes)) continue;
    const double extent = static_cast<double>(size_[i]) * scale;
    // Colour clamping is off in this renderer: a strong effect would
    // otherwise brighten what lies behind it past its own colour.
    const float alpha = std::min(life_[i], 1.0f);
    const auto vertex = [&](const Vec3d& axis, double sign, float s, float t) {
      g_ParticleBatch[used++] = {static_cast<float>(p.x + sign * extent * axis.x),
                                 static_cast<float>(p.y + sign * extent * axis.y),
                                 static_cast<float>(p.z + sign * extent * axis.z),
                                 s, t, red, green, blue, alpha};
    };
    // The strip P - u, P + w, P - w, P + u as its two triangles.
    vertex(axes.u, -1.0, 1.0f, 0.0f);
    vertex(axes.r, 1.0, 0.0f, 0.0f);
    vertex(axes.r, -1.0, 1.0f, 1.0f);
    vertex(axes.r, -1.0, 1.0f, 1.0f);
    vertex(axes.r, 1.0, 0.0f, 0.0f);
    vertex(axes.u, 1.0, 0.0f, 1.0f);
  }
  const int32_t sent = static_cast<int32_t>((used - g_BatchUsed) / 6);
  if (sent > 0) {
    g_BatchUsed = used;
    g_BatchTexture = texture;
    g_BatchAdds = adds;
  }
  return sent;
}

void DrawParticleBatch() {
  if (g_BatchUsed == 0) return;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, g_BatchAdds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, g_BatchTexture);
  // Much of a puff's quad is fully see-through: a fragment of alpha 0 leaves
  // the target as it is under either blend, so it is dropped before the blend.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  DrawSpriteVertices(GL_TRIANGLES, g_ParticleBatch.data(), static_cast<int32_t>(g_BatchUsed));
  glAlphaFunc(GL_ALWAYS, 0.0f);
  glDisable(GL_ALPHA_TEST);
  RestoreSpriteState();
  g_BatchUsed = 0;
}
