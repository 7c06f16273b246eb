// The GL benches' start: an 800 x 600 test context with the game's renderer
// set up on it at the first resolution, as the game starts at first run.
// Prints why it failed; main thread.
#pragma once

#include <cstdio>

#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/RendererInit.h"

inline bool StartBenchRenderer() {
  if (!PlatformCreateTestGlContext(800, 600)) {
    std::fprintf(stderr, "no GL context\n");
    return false;
  }
  g_ResolutionIndex = 0;
  g_ScreenWidth = 800;
  g_ScreenHeight = 600;
  g_ScreenMode = k_Resolutions[0];
  if (!InitRenderer()) {
    std::fprintf(stderr, "the renderer did not start\n");
    return false;
  }
  return true;
}
