// The full-screen window, its two GL contexts and the event pump on SDL2.
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <string>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

SDL_Window* g_Window = nullptr;
SDL_GLContext g_RenderContext = nullptr;
SDL_GLContext g_LoaderContext = nullptr;
bool g_WindowFocused = true;
bool g_WindowMinimised = false;
bool g_ReportedActive = true;  // the game starts as if active
std::string g_LastFailure;

// Returns false so that a caller can record the step and fail in one expression. The text stays
// until the next failure; a later success does not clear it.
bool Failed(const char* step, const char* reason) {
  g_LastFailure = std::string(step) + ": " + reason;
  return false;
}
bool FailedInSdl(const char* step) { return Failed(step, SDL_GetError()); }

// Focus and minimise arrive as separate events; the game sees one activation
// state and hears only of its changes.
PlatformEventType ActivationChange() {
  // Losing focus and then minimising gives Deactivate once: the second event finds active still
  // false and returns None. On the way back RESTORED alone gives None, and FOCUS_GAINED then gives
  // Activate.
  bool active = g_WindowFocused && !g_WindowMinimised;
  if (active == g_ReportedActive) return PlatformEventType::None;
  g_ReportedActive = active;
  return active ? PlatformEventType::Activate : PlatformEventType::Deactivate;
}

void TranslateWindowEvent(const SDL_WindowEvent& window, PlatformEvent* event) {
  switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: event->type = PlatformEventType::Close; break;
    // SDL sends this for every size change, also one made by the program or a mode switch;
    // SDL_WINDOWEVENT_RESIZED would miss those.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      event->type = PlatformEventType::Resize;
      event->x = window.data1;
      event->y = window.data2;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: g_WindowFocused = true; event->type = ActivationChange(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: g_WindowFocused = false; event->type = ActivationChange(); break;
    case SDL_WINDOWEVENT_MINIMIZED: g_WindowMinimised = true; event->type = ActivationChange(); break;
    case SDL_WINDOWEVENT_RESTORED: g_WindowMinimised = false; event->type = ActivationChange(); break;
    default: break;
  }
}

PlatformButton ButtonOf(uint8_t button) {
  if (button == SDL_BUTTON_LEFT) return PlatformButton::Left;
  if (button == SDL_BUTTON_RIGHT) return PlatformButton::Right;
  return PlatformButton::Other;
}

// SDL lists modes of one size with the greater depth and refresh rate first, so the first match is
// the best. An SDL error gives a negative count and ends in false.
bool FindDisplayMode(int width, int height, SDL_DisplayMode* found) {
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w == width && mode.h == height) {
      *found = mode;
      return true;
    }
  }
  return false;
}

}  // namespace

// SDL reads these when a window or context is made, so they must be set before SDL_CreateWindow.
// The compatibility profile keeps the matrix stack, glBegin and client arrays that the drawing
// code uses.
void PlatformSetPixelFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
}

bool PlatformInitVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // Leaving the window gives the desktop its own mode back and coming back
  // takes the game's mode again, as a full-screen game should.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0 ||
         FailedInSdl("video");
}

void PlatformQuitVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

bool PlatformGetDisplayMode(int index, int* width, int* height) {
  SDL_DisplayMode mode;
  // A failed count is negative, so it rejects every index. On false the outputs keep their values.
  // Sizes can repeat, as depth and refresh rate are not passed on.
  if (index < 0 || index >= SDL_GetNumDisplayModes(0) || SDL_GetDisplayMode(0, index, &mode) != 0)
    return false;
  *width = mode.w;
  *height = mode.h;
  return true;
}

