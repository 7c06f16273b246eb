// A small reader of the two formats the preview shows, TGA and MilkShape, kept
// here so the preview does not lean on the game's loaders while those change.
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/preview/Preview.h"

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

template <typename T>
bool Take(const std::vector<uint8_t>& bytes, size_t& at, T& value) {
  if (at + sizeof(T) > bytes.size()) return false;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return true;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool ReadPreviewTga(const std::string& path, PreviewImage& image) {
  const std::vector<uint8_t> b = ReadAll(path);
  if (b.size() < 18 || b[2] != 2 || (b[16] != 24 && b[16] != 32)) return false;
  const int w = b[12] | b[13] << 8, h = b[14] | b[15] << 8, channels = b[16] / 8;
  const size_t start = 18 + b[0];
  if (b.size() < start + size_t(w) * h * channels) return false;
  image.width = w;
  image.height = h;
  image.rgba.resize(size_t(w) * h * 4);
  for (size_t i = 0; i < size_t(w) * h; ++i) {
    const uint8_t* p = &b[start + i * channels];
    image.rgba[i * 4 + 0] = p[2];
    image.rgba[i * 4 + 1] = p[1];
    image.rgba[i * 4 + 2] = p[0];
    image.rgba[i * 4 + 3] = channels == 4 ? p[3] : 255;
  }
  return true;
}

GLuint UploadPreviewTexture(const PreviewImage& image) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data());
  return id;
}

GLuint PreviewTexture(const std::string& path) {
  static std::map<std::string, GLuint> cache;
  const auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  PreviewImage image;
  const GLuint id = ReadPreviewTga(path, image) ? UploadPreviewTexture(image) : 0;
  cache[path] = id;
  return id;
}

PreviewModel LoadPreviewModel(const std::string& path) {
  PreviewModel model;
  const std::vector<uint8_t> b = ReadAll(path);
  if (b.size() < 14 || std::memcmp(b.data(), "MS3D000000", 10) != 0) return model;
  size_t at = 14;
  uint16_t count = 0;
  std::vector<std::array<float, 3>> vertices;
  if (!Take(b, at, count)) return model;
  for (int i = 0; i < count; ++i) {
    at += 1;
    std::array<float, 3> p;
    for (float& c : p)
      if (!Take(b, at, c)) return model;
    at += 2;
    vertices.push_back(p);
  }
  struct RawTriangle {
    uint16_t v[3];
    float n[9], s[3], t[3];
  };
  std::vector<RawTriangle> triangles;
  if (!Take(b, at, count)) return model;
  for (int i = 0; i < count; ++i) {
    RawTriangle t;
    at += 2;
    for (uint16_t& v : t.v)
      if (!Take(b, at, v) || v >= vertices.size()) return model;
    for (float& f : t.n) Take(b, at, f);
    for (float& f : t.s) Take(b, at, f);
    for (float& f : t.t) Take(b, at, f);
    at += 2;
    triangles.push_back(t);
  }
  if (!Take(b, at, count)) return model;
  for (int g = 0; g < count; ++g) {
    PreviewGroup group;
    uint16_t n = 0;
    at += 33;
    if (!Take(b, at, n)) return model;
    for (int i = 0; i < n; ++i) {
      uint16_t index = 0;
      if (!Take(b, at, index) || index >= triangles.size()) return model;
      const RawTriangle& r = triangles[index];
      PreviewTriangle t;
      for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c) {
          t.position[k][c] = vertices[r.v[k]][c];
          t.normal[k][c] = r.n[k * 3 + c];
        }
        t.s[k] = r.s[k];
        t.t[k] = 1.0f - r.t[k];
      }
      group.triangles.push_back(t);
    }
    int8_t material = -1;
    Take(b, at, material);
    group.material = material;
    model.groups.push_back(std::move(group));
  }
  if (!Take(b, at, count)) return model;
  for (int m = 0; m < count; ++m) {
    if (at + 361 > b.size()) return model;
    PreviewMaterial material;
    std::memcpy(&material.transparency, &b[at + 100], 4);
    material.texture.assign(reinterpret_cast<const char*>(&b[at + 105]), strnlen(reinterpret_cast<const char*>(&b[at + 105]), 128));
    material.alphaMap.assign(reinterpret_cast<const char*>(&b[at + 233]), strnlen(reinterpret_cast<const char*>(&b[at + 233]), 128));
    if (!material.texture.empty()) material.textureId = PreviewTexture(Folder(path) + material.texture);
    model.materials.push_back(material);
    at += 361;
  }
  model.loaded = true;
  return model;
}
