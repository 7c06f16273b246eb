// A hidden window with a GL context for the tests that draw.
#include "platform/Platform.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

namespace {
SDL_Window* g_TestWindow = nullptr;
SDL_GLContext g_TestContext = nullptr;
}  // namespace

bool PlatformCreateTestGlContext(int width, int height) {
  if (g_TestContext) return SDL_GL_MakeCurrent(g_TestWindow, g_TestContext) == 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  g_TestWindow = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                  height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!g_TestWindow) return false;
  g_TestContext = SDL_GL_CreateContext(g_TestWindow);
  if (!g_TestContext) {
    SDL_DestroyWindow(g_TestWindow);
    g_TestWindow = nullptr;
    return false;
  }
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK) {
    PlatformDestroyTestGlContext();
    return false;
  }
  glGetError();  // glewInit may leave an error behind on some drivers
  return true;
}

void PlatformDestroyTestGlContext() {
  if (g_TestContext) SDL_GL_DeleteContext(g_TestContext);
  if (g_TestWindow) SDL_DestroyWindow(g_TestWindow);
  g_TestContext = nullptr;
  g_TestWindow = nullptr;
}
