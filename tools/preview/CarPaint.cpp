#include "tools/preview/CarPaint.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba Sample(const PreviewImage& image, float s, float t) {
  if (image.width == 0) return {1.0f, 1.0f, 1.0f, 1.0f};
  const int x = std::clamp(int(s * float(image.width)), 0, image.width - 1);
  const int y = std::clamp(int(t * float(image.height)), 0, image.height - 1);
  const uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// A vinyl rectangle in texels of the full-size target: centre and size.
struct VinylRect {
  float cx, cy, w, h;
};

GLuint Compose(int width, int height, float fullWidth, float fullHeight, const std::string& prefix,
               const std::string& modelTexture, const PreviewPaint& paint, const PreviewImage* vinyls[2],
               const std::vector<std::pair<int, VinylRect>>& rects) {
  PreviewImage zones[7], model;
  for (int z = 0; z < 7; ++z) ReadPreviewTga(prefix + "_paint_zone" + std::to_string(z) + ".tga", zones[z]);
  ReadPreviewTga(modelTexture, model);
  PreviewImage out;
  out.width = width;
  out.height = height;
  out.rgba.resize(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float s = (float(x) + 0.5f) / float(width), t = (float(y) + 0.5f) / float(height);
      Rgba result{};
      for (int z = 0; z < 7; ++z) {
        const Rgba m = Sample(zones[z], s, t);
        const Rgba one{m.r * m.a + paint.colour[z][0] * (1.0f - m.a), m.g * m.a + paint.colour[z][1] * (1.0f - m.a),
                       m.b * m.a + paint.colour[z][2] * (1.0f - m.a), m.a * m.a};
        if (z == 0) {
          result = one;
        } else {
          const float k = result.a;
          result = {result.r * (1 - k) + one.r * k, result.g * (1 - k) + one.g * k, result.b * (1 - k) + one.b * k,
                    result.a * (1 - k) + one.a * k};
        }
      }
      const float tx = s * fullWidth, ty = t * fullHeight;
      for (const auto& [which, r] : rects) {
        const float vs = (tx - (r.cx - 0.5f * r.w)) / r.w, vt = (ty - (r.cy - 0.5f * r.h)) / r.h;
        if (vs < 0.0f || vs > 1.0f || vt < 0.0f || vt > 1.0f) continue;
        const Rgba v = Sample(*vinyls[which], vs, vt);
        result = {v.r * (1 - v.a) + result.r * v.a, v.g * (1 - v.a) + result.g * v.a, v.b * (1 - v.a) + result.b * v.a,
                  result.a};
      }
      const Rgba m = Sample(model, s, t);
      result = {m.r * m.a + result.r * (1 - m.a), m.g * m.a + result.g * (1 - m.a), m.b * m.a + result.b * (1 - m.a),
                1.0f};
      uint8_t* p = &out.rgba[(size_t(y) * width + x) * 4];
      p[0] = uint8_t(std::clamp(result.r, 0.0f, 1.0f) * 255.0f);
      p[1] = uint8_t(std::clamp(result.g, 0.0f, 1.0f) * 255.0f);
      p[2] = uint8_t(std::clamp(result.b, 0.0f, 1.0f) * 255.0f);
      p[3] = 255;
    }
  return UploadPreviewTexture(out);
}

std::string VinylFile(const std::string& decals, char kind, int n) {
  return n == 0 ? decals + "0.tga" : decals + kind + std::to_string(n) + ".tga";
}

}  // namespace

PreviewPaintTextures BakePreviewPaint(const std::string& base, int family, int hood, int kit,
                                      const PreviewPaint& paint) {
  const std::string folder = base + "/cars/" + std::to_string(family) + "/";
  const std::string decals = base + "/cars/decals/";
  PreviewImage top, side;
  ReadPreviewTga(VinylFile(decals, 't', paint.topVinyl), top);
  ReadPreviewTga(VinylFile(decals, 'b', paint.sideVinyl), side);
  const PreviewImage* vinyls[2] = {&top, &side};
  PreviewPaintTextures out;
  out.body = Compose(768, 512, 1536.0f, 1024.0f, folder + "car", folder + "car.tga", paint, vinyls,
                     {{0, {246.0f, 768.0f, 1331.2f, 499.2f}},
                      {1, {610.0f, 394.0f, 1331.2f, 332.8f}},
                      {1, {610.0f, 138.0f, 1331.2f, 332.8f}}});
  out.hood = Compose(256, 256, 512.0f, 512.0f, folder + "kovsh" + std::to_string(hood),
                     folder + "kovsh" + std::to_string(hood) + ".tga", paint, vinyls,
                     {{0, {756.0f, 256.0f, 1331.2f, 499.2f}}});
  out.kit = Compose(512, 256, 1024.0f, 512.0f, folder + "obves" + std::to_string(std::min(kit, 3)),
                    folder + "obves.tga", paint, vinyls, {});
  return out;
}
