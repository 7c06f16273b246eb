/*
 * Copies a framebuffer's pixels and the matrices of that moment into a SceneImage, then works on
 * that copy alone: world points are projected to pixel boxes and averaged, or two images are
 * compared.
 */
#include "tests/support/SceneProbe.h"

#include <cmath>

#include "render/View.h"

SceneImage ReadSceneImage(GLuint framebuffer, GLuint texture, int width, int height) {
  SceneImage image;
  image.width = width, image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  glGetFloatv(GL_PROJECTION_MATRIX, image.projection.m);
  glGetFloatv(GL_MODELVIEW_MATRIX, image.view.m);
  GLint bound = 0;
  // The caller's binding is put back after the read, so later drawing goes where it went before.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, image.rgba.data());
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, bound);
  return image;
}

std::array<float, 4> AverageAround(const SceneImage& image, const Vector3& world, int half) {
  // View first, then projection, applied to a column vector.
  const Matrix4 clip = MultiplyMatrices(image.projection, image.view);
  float p[4];
  for (int r = 0; r < 4; ++r)
    p[r] = clip.At(r, 0) * world.x + clip.At(r, 1) * world.y + clip.At(r, 2) * world.z + clip.At(r, 3);
  if (p[3] <= 0.0f) return {-1, -1, -1, -1};
  // Maps -1..1 to pixels: 0 in an 800 wide image gives 400.
  const int cx = static_cast<int>(std::lround((p[0] / p[3] * 0.5f + 0.5f) * image.width));
  const int cy = static_cast<int>(std::lround((p[1] / p[3] * 0.5f + 0.5f) * image.height));
  // The whole box must fit: with half 2, a centre at 1 is refused.
  if (cx - half < 0 || cy - half < 0 || cx + half >= image.width || cy + half >= image.height)
    return {-1, -1, -1, -1};
  std::array<float, 4> sum{};
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x)
      for (int c = 0; c < 4; ++c) sum[c] += image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + c];
  const float n = static_cast<float>((2 * half + 1) * (2 * half + 1));
  for (float& v : sum) v /= n;
  return sum;
}

int32_t PixelsDiffering(const SceneImage& a, const SceneImage& b, float tolerance) {
  int32_t count = 0;
  // Alpha is not compared, and images of unequal size are compared only up to the shorter one.
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
        ++count;
        break;
      }
  return count;
}
