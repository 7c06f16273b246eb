// Reading back a drawn scene for tests: a rectangle texture's pixels, and the
// average colour of a box around a world point projected with the frame's
// own matrices, so tests assert relations between regions, never single
// pixels. Main thread, GL context current.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Gl.h"
#include "core/VecMath.h"

struct SceneImage {
  int width = 0, height = 0;
  std::vector<float> rgba;  // bottom row first
  Matrix4 projection, view;  // the matrices current when it was read
};

// The pixels of `texture` (a rectangle texture of width x height) through
// `framebuffer`, with the current projection and modelview.
SceneImage ReadSceneImage(GLuint framebuffer, GLuint texture, int width, int height);
// Red, green, blue, alpha averaged over the (2 half + 1) square box around
// the point's pixel; all -1 when the point lies behind the eye or off the image.
std::array<float, 4> AverageAround(const SceneImage& image, const Vector3& world, int half);
// Pixels whose colour differs by more than `tolerance` in any channel.
int32_t PixelsDiffering(const SceneImage& a, const SceneImage& b, float tolerance);
