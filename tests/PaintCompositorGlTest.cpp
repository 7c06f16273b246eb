// The paint compositor on a real driver: fixture sources made here, composed
// into a 512 x 256 target and read back band by band against the
// per-texel rule of each layer, with every layer missing in turn.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "core/Gl.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/PaintCompositor.h"
#include "render/RenderTargets.h"

namespace {

constexpr int k_W = 512, k_H = 256, k_Band = 64;  // eight bands across the target

using Rgba = std::array<float, 4>;

GLuint MakeTexture(int width, int height, const std::function<Rgba(int x, int y)>& texel) {
  std::vector<uint8_t> bytes(size_t(width) * height * 4);
  for (int y = 0; texel && y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba c = texel(x, y);
      for (int k = 0; k < 4; ++k) bytes[(size_t(y) * width + x) * 4 + k] = uint8_t(c[k] * 255.0f + 0.5f);
    }
  GLuint texture = MakeEmptyTexture(GL_TEXTURE_2D, GL_RGBA, width, height, GL_UNSIGNED_BYTE);
  if (texel) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

int BandOf(int x, int width) { return x * 8 / width; }

const float k_Paint[k_PaintAreaCount][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                                             {0, 1, 1}, {1, 0, 1}, {0.5f, 0.5f, 0.5f}};
constexpr Rgba k_Mask6Colour = {0.2f, 0.4f, 0.6f, 1};
constexpr Rgba k_VinylColour = {0.9f, 0.1f, 0.5f, 0};
constexpr Rgba k_ModelColour = {0.1f, 0.8f, 0.3f, 1};

// Which layers a case leaves out.
enum Missing : unsigned { k_None = 0, k_Mask0 = 1, k_AllMasks = 2, k_Vinyl = 4, k_Model = 8, k_Reflection = 16 };

class PaintCompositorGl : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(PlatformCreateTestGlContext(800, 600)) << "no GL context"; }
  static void TearDownTestSuite() { PlatformDestroyTestGlContext(); }

  void SetUp() override {
    g_ScreenMode = {800, 600, 1, 1};
    // Area z is transparent in band z, except that areas 2 and 5 share band 1
    // and area 0 also owns band 6; bands 2..5 and 7 lie outside every area.
    // Mask 5 is 256 x 256, stretched over the whole target.
    auto transparentIn = [](int z, int band) {
      if (z == 0) return band == 0 || band == 6;
      if (z == 2 || z == 5) return band == 1;
      return false;
    };
    for (int z = 0; z < k_PaintAreaCount; ++z) {
      const int width = z == 5 ? 256 : k_W;
      masks_[z] = MakeTexture(width, k_H, [&, z, width](int x, int) -> Rgba {
        if (transparentIn(z, BandOf(x, width))) return {1, 1, 1, 0};
        return z == 6 ? k_Mask6Colour : Rgba{1, 1, 1, 1};
      });
    }
    // Its left half covers band 5, its right half leaves band 6 alone.
    vinyl_ = MakeTexture(64, 64, [](int x, int) -> Rgba {
      return x < 32 ? k_VinylColour : Rgba{0, 0, 0, 1};
    });
    model_ = MakeTexture(k_W, k_H, [](int x, int) -> Rgba {
      return BandOf(x, k_W) == 7 ? k_ModelColour : Rgba{0, 0, 0, 0};
    });
    reflection_ = MakeTexture(k_W, k_H, [](int, int y) -> Rgba { return {0, 0, 0, y < k_H / 2 ? 0.25f : 0.75f}; });
    target_ = MakeTexture(k_W, k_H, nullptr);
  }
  void TearDown() override {
    glDeleteTextures(k_PaintAreaCount, masks_);
    for (GLuint t : {vinyl_, model_, reflection_, target_}) glDeleteTextures(1, &t);
  }