bool PlatformCreateWindow(const char* title, int width, int height) {
  PlatformSetPixelFormat();
  SDL_DisplayMode mode;
  bool exact = FindDisplayMode(width, height, &mode);
  // Without the mode the window is made at the desktop's size, so it covers
  // the screen even where no window manager stretches it.
  SDL_DisplayMode desktop;
  // For 800 x 600 on a 1920 x 1080 desktop that lacks the mode, the window becomes 1920 x 1080. If
  // the desktop query fails as well, the requested size stays.
  if (!exact && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                 (exact ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP);
  g_Window = SDL_CreateWindow(title, 0, 0, width, height, flags);
  if (!g_Window) return FailedInSdl("window");
  // mode holds data only when exact is true. Setting it fixes the depth and refresh rate too,
  // which SDL would otherwise take from the desktop.
  if (exact) SDL_SetWindowDisplayMode(g_Window, &mode);
  SDL_ShowCursor(SDL_DISABLE);
  // A new window starts from the state the game assumes, so its first FOCUS_GAINED reports nothing
  // and a FOCUS_LOST reports Deactivate.
  g_WindowFocused = true;
  g_WindowMinimised = false;
  g_ReportedActive = true;
  return true;
}

void PlatformDestroyWindow() {
  if (g_Window) SDL_DestroyWindow(g_Window);
  g_Window = nullptr;
}

void PlatformShowWindow() {
  if (!g_Window) return;
  SDL_ShowWindow(g_Window);
  SDL_RaiseWindow(g_Window);
}

void PlatformDrawableSize(int* width, int* height) {
  *width = *height = 0;
  if (g_Window) SDL_GL_GetDrawableSize(g_Window, width, height);
}

void PlatformShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

bool PlatformCreateRenderContext() {
  if (!g_Window) return false;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  g_RenderContext = SDL_GL_CreateContext(g_Window);
  return g_RenderContext != nullptr || FailedInSdl("render context");
}

bool PlatformCreateLoaderContext() {
  if (!g_Window || !g_RenderContext) return false;
  // SDL shares objects with whichever context is current at creation, hence the render context is
  // made current first.
  if (SDL_GL_MakeCurrent(g_Window, g_RenderContext) != 0) return FailedInSdl("render context current");
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  g_LoaderContext = SDL_GL_CreateContext(g_Window);
  // The attribute is global to SDL and is put back before the result is tested, so a failure
  // resets it too.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  return g_LoaderContext != nullptr || FailedInSdl("loader context");
}

bool PlatformRenderContextExists() { return g_RenderContext != nullptr; }

bool PlatformMakeRenderContextCurrent() {
  if (!g_Window || !g_RenderContext) return Failed("render context current", "no window or context");
  return SDL_GL_MakeCurrent(g_Window, g_RenderContext) == 0 || FailedInSdl("render context current");
}

bool PlatformMakeLoaderContextCurrent() {
  return g_Window && g_LoaderContext && SDL_GL_MakeCurrent(g_Window, g_LoaderContext) == 0;
}

// A context can be current on one thread at a time, so the thread that holds it calls this before
// another takes it over.
bool PlatformReleaseCurrentContext() { return SDL_GL_MakeCurrent(g_Window, nullptr) == 0; }

bool PlatformDeleteRenderContext() {
  if (!g_RenderContext) return true;
  SDL_GL_DeleteContext(g_RenderContext);
  g_RenderContext = nullptr;
  return true;
}

void PlatformDeleteLoaderContext() {
  if (g_LoaderContext) SDL_GL_DeleteContext(g_LoaderContext);
  g_LoaderContext = nullptr;
}

bool PlatformLoadGlEntryPoints() {
  // GLEW resolves functions for the current context, so one must be current here. The experimental
  // flag makes it fetch entry points the driver's extension list omits.
  glewExperimental = GL_TRUE;
  GLenum status = glewInit();
  if (status != GLEW_OK)
    return Failed("GL entry points", reinterpret_cast<const char*>(glewGetErrorString(status)));
  glGetError();  // glewInit may leave an error behind on some drivers
  return true;
}

const std::string& PlatformLastFailure() { return g_LastFailure; }

// The interval belongs to the current context, so the context that swaps must be current at the
// call.
void PlatformDisableSwapInterval() { SDL_GL_SetSwapInterval(0); }

void PlatformSwapBuffers() {
  if (g_Window) SDL_GL_SwapWindow(g_Window);
}

// Takes one event per call. True means one was taken, even if nothing here translates it, so a
// loop until false drains the queue.
bool PlatformPollEvent(PlatformEvent* event) {
  SDL_Event sdl;
  if (!SDL_PollEvent(&sdl)) return false;
  *event = PlatformEvent{};
  switch (sdl.type) {
    case SDL_QUIT: event->type = PlatformEventType::Quit; break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(sdl.window, event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event->type = sdl.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
      event->virtualKey = PlatformVirtualKeyForSdlKey(sdl.key.keysym.sym);
      event->altHeld = (sdl.key.keysym.mod & KMOD_ALT) != 0;
      break;
    case SDL_MOUSEMOTION:
      event->type = PlatformEventType::MouseMove;
      event->x = sdl.motion.x;
      event->y = sdl.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      event->type = sdl.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::ButtonDown
                                                    : PlatformEventType::ButtonUp;
      event->button = ButtonOf(sdl.button.button);
      event->x = sdl.button.x;
      event->y = sdl.button.y;
      break;
    default: break;
  }
  return true;
}

void PlatformPostQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL copies the event into its queue, so the local may go out of scope; PlatformPollEvent
  // returns it as Quit after the events queued before it.
  SDL_PushEvent(&quit);
}
