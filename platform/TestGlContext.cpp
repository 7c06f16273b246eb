// A hidden window with a GL context for the tests that draw.
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

#include <SDL2/SDL.h>

namespace {
SDL_Window* g_TestWindow = nullptr;
SDL_GLContext g_TestContext = nullptr;
}  // namespace

bool PlatformCreateTestGlContext(int width, int height) {
  // A second call makes the existing context current again and ignores width and height.
  if (g_TestContext) return SDL_GL_MakeCurrent(g_TestWindow, g_TestContext) == 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Must come before SDL_CreateWindow, which reads the pixel format.
  PlatformSetPixelFormat();
  g_TestWindow = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                  height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!g_TestWindow) return false;
  g_TestContext = SDL_GL_CreateContext(g_TestWindow);
  if (!g_TestContext) {
    SDL_DestroyWindow(g_TestWindow);
    g_TestWindow = nullptr;
    return false;
  }
  if (!PlatformLoadGlEntryPoints()) {
    // Both handles are set by now, so the common teardown frees and nulls them, and a later call
    // starts afresh.
    PlatformDestroyTestGlContext();
    return false;
  }
  return true;
}

void PlatformDestroyTestGlContext() {
  // The context goes before the window it was made on.
  if (g_TestContext) SDL_GL_DeleteContext(g_TestContext);
  if (g_TestWindow) SDL_DestroyWindow(g_TestWindow);
  g_TestContext = nullptr;
  g_TestWindow = nullptr;
}
