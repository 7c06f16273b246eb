// The game's full-screen window with its render and loader contexts, and the
// handling of its events into the input state. Main thread only, but for
// g_RendererInitialised, which the worker also reads.
#pragma once

#include <atomic>

#include "platform/Platform.h"

// Creates the window of width x height (always RGBA 8/8/8/8, whatever the
// display's colour depth) with the render context current on the calling
// thread and the loader context ready for the worker, and sets g_ScreenMode
// from the settings' mode and the size the window really got. On failure it has shown
// its message, released what it made and returns false.
bool CreateMainWindow(const char* title, int width, int height);

// Releases the renderer's objects, both contexts and the window; a release
// that fails shows a "SHUTDOWN ERROR" box and the release goes on.
void DestroyMainWindow();

// True when the display lists a mode of exactly width x height, at any depth.
bool IsDisplayModeAvailable(int width, int height);

// One event of the window: activation, close, keys, mouse and size.
void HandleWindowEvent(const PlatformEvent& event);

// Set by the start-up once the renderer has made its objects, so the shutdown
// deletes them. It is also the worker's go-ahead: the renderer's set-up
// writes what the loading jobs read (the anisotropy limit, the unloaded mark
// of every car slot) after the worker has started, so the start-up stores the
// word with release and the worker takes no job before it reads it true
// with acquire.
extern std::atomic<bool> g_RendererInitialised;
