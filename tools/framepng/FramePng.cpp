#include "tools/framepng/FramePng.h"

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
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}
