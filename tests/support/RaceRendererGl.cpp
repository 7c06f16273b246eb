/*
 * Keeps the shadow map size and both screen values before overwriting them, so teardown can put
 * them back. The globals are set before InitRenderer runs, and the context is destroyed last.
 */
#include "tests/support/RaceRendererGl.h"

#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"

int32_t RaceRendererGl::shadowMapSize_ = 0;
ScreenId RaceRendererGl::screen_ = ScreenId::Race;
ScreenId RaceRendererGl::nextScreen_ = ScreenId::Race;

void RaceRendererGl::SetUpTestSuite() {
  ASSERT_TRUE(PlatformCreateTestGlContext(800, 600));
  g_ResolutionIndex = 0;
  g_ScreenWidth = 800, g_ScreenHeight = 600;
  shadowMapSize_ = g_ShadowMapSize;
  g_ShadowMapSize = 16;
  g_AntiAliasSamples = 0;
  // The drawing projection is the race's only while the screen is the race.
  screen_ = g_Screen;
  nextScreen_ = g_NextScreen;
  g_Screen = g_NextScreen = ScreenId::Race;
  ASSERT_TRUE(InitRenderer());
}

void RaceRendererGl::TearDownTestSuite() {
  // Runs while the test context still exists, since GL objects can only be deleted through a
  // current context.
  DeleteRenderTargets();
  g_ShadowMapSize = shadowMapSize_;
  g_Screen = screen_;
  g_NextScreen = nextScreen_;
  PlatformDestroyTestGlContext();
}