  std::vector<uint8_t> Compose(unsigned missing) {
    PaintTargetJob job;
    job.target = target_;
    job.width = k_W;
    job.height = k_H;
    for (int z = 0; z < k_PaintAreaCount; ++z)
      job.areaMasks[z] = (missing & k_AllMasks) || (z == 0 && (missing & k_Mask0)) ? 0 : masks_[z];
    job.vinyls[0] = {missing & k_Vinyl ? 0u : vinyl_, 384, 128, 128, 256};
    job.vinylCount = 1;
    job.modelTexture = missing & k_Model ? 0 : model_;
    job.reflectionMask = missing & k_Reflection ? 0 : reflection_;
    ComposePaintTargets(&job, 1, k_Paint);
    std::vector<uint8_t> texels(size_t(k_W) * k_H * 4);
    glBindTexture(GL_TEXTURE_2D, target_);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texels;
  }

  // The mean of a channel over the inner part of a band, in rows y0..y1.
  static float BandMean(const std::vector<uint8_t>& texels, int band, int channel, int y0, int y1) {
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = band * k_Band + 8; x < (band + 1) * k_Band - 8; ++x, ++count)
        sum += texels[(size_t(y) * k_W + x) * 4 + channel];
    return float(sum / count / 255.0);
  }

  GLuint masks_[k_PaintAreaCount] = {};
  GLuint vinyl_ = 0, model_ = 0, reflection_ = 0, target_ = 0;
};

Rgba Paint(int z) { return {k_Paint[z][0], k_Paint[z][1], k_Paint[z][2], 0}; }

TEST_F(PaintCompositorGl, EachBandFollowsItsLayersAndEveryMissingLayerIsLeftOut) {
  const Rgba p0 = Paint(0), p2 = Paint(2), c6 = k_Mask6Colour, v = k_VinylColour, m = k_ModelColour;
  const struct {
    const char* name;
    unsigned missing;
    Rgba bands[8];
    bool reflection;
  } cases[] = {
      {"every layer", k_None, {p0, p2, c6, c6, c6, v, p0, m}, true},
      // Area 0 is painted nowhere: area 1's mask starts the tile.
      {"no area 0 mask", k_Mask0, {c6, p2, c6, c6, c6, v, c6, m}, true},
      {"no mask at all", k_AllMasks, {p0, p0, p0, p0, p0, v, p0, m}, true},
      {"no vinyl", k_Vinyl, {p0, p2, c6, c6, c6, c6, p0, m}, true},
      {"no model texture", k_Model, {p0, p2, c6, c6, c6, v, p0, c6}, true},
      {"no reflection mask", k_Reflection, {p0, p2, c6, c6, c6, v, p0, m}, false},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> texels = Compose(c.missing);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
    for (int band = 0; band < 8; ++band) {
      for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(BandMean(texels, band, channel, 8, k_H - 8), c.bands[band][channel], 3.0f / 255.0f)
            << c.name << ", band " << band << ", channel " << channel;
      // The alpha is the reflection mask's: two levels, one per half.
      EXPECT_NEAR(BandMean(texels, band, 3, 8, k_H / 2 - 8), c.reflection ? 0.25f : 0.0f, 3.0f / 255.0f)
          << c.name << ", band " << band;
      EXPECT_NEAR(BandMean(texels, band, 3, k_H / 2 + 8, k_H - 8), c.reflection ? 0.75f : 0.0f, 3.0f / 255.0f)
          << c.name << ", band " << band;
    }
  }
}

TEST_F(PaintCompositorGl, NoSeamMidwayAndTheStateIsRestored) {
  const std::vector<uint8_t> texels = Compose(k_None);
  // Columns 250..261, where a 256-wide tile would end, all lie outside every area.
  for (int y = 16; y < k_H; y += 32)
    for (int x = 250; x < 262; ++x)
      for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(texels[(size_t(y) * k_W + x) * 4 + channel] / 255.0f, k_Mask6Colour[channel], 3.0f / 255.0f)
            << x << "," << y;

  GLint value = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &value);
  EXPECT_EQ(value, 0);
  glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &value);
  EXPECT_EQ(value, GL_TEXTURE0_ARB);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
  EXPECT_EQ(value, 0);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_MODULATE);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 800);
  EXPECT_EQ(viewport[3], 600);
  float colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
}

}  // namespace
