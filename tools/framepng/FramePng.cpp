/*
 * Reads pixels back from GL as tightly packed RGB bytes and writes them through stb_image_write.
 * The framebuffer functions share one path, while the cube map is first assembled into a single
 * picture. Both paths set the pack alignment, which stays at 1 afterwards, and the library's
 * global flip flag, so neither depends on what the other left behind.
 */
#include "tools/framepng/FramePng.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool SaveFramebufferPng(const std::string& path, int width, int height) {
  return SaveFramebufferRegionPng(path, 0, 0, width, height);
}

bool SaveFramebufferRegionPng(const std::string& path, int x, int y, int width, int height) {
  std::vector<uint8_t> pixels(size_t(width) * height * 3);
  // The default alignment of 4 would pad rows: at width 5 a row of 15 bytes would take 16 and
  // overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL delivers the bottom row first, while PNG stores the top row first.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

bool SaveCubeMapCrossPng(const std::string& path, GLuint cubeMap, int size) {
  // Where each face's tile sits, by face +X, -X, +Y, -Y, +Z, -Z: column, row from the top.
  static constexpr int k_Tiles[6][2] = {{2, 1}, {0, 1}, {1, 0}, {1, 2}, {1, 1}, {3, 1}};
  static constexpr GLenum k_Faces[6] = {GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_X_ARB,
                                        GL_TEXTURE_CUBE_MAP_POSITIVE_Y_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y_ARB,
                                        GL_TEXTURE_CUBE_MAP_POSITIVE_Z_ARB, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z_ARB};
  const int width = 4 * size, height = 3 * size;
  // Six of the twelve tiles receive no face and keep this black fill.
  std::vector<uint8_t> cross(size_t(width) * height * 3, 0);
  std::vector<uint8_t> face(size_t(size) * size * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, cubeMap);
  for (int f = 0; f < 6; ++f) {
    // Fetches the whole of level 0, so size must equal the texture's edge length or the face
    // buffer will not fit.
    glGetTexImage(k_Faces[f], 0, GL_RGB, GL_UNSIGNED_BYTE, face.data());
    // A face's first row is its top as seen from inside the cube.
    for (int y = 0; y < size; ++y)
      std::copy_n(&face[size_t(y) * size * 3], size * 3,
                  &cross[(size_t(k_Tiles[f][1] * size + y) * width + k_Tiles[f][0] * size) * 3]);
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, 0);
  // The cross is already laid out from the top, so a flip left on by a framebuffer shot must be
  // switched off.
  stbi_flip_vertically_on_write(0);
  return stbi_write_png(path.c_str(), width, height, 3, cross.data(), width * 3) != 0;
}
