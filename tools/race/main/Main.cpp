// velocade_race: races on the game's own code, data and threads, without the
// menus, printing one line per cycle and a summary line. Run it from the
// folder that holds base/, under an X display.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainLoop.h"
#include "app/Startup.h"
#include "app/WorkerThread.h"
#include "tools/race/RaceDriver.h"
#include "tools/race/RaceOptions.h"
#include "tools/race/RaceReport.h"
#include "tools/race/Watchdog.h"

namespace fs = std::filesystem;

namespace {

constexpr int k_ExitBadUse = 2;
constexpr int k_ExitNoStart = 1;
constexpr int k_ExitFilesMissing = 4;

// The run's own documents folder, so the player's settings and career are
// never read or written.
std::string MakeDocumentsFolder() {
  std::string pattern = (fs::temp_directory_path() / "velocade_race.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  setenv("XDG_DOCUMENTS_DIR", pattern.c_str(), 1);
  return pattern;
}

bool UserFilesSaved(const fs::path& documents) {
  std::error_code error;
  return fs::is_regular_file(documents / "Velocade" / "menu.inf", error) &&
         fs::is_regular_file(documents / "Velocade" / "career.inf", error);
}

}  // namespace

int main(int argc, char** argv) {
  RaceOptions options;
  std::string error;
  if (!ParseRaceOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "velocade_race: %s\n%s", error.c_str(), k_RaceUsage);
    return k_ExitBadUse;
  }
  if (!fs::is_directory("base")) {
    std::fprintf(stderr, "velocade_race: no base/ here\n%s", k_RaceUsage);
    return k_ExitBadUse;
  }
  const std::string documents = MakeDocumentsFolder();
  if (documents.empty()) {
    std::fprintf(stderr, "velocade_race: cannot make a documents folder\n");
    return k_ExitNoStart;
  }

  InstallRaceClocks(options);
  StartWatchdog();
  BeginRaceRun(options);
  if (StartGame(WorkerThreadMain) != GameStart::Started) {
    std::fprintf(stderr, "velocade_race: the game did not start\n");
    StopWatchdog();
    fs::remove_all(documents);
    return k_ExitNoStart;
  }
  while (MainLoopPass(RaceRunFrame)) {
  }
  NoteProgress(RacePhase::Done);
  ShutDownGame();
  StopWatchdog();

  if (options.quit) std::printf("quit_ms=%.0f\n", RaceRunMsSinceQuit());
  const bool saved = UserFilesSaved(documents);
  std::printf("user_files=%s\n", saved ? "saved" : "missing");
  std::printf("%s\n", SummaryLine(int32_t(options.tracks.size()), RaceRunCycles()).c_str());
  fs::remove_all(documents);
  return saved ? 0 : k_ExitFilesMissing;
}
