// The game's only door to the operating system. Everything here is built on
// SDL2 (and OpenAL Soft for the audio environment); no other folder includes
// an SDL header. Unless a function says otherwise it belongs to the main thread.
#pragma once

#include <cstdint>
#include <string>

// ---- Time -------------------------------------------------------------------

// A 32-bit millisecond counter that wraps like the old multimedia timer.
// Thread-safe. Tests replace the clock to drive time by hand.
uint32_t PlatformMilliseconds();
using PlatformClockFn = uint32_t (*)();
void PlatformSetClock(PlatformClockFn clock);  // nullptr restores the real clock

// Whole seconds of the wall clock, for seeding random numbers. Thread-safe.
// The race harness replaces it so that a run draws the same race again.
uint32_t PlatformWallSeconds();
using PlatformWallClockFn = uint32_t (*)();
void PlatformSetWallClock(PlatformWallClockFn clock);  // nullptr restores the real clock

void PlatformSleep(uint32_t milliseconds);  // thread-safe
void PlatformYield();                       // thread-safe: gives up the time slice of a busy wait
// Thread-safe: hands the heap's free pages back to the system, so memory
// freed after a large load does not stay resident.
void PlatformReleaseFreeMemory();

// ---- Message boxes ----------------------------------------------------------

enum class PlatformIcon { Exclamation, Stop, Information };

// Shows a blocking box, or hands it to the hook when one is set (tests record
// messages there instead of blocking).
void PlatformMessageBox(const std::string& text, const std::string& caption, PlatformIcon icon);
using PlatformMessageBoxHook = void (*)(const std::string& text, const std::string& caption,
                                        PlatformIcon icon);
void PlatformSetMessageBoxHook(PlatformMessageBoxHook hook);  // nullptr shows real boxes

// ---- Folders and the web page -----------------------------------------------

// The user's documents folder: XDG_DOCUMENTS_DIR (environment, then
// ~/.config/user-dirs.dirs), else ~/Documents. No trailing slash.
std::string PlatformDocumentsFolder();
// Creates one folder when it is missing; true when it exists afterwards.
bool PlatformMakeFolder(const std::string& path);

// Opens the statistics page on the build's stats server in the browser; does
// nothing while that server setting is empty. The result is not reported.
void PlatformOpenStatsPage(const std::string& pagePath);
// The address the page would open at, empty when no server is set.
std::string PlatformStatsPageUrl(const std::string& pagePath);

// ---- Window and OpenGL contexts (main thread unless said otherwise) --------

// Starts SDL's video and event subsystems; false when no display can be opened.
// From here on SIGINT and SIGTERM arrive as a quit event.
bool PlatformInitVideo();
void PlatformQuitVideo();

// The primary display's mode list, by index from 0; false past the end.
bool PlatformGetDisplayMode(int index, int* width, int* height);

// Creates the full-screen window: RGBA 8/8/8/8, depth 24, double buffer,
// compatibility profile. It takes the display mode of exactly width x height
// when the display lists one, else the desktop mode (the drawable size then
// tells the real size). The OS cursor is hidden: the game draws its own.
// While the window is inactive SDL minimises it and the desktop gets its own
// mode back; activation takes the game's mode again.
bool PlatformCreateWindow(const char* title, int width, int height);
void PlatformDestroyWindow();
// Shows and raises the window and gives it the keyboard focus.
void PlatformShowWindow();
void PlatformDrawableSize(int* width, int* height);
void PlatformShowCursor(bool shown);

// The render context, then the loader context sharing its textures and display
// lists. Both are created on the main thread; creating one leaves it current.
bool PlatformCreateRenderContext();
bool PlatformCreateLoaderContext();
bool PlatformRenderContextExists();
bool PlatformMakeRenderContextCurrent();  // main thread
bool PlatformMakeLoaderContextCurrent();  // worker thread, around each loading job
bool PlatformReleaseCurrentContext();     // either thread: no context current
bool PlatformDeleteRenderContext();
void PlatformDeleteLoaderContext();
// Loads the GL entry points for the current context; false when GLEW fails.
bool PlatformLoadGlEntryPoints();
// What went wrong in the last of the calls above that failed on the main
// thread ("render context current: ..."), for test failures and bug reports:
// the game's own messages stay as the player knows them. Main thread.
const std::string& PlatformLastFailure();
// Vertical synchronisation off; a driver that refuses is ignored.
void PlatformDisableSwapInterval();
void PlatformSwapBuffers();

// ---- Events -----------------------------------------------------------------

enum class PlatformEventType {
  None,
  Quit,         // quit request (SIGINT and SIGTERM too)
  Close,        // the window's close button
  Activate,     // focus gained and not minimised
  Deactivate,   // focus lost or minimised
  KeyDown,
  KeyUp,
  MouseMove,
  ButtonDown,
  ButtonUp,
  Resize,
};

enum class PlatformButton { Left, Right, Other };

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::None;
  int virtualKey = 0;      // keys: the Windows virtual-key code, 0 for keys the game has none for
  bool altHeld = false;    // keys: an Alt key was held
  int x = 0, y = 0;        // mouse move: cursor in window pixels; resize: new size
  PlatformButton button = PlatformButton::Other;
};

// Takes one event from the queue without waiting; false when the queue is
// empty. Events the game does not use come back as PlatformEventType::None.
bool PlatformPollEvent(PlatformEvent* event);
// Queues a quit request with code 0, as closing the window does.
void PlatformPostQuit();

// The Windows virtual-key code of an SDL key name ("Left", "Keypad Enter",
// "A", ";"), 0 when the game has no code for it. The settings store key
// bindings as these codes, so this table is what binds a key.
int PlatformVirtualKeyForKeyName(const char* sdlKeyName);

// ---- Test support -----------------------------------------------------------

// Creates a hidden window with a compatibility OpenGL context current on the
// calling thread and the GL entry points loaded, for tests that draw. Needs
// an X display (Xvfb in headless runs). Returns false when none can be made.
bool PlatformCreateTestGlContext(int width, int height);
void PlatformDestroyTestGlContext();
