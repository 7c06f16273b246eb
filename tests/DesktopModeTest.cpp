// A display without the settings' mode: the window takes the desktop's, and
// the renderer and the mouse follow the size the window really got.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Window.h"
#include "core/Gl.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "frontend/ScreenFlow.h"
#include "platform/Platform.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"

namespace {

TEST(ScreenMode, TheSettingsModeKeepsItsFixedFactors) {
  const Resolution mode = ScreenModeFor(1, 1024, 768);
  EXPECT_EQ(mode.mouseFactorX, k_Resolutions[1].mouseFactorX);
  EXPECT_EQ(mode.mouseFactorY, k_Resolutions[1].mouseFactorY);
  const Resolution unknown = ScreenModeFor(0, 0, 0);  // no drawable size to go by
  EXPECT_EQ(unknown.width, 800);
  EXPECT_EQ(unknown.height, 600);
}

TEST(ScreenMode, TheDesktopModeMapsItsCornersOntoTheInterfaceCorners) {
  struct Case {
    int32_t width, height;
    CursorPoint cursor;
    int32_t x, y;
  };
  const Case cases[] = {
      {1024, 768, {1023, 767}, 800, 600}, {1024, 768, {0, 0}, 0, 0},
      {1024, 768, {512, 384}, 400, 300},  {1920, 1080, {1919, 1079}, 800, 600},
      {640, 480, {639, 479}, 800, 600},   {1366, 768, {1365, 767}, 800, 600},
  };
  for (const Case& c : cases) {
    const Resolution mode = ScreenModeFor(0, c.width, c.height);
    EXPECT_EQ(mode.width, c.width);
    EXPECT_EQ(mode.height, c.height);
    const InterfacePoint p = MapCursorToInterface(c.cursor, mode);
    EXPECT_EQ(p.x, c.x) << c.width << " x " << c.height << " at " << c.cursor.x;
    EXPECT_EQ(p.y, c.y) << c.width << " x " << c.height << " at " << c.cursor.y;
  }
}

std::vector<std::string> g_Messages;
void RecordMessage(const std::string& text, const std::string& caption, PlatformIcon) {
  g_Messages.push_back(caption + ": " + text);
}

GLint RenderbufferSize(GLuint renderbuffer, GLenum which) {
  GLint size = 0;
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, renderbuffer);
  glGetRenderbufferParameterivEXT(GL_RENDERBUFFER_EXT, which, &size);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
  return size;
}

// Hands the window's events to the game's handling for up to ms
// milliseconds; true as soon as one of type until has been handled.
bool TakeEventsFor(uint32_t ms, PlatformEventType until = PlatformEventType::None) {
  const uint32_t start = PlatformMilliseconds();
  while (PlatformMilliseconds() - start < ms) {
    PlatformEvent event;
    if (!PlatformPollEvent(&event)) {
      PlatformSleep(10);
      continue;
    }
    HandleWindowEvent(event);
    if (until != PlatformEventType::None && event.type == until) return true;
  }
  return false;
}

// Needs a 1024 x 768 display that lists no 800 x 600 mode, so it runs only
// under tests/run/desktop_mode.sh, which makes one.
TEST(DesktopMode, TheRendererAndTheMouseUseTheRealDrawable) {
  g_Messages.clear();
  PlatformSetMessageBoxHook(RecordMessage);
  g_ResolutionIndex = 0;
  ASSERT_TRUE(CreateMainWindow("Velocade", 800, 600)) << testing::PrintToString(g_Messages);
  ASSERT_FALSE(IsDisplayModeAvailable(800, 600)) << "the display lists an 800 x 600 mode";
  EXPECT_EQ(g_ScreenMode.width, 1024);
  EXPECT_EQ(g_ScreenMode.height, 768);

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 1024);
  EXPECT_EQ(viewport[3], 768);
  EXPECT_TRUE(InitRenderer()) << testing::PrintToString(g_Messages);
  g_RendererInitialised = true;
  EXPECT_EQ(RenderbufferSize(g_SceneDepthRb, GL_RENDERBUFFER_WIDTH_EXT), 1024);
  EXPECT_EQ(RenderbufferSize(g_SceneDepthRb, GL_RENDERBUFFER_HEIGHT_EXT), 768);

  // A real click at the screen's bottom-right corner, through the event queue,
  // once the window has taken the events of its showing.
  TakeEventsFor(500);
  ASSERT_EQ(std::system("xdotool mousemove 1023 767 && xdotool click 1"), 0);
  ASSERT_TRUE(TakeEventsFor(5000, PlatformEventType::ButtonUp)) << "the click never arrived";
  const InterfacePoint p = MapCursorToInterface(g_CursorPos, g_ScreenMode);
  EXPECT_EQ(p.x, 800);
  EXPECT_EQ(p.y, 600);

  DestroyMainWindow();
  PlatformSetMessageBoxHook(nullptr);
}

}  // namespace
