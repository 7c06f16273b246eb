// Time, message boxes, folders and the statistics page on SDL2.
#include "platform/Platform.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <ctime>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Atomic because both threads read the clock while a test may replace it. The release store and
// acquire load also make visible what the setter wrote beforehand.
std::atomic<PlatformClockFn> g_ClockOverride{nullptr};
std::atomic<PlatformWallClockFn> g_WallClockOverride{nullptr};
PlatformMessageBoxHook g_MessageBoxHook = nullptr;

// Both threads read the clock, so the timer is started once under the
// language's guard rather than tested and started on every read.
uint32_t RealMilliseconds() {
  static const bool started = SDL_InitSubSystem(SDL_INIT_TIMER) == 0;
  (void)started;
  // Counts from SDL's start and wraps to 0 after 2^32 milliseconds, about 49.7 days, so compare
  // times by unsigned difference.
  return SDL_GetTicks();
}

// The value of XDG_DOCUMENTS_DIR in ~/.config/user-dirs.dirs, with $HOME expanded.
std::string DocumentsFromUserDirs(const std::string& home) {
  // An unset and an empty variable count the same here.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string path = (config && *config) ? std::string(config) : home + "/.config";
  std::ifstream file(path + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(file, line)) {
    // The key must start the line, which also passes over lines commented out with #. The first
    // match wins.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // With home /home/u, "$HOME/Papers" becomes /home/u/Papers: the five characters of $HOME are
    // replaced and the rest kept.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  // Reached when the file cannot be opened or lacks the key; PlatformDocumentsFolder then takes
  // its default.
  return {};
}

// Stops at one character so that the root folder "/" survives; "/a//" becomes "/a".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

uint32_t PlatformMilliseconds() {
  // Loaded once into a local, so a reset to null between the test and the call cannot lead to a
  // null call.
  PlatformClockFn clock = g_ClockOverride.load(std::memory_order_acquire);
  return clock ? clock() : RealMilliseconds();
}

void PlatformSetClock(PlatformClockFn clock) { g_ClockOverride.store(clock, std::memory_order_release); }

uint32_t PlatformWallSeconds() {
  PlatformWallClockFn clock = g_WallClockOverride.load(std::memory_order_acquire);
  return clock ? clock() : static_cast<uint32_t>(std::time(nullptr));
}

void PlatformSetWallClock(PlatformWallClockFn clock) {
  g_WallClockOverride.store(clock, std::memory_order_release);
}

void PlatformSleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void PlatformYield() { std::this_thread::yield(); }

void PlatformReleaseFreeMemory() { malloc_trim(0); }

void PlatformMessageBox(const std::string& text, const std::string& caption, PlatformIcon icon) {
  if (g_MessageBoxHook) {
    g_MessageBoxHook(text, caption, icon);
    return;
  }
  Uint32 flags = icon == PlatformIcon::Information ? SDL_MESSAGEBOX_INFORMATION
                 : icon == PlatformIcon::Stop      ? SDL_MESSAGEBOX_ERROR
                                                   : SDL_MESSAGEBOX_WARNING;
  SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}

void PlatformSetMessageBoxHook(PlatformMessageBoxHook hook) { g_MessageBoxHook = hook; }

std::string PlatformDocumentsFolder() {
  const char* env = std::getenv("XDG_DOCUMENTS_DIR");
  // Taken as it stands: $HOME is expanded only in values from the file.
  if (env && *env) return WithoutTrailingSlash(env);
  const char* homeEnv = std::getenv("HOME");
  std::string home = (homeEnv && *homeEnv) ? homeEnv : ".";
  std::string fromFile = DocumentsFromUserDirs(home);
  if (!fromFile.empty()) return WithoutTrailingSlash(fromFile);
  return WithoutTrailingSlash(home + "/Documents");
}

bool PlatformMakeFolder(const std::string& path) {
  // An existing name may be a plain file, so stat has the last word. Parent folders are not
  // created; without them mkdir fails and the result is false.
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  return false;
}

std::string PlatformStatsPageUrl(const std::string& pagePath) {
  std::string server = VELOCADE_STATS_SERVER;
  if (server.empty()) return {};
  while (!server.empty() && server.back() == '/') server.pop_back();
  // No separator is added after the server's own slashes are removed, so pagePath has to bring its
  // leading slash.
  return server + pagePath;
}

void PlatformOpenStatsPage(const std::string& pagePath) {
  std::string url = PlatformStatsPageUrl(pagePath);
  if (!url.empty()) SDL_OpenURL(url.c_str());
}
