// The game window under the test display: both contexts, shared objects,
// eight alpha bits, the display-mode check and a silent release.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/Window.h"
#include "core/Gl.h"
#include "platform/Platform.h"

namespace {

std::vector<std::string> g_Messages;
void RecordMessage(const std::string& text, const std::string& caption, PlatformIcon) {
  g_Messages.push_back(caption + ": " + text + " (" + PlatformLastFailure() + ")");
}

TEST(MainWindow, TwoContextsShareTexturesAndReleaseSilently) {
  g_Messages.clear();
  PlatformSetMessageBoxHook(RecordMessage);
  ASSERT_TRUE(CreateMainWindow("Velocade", 800, 600)) << testing::PrintToString(g_Messages);

  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  EXPECT_GE(alphaBits, 8);

  // A texture made by the loader context on another thread is usable here.
  GLuint texture = 0;
  bool loaderCurrent = false;
  std::thread loader([&] {
    loaderCurrent = PlatformMakeLoaderContextCurrent();
    if (!loaderCurrent) return;
    const unsigned char pixel[4] = {1, 2, 3, 4};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFinish();
    PlatformReleaseCurrentContext();
  });
  loader.join();
  ASSERT_TRUE(loaderCurrent);
  EXPECT_TRUE(glIsTexture(texture));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  EXPECT_TRUE(IsDisplayModeAvailable(800, 600));
  EXPECT_FALSE(IsDisplayModeAvailable(801, 600));

  DestroyMainWindow();
  EXPECT_TRUE(g_Messages.empty()) << testing::PrintToString(g_Messages);
  PlatformSetMessageBoxHook(nullptr);
}

}  // namespace
