/*
 * Opens and closes the game's window and turns its events into input and activity state. Creation
 * runs through steps that build on each other: video, window, render context, loader context, GL
 * entry points. A failure after the first step goes through DestroyMainWindow, which therefore has
 * to cope with a half-built window as well as a full shutdown. Events arrive one at a time from
 * the main loop, and g_WindowActive, set here, decides whether that loop draws.
 */
#include "app/Window.h"

#include "core/Gl.h"
#include "core/Input.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "core/UiTextures.h"
#include "render/Font.h"
#include "render/RenderTargets.h"
#include "render/View.h"

std::atomic<bool> g_RendererInitialised{false};

namespace {

void ShowError(const char* text, PlatformIcon icon = PlatformIcon::Exclamation) {
  PlatformMessageBox(text, "ERROR", icon);
}

void ShowShutdownError(const char* text) {
  PlatformMessageBox(text, "SHUTDOWN ERROR", PlatformIcon::Information);
}

// Releases first and reports second, so the message box appears after the window has gone. The
// result is false in every case, so callers can return it directly.
bool FailAfterRelease(const char* text) {
  DestroyMainWindow();
  ShowError(text);
  return false;
}

void OnActivated() {
  g_WindowActive = 1;
  if (g_MusicOn) g_Music.Play();
  // The ambient sound resumes only when the race is the current or coming screen, while
  // deactivation pauses it on any screen.
  if (g_SoundOn && g_NextScreen.load() == ScreenId::Race) g_SoundAmbient.Play();
}

void OnDeactivated() {
  g_WindowActive = 0;
  if (g_MusicOn) g_Music.Pause();
  if (g_SoundOn) g_SoundAmbient.Pause();
}

}  // namespace

bool CreateMainWindow(const char* title, int width, int height) {
  if (!PlatformInitVideo()) {
    // Nothing has been made yet, so this failure skips the release that the later ones need.
    ShowError("Failed To Register The Window Class.");
    return false;
  }
  if (!PlatformCreateWindow(title, width, height)) return FailAfterRelease("Window Creation Error.");
  if (!PlatformCreateRenderContext()) return FailAfterRelease("Can't Create A GL Rendering Context.");
  if (!PlatformCreateLoaderContext())
    return FailAfterRelease("Can't Create A GL Texture Loading Context.");
  // The context is made current before the entry points are loaded, since on some platforms their
  // lookup depends on the current context.
  if (!PlatformMakeRenderContextCurrent() || !PlatformLoadGlEntryPoints())
    return FailAfterRelease("Can't Activate The GL Rendering Context.");
  PlatformDisableSwapInterval();
  PlatformShowWindow();
  int drawableWidth = 0, drawableHeight = 0;
  PlatformDrawableSize(&drawableWidth, &drawableHeight);
  g_ScreenMode = ScreenModeFor(g_ResolutionIndex, drawableWidth, drawableHeight);
  SetViewportAndProjection(drawableWidth, drawableHeight);
  return true;
}

void DestroyMainWindow() {
  // These deletions need the render context, so they come before its release. The flag is false
  // when creation failed before the renderer existed, and clearing it keeps a second call from
  // deleting the objects again.
  if (g_RendererInitialised.load(std::memory_order_relaxed)) {
    DeleteRenderTargets();
    DeleteFont1();
    DeleteFont2();
    DestroyUiTextures();
    g_RendererInitialised.store(false, std::memory_order_relaxed);
  }
  PlatformShowCursor(true);
  if (PlatformRenderContextExists()) {
    if (!PlatformReleaseCurrentContext()) ShowShutdownError("Release Of DC And RC Failed.");
    if (!PlatformDeleteRenderContext()) ShowShutdownError("Release Rendering Context Failed.");
  }
  PlatformReleaseCurrentContext();
  PlatformDeleteLoaderContext();
  PlatformDestroyWindow();
  PlatformQuitVideo();
}

bool IsDisplayModeAvailable(int width, int height) {
  int w = 0, h = 0;
  // The list ends at the first index the platform refuses; with no modes listed the answer is
  // false.
  for (int i = 0; PlatformGetDisplayMode(i, &w, &h); ++i)
    if (w == width && h == height) return true;
  return false;
}

void HandleWindowEvent(const PlatformEvent& event) {
  switch (event.type) {
    case PlatformEventType::Activate: OnActivated(); break;
    case PlatformEventType::Deactivate: OnDeactivated(); break;
    // Closing only posts a quit. The loop meets it later as a Quit event and handles that itself,
    // which is why Quit does nothing below.
    case PlatformEventType::Close: PlatformPostQuit(); break;
    case PlatformEventType::KeyDown:
    case PlatformEventType::KeyUp:
      ApplyKeyEvent(event.virtualKey, event.type == PlatformEventType::KeyDown, event.altHeld);
      break;
    case PlatformEventType::Resize: SetViewportAndProjection(event.x, event.y); break;
    case PlatformEventType::MouseMove:
      g_MouseMoved = 1;
      g_CursorPos = {event.x, event.y};
      break;
    case PlatformEventType::ButtonDown:
    case PlatformEventType::ButtonUp:
      // ApplyMouseButton is told only left or not left, so without this test any further button
      // would count as the one that is not left.
      if (event.button != PlatformButton::Other)
        ApplyMouseButton(event.button == PlatformButton::Left,
                         event.type == PlatformEventType::ButtonDown);
      break;
    case PlatformEventType::Quit:
    case PlatformEventType::None: break;
  }
}
