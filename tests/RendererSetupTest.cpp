// The window-free rules of the renderer set-up: extension lists, the
// random-vector texels, the shadow jitter uniform and the driver limits.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "render/Shaders.h"

// Checks the set-up rules that need no GL context, mostly as tables of inputs and expected results
// passed straight to the functions. The random-vector bytes are the exception: they draw from the
// game's shared generator, so that test seeds it first.
TEST(RendererSetup, IsExtensionInList) {
  struct Case {
    const char* list;
    const char* name;
    bool found;
  };
  // A name matches only as a whole entry: neither a longer nor a shorter one counts, and the last
  // entry is found with or without a closing newline. An empty name is not found even where the
  // list has an empty line.
  const Case cases[] = {
      {"GL_ARB_multitexture\nGL_EXT_texture_env_combine", "GL_ARB_multitexture", true},
      {"GL_ARB_multitexture_extra\nGL_EXT_texture_env_combine", "GL_ARB_multitexture", false},
      {"GL_ARB_multi\nGL_EXT_texture_env_combine", "GL_ARB_multitexture", false},
      {"GL_EXT_texture_env_combine\nGL_ARB_multitexture", "GL_ARB_multitexture", true},
      {"GL_EXT_texture_env_combine\nGL_ARB_multitexture\n", "GL_ARB_multitexture", true},
      {"", "GL_ARB_multitexture", false},
      {"GL_EXT_a\n\nGL_EXT_b", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsExtensionInList(c.list, c.name), c.found) << '"' << c.list << "\" / " << c.name;
}

TEST(RendererSetup, FeaturesNeedTheWholeName) {
  // Names are separated by spaces here, by newlines in the table above.
  const GlFeatures features = FeaturesFromExtensions(
      "GL_ARB_multitexture_x GL_EXT_framebuffer_object GL_ARB_shader_objects");
  EXPECT_TRUE(features.framebufferObject);
  EXPECT_TRUE(features.shaderObjects);
  EXPECT_FALSE(features.multitexture);
  EXPECT_FALSE(features.framebufferMultisample);
  EXPECT_FALSE(FeaturesFromExtensions(nullptr).framebufferObject);
}

TEST(RendererSetup, RandomVectorTexel) {
  struct Case {
    int x, y;
    std::array<uint8_t, 3> bytes;
  };
  // The vector is scaled to length 1 and each part stored as 127.5 + 127.5 * part, rounded down:
  // (3, 4) becomes (0.6, 0.8), so 204 and 229.5, kept as 229.
  const Case cases[] = {
      {0, 0, {127, 127, 0}},  // a zero vector stays zero
      {3, 4, {204, 229, 0}},
      {999, 0, {255, 127, 0}},
      {0, 1, {127, 255, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(RandomVectorTexel(c.x, c.y), c.bytes) << c.x << ", " << c.y;
}

TEST(RendererSetup, RandomVectorBytesStayInTheFirstQuarter) {
  SeedGameRand(12345);
  const std::vector<uint8_t> bytes = RandomVectorBytes(64);
  ASSERT_EQ(bytes.size(), 64u * 64u * 3u);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // 127 encodes zero, so a smaller byte would mean a negative component.
    ASSERT_GE(bytes[i], 127) << i;
    ASSERT_GE(bytes[i + 1], 127) << i;
    ASSERT_EQ(bytes[i + 2], 0) << i;
  }
  EXPECT_TRUE(RandomVectorBytes(0).empty());
}

TEST(RendererSetup, DistortShadowTexel) {
  struct Case {
    int width, height, mapSize;
    std::array<float, 4> value;
  };
  // The first two values are width and height over 64 (800 / 64 = 12.5), the last two 1 over the
  // map size. Dividing by powers of two is exact in floats, so plain equality works.
  const Case cases[] = {
      {800, 600, 1024, {12.5f, 9.375f, 0.0009765625f, 0.0009765625f}},
      {1920, 1200, 4096, {30.0f, 18.75f, 0.000244140625f, 0.000244140625f}},
      {1280, 768, 16, {20.0f, 12.0f, 0.0625f, 0.0625f}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DistortShadowTexel(c.width, c.height, c.mapSize), c.value)
        << c.width << "x" << c.height;
}

TEST(RendererSetup, DriverLimits) {
  struct SampleCase {
    int requested;
    bool canMultisample;
    int maxSamples;
    int samples;
  };
  // The request is cut to the maximum, and becomes 0 without multisampling whatever the maximum
  // says.
  const SampleCase sampleCases[] = {
      {0, true, 4, 0}, {4, true, 4, 4}, {8, true, 4, 4}, {8, false, 8, 0}, {4, true, 0, 0},
  };
  for (const SampleCase& c : sampleCases)
    EXPECT_EQ(ClampAntiAliasSamples(c.requested, c.canMultisample, c.maxSamples), c.samples)
        << c.requested << " of " << c.maxSamples;
  // Only the upper limit applies: 16 passes unchanged.
  EXPECT_EQ(ClampShadowMapSize(8192, 4096), 4096);
  EXPECT_EQ(ClampShadowMapSize(16, 16384), 16);
  EXPECT_EQ(ClampShadowMapSize(1024, 16384), 1024);
}
