// velocade_race: races on the game's own code, data and threads, without the
// menus, printing one line per cycle and a summary line. Run it from the
// folder that holds base/, under an X display.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainLoop.h"
#include "app/Startup.h"
#include "core/Settings.h"
#include "simulation/Handover.h"
#include "tools/race/EffectFigures.h"
#include "tools/race/RaceDriver.h"
#include "tools/race/RaceFigures.h"
#include "tools/race/PassTimes.h"
#include "tools/race/RaceOptions.h"
#include "tools/race/RaceReport.h"
#include "tools/race/RaceShow.h"
#include "tools/race/RaceSights.h"
#include "tools/race/TickTimes.h"
#include "tools/race/TracksideWatch.h"
#include "tools/race/Watchdog.h"

namespace fs = std::filesystem;

namespace {

constexpr int k_ExitBadUse = 2;
constexpr int k_ExitNoStart = 1;
constexpr int k_ExitFilesMissing = 4;
constexpr size_t k_MostTicksTimed = size_t(1) << 24;
constexpr int k_ExitRaceFaults = 5;

// The run's own documents folder, so the player's settings and career are
// never read or written.
std::string MakeDocumentsFolder() {
  std::string pattern = (fs::temp_directory_path() / "velocade_race.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  setenv("XDG_DOCUMENTS_DIR", pattern.c_str(), 1);
  return pattern;
}

// The run's settings file: the first-start settings with the levels the
// command line sets, read back by the game's own start-up.
void WriteRunSettings(const RaceOptions& options) {
  LoadSettings();
  const struct {
    int32_t level;
    int32_t* setting;
  } levels[] = {{options.shadowDetail, &g_ShadowDetail},
                {options.reflectionQuality, &g_ReflectionQuality},
                {options.particles, &g_ParticlesOn},
                {options.motionBlur, &g_MotionBlurOn}};
  for (const auto& level : levels)
    if (level.level >= 0) *level.setting = level.level;
  SaveSettings();
}

bool UserFilesSaved(const fs::path& documents) {
  std::error_code error;
  return fs::is_regular_file(documents / "Velocade" / "menu.inf", error) &&
         fs::is_regular_file(documents / "Velocade" / "career.inf", error);
}

// Room for every tick of the run's races, with some to spare; with the real
// clock, for frames as short as half a millisecond.
size_t TickCapacity(const RaceOptions& options) {
  const double perSecond = options.frameMs > 0.0 ? 1000.0 / options.frameMs : 2000.0;
  const double ticks = double(options.tracks.size()) * options.cycles * (options.raceSeconds + 2.0) * perSecond;
  return size_t(std::min(ticks, double(k_MostTicksTimed)));
}

RaceFigures FiguresOfTheRun(const RaceOptions& options) {
  RaceFigures figures;
  const RacingTime racing = RaceRunRacingTime();
  figures.raceSeconds = racing.raceSeconds;
  figures.wallSeconds = racing.wallSeconds;
  figures.ticks = TicksRun();
  figures.tickUs = TickTimesUs();
  figures.drawn = options.draw;
  figures.frameMs = DrawnFrameMs();
  figures.checksum = CarMatrixChecksum(g_RenderCarMatrix);
  return figures;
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

  WriteRunSettings(options);
  InstallRaceClocks(options);
  ReserveTickTimes(TickCapacity(options));
  BeginRaceSights(options);
  BeginTracksideWatch(options);
  StartWatchdog();
  BeginRaceRun(options);
  if (StartGame(TimedWorkerThreadMain) != GameStart::Started) {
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

  const StartTimes start = RaceRunStartTimes();
  std::printf("start title_shown_ms=%.0f title_ready_ms=%.0f\n", start.titleShownMs, start.titleReadyMs);
  if (options.quit) std::printf("quit_ms=%.0f\n", RaceRunMsSinceQuit());
  if (options.passTimes) std::printf("%s", PassTimesReport(DrawnFrameMs()).c_str());
  if (options.stepMedians) std::printf("%s", StepMediansReport().c_str());
  const bool saved = UserFilesSaved(documents);
  std::printf("user_files=%s\n", saved ? "saved" : "missing");
  std::printf("%s", RaceShowLines(options).c_str());
  std::printf("%s", TracksideWatchLines(options).c_str());
  // The worker has ended: its tick times and the last render copies are final.
  std::printf("%s%s\n", SummaryLine(int32_t(options.tracks.size()), RaceRunCycles(), options.laps).c_str(),
              RaceFigureKeys(FiguresOfTheRun(options)).c_str());
  fs::remove_all(documents);
  int32_t faults = 0;
  for (const CycleRecord& cycle : RaceRunCycles()) faults += cycle.faults;
  if (faults > 0) {
    std::fprintf(stderr, "velocade_race: %d broken race rules (the FAULT lines)\n", faults);
    return k_ExitRaceFaults;
  }
  return saved ? 0 : k_ExitFilesMissing;
}
