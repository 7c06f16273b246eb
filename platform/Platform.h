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

void PlatformSleep(uint32_t milliseconds);  // thread-safe
void PlatformYield();                       // thread-safe: gives up the time slice of a busy wait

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

// ---- Test support -----------------------------------------------------------

// Creates a hidden window with a compatibility OpenGL context current on the
// calling thread and the GL entry points loaded, for tests that draw. Needs
// an X display (Xvfb in headless runs). Returns false when none can be made.
bool PlatformCreateTestGlContext(int width, int height);
void PlatformDestroyTestGlContext();
