// Start-up values and the sound device.
#include <gtest/gtest.h>

#include "app/Startup.h"

namespace {

TEST(Startup, ShadowMapSizeFromTheShadowDetail) {
  struct Case {
    int32_t detail, size;
  } cases[] = {{0, 16}, {1, 1024}, {2, 4096}, {3, 8192}, {5, 1024}, {-1, 1024}};
  for (const Case& c : cases) EXPECT_EQ(ShadowMapSizeForDetail(c.detail), c.size) << c.detail;
}

// OpenAL Soft has no device called "Generic Software": the default one opens.
TEST(Startup, SoundDeviceFallsBackToTheDefaultDevice) {
  ASSERT_TRUE(OpenSoundDevice());
  CloseSoundDevice();
}

}  // namespace
