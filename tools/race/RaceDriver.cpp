#include "tools/race/RaceDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "app/MainLoop.h"
#include "core/CarConfig.h"
#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/ScreenFlow.h"
#include "platform/Platform.h"
#include "render/CourseMarkers.h"
#include "render/PaintSources.h"
#include "render/RaceFrame.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/TracksideObjects.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/QuickDriver.h"
#include "tools/race/EffectFigures.h"
#include "tools/race/InjectedClock.h"
#include "tools/race/LapWatch.h"
#include "tools/race/PassTimes.h"
#include "tools/race/RamScene.h"
#include "tools/race/RaceShow.h"
#include "tools/race/RaceSights.h"
#include "tools/race/OpponentWatch.h"
#include "tools/race/TracksideWatch.h"
#include "tools/race/Watchdog.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int k_KeyEsc = 0x1B;
constexpr int k_KeyEnter = 0x0D;
constexpr float k_IntroSkipped = 11.0f;  // past the intro's wait before the first load
// The countdown's three seconds before the harness lets the cars go, and the
// longest lap run it waits for.
constexpr double k_CountdownSeconds = 3.0;
constexpr double k_LongestLapRunSeconds = 15.0 * 60.0;
// The clouds stand still in a race but drift on every menu frame, and the
// load's frames vary in number: with an injected clock each race starts them
// here, so its pictures repeat as its results do.
constexpr float k_RaceCloudScroll = 25.34f;

enum class Step { FirstLoad, LeaveTitle, Request, Loading, Racing, Pausing, Paused, Leaving, Finished };

struct Run {
  RaceOptions options;
  Step step = Step::FirstLoad;
  RacePhase phase = RacePhase::Starting;
  size_t trackIndex = 0;
  int32_t cycleOfTrack = 0;  // 0-based within the current track
  int32_t cycleNumber = 0;   // 0-based over the run
  Clock::time_point requested;
  Clock::time_point lastRaceFrame;
  Clock::time_point raceStarted;
  double raceSeconds = 0.0;  // of the cycle's race
  RacingTime racing;         // over the run
  bool quitPosted = false;
  Clock::time_point quitAt;
  CycleRecord cycle;
  LapRecord laps;
  FieldRecord field;
  bool flipped = false;
  std::vector<CycleRecord> cycles;
  Clock::time_point begun;  // just before the game starts
  StartTimes start;
};

Run g_Run;
InjectedClock g_InjectedClock;
uint32_t g_SeedSeconds = 0;

uint32_t InjectedMilliseconds() { return g_InjectedClock.Milliseconds(); }
uint32_t SeedSeconds() { return g_SeedSeconds; }

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Enters a phase, which is progress; quits the game there when the command
// line asks for it. Staying in a phase is not progress.
void EnterPhase(RacePhase phase) {
  if (phase == g_Run.phase) return;
  g_Run.phase = phase;
  NoteProgress(phase);
  if (g_Run.options.quit && g_Run.options.quitIn == phase && !g_Run.quitPosted) {
    g_Run.quitPosted = true;
    g_Run.quitAt = Clock::now();
    std::printf("quit phase=%s\n", RacePhaseName(phase));
    PlatformPostQuit();
  }
}

bool LastCycleOfTrack() { return g_Run.cycleOfTrack + 1 >= g_Run.options.cycles; }

// The seed a cycle's race load draws its opponents and music from.
void SeedCycle() { g_SeedSeconds = g_Run.options.seed + uint32_t(g_Run.cycleNumber); }

void BeginCycleRecord() {
  g_Run.cycle = CycleRecord{};
  g_Run.cycle.track = g_Run.options.tracks[g_Run.trackIndex];
  g_Run.requested = Clock::now();
}

// As the quick race's Start button: the track, the load request, the loading screen.
void RequestRace() {
  g_Career.raceMode = RaceMode::QuickRace;
  g_Career.quickTrack = g_Run.options.tracks[g_Run.trackIndex];
  SeedCycle();
  BeginCycleRecord();
  g_LoadState.store(LoadState::LoadRace, std::memory_order_release);
  g_NextScreen = ScreenId::Loading;
  g_ScreenFade = -1.0f;
  g_Run.step = Step::Loading;
  EnterPhase(RacePhase::Loading);
}

void RaceLoaded() {
  g_Run.cycle.loadMs = MsSince(g_Run.requested);
  g_Run.cycle.player = g_Cars[0].carId;
  for (int i = 0; i < 3; ++i) g_Run.cycle.opponents[i] = g_Cars[i + 1].carId;
  g_Run.cycle.objects = g_TracksideObjectCount;
  g_Run.cycle.waypoints = g_LastWaypoint + 1;
  g_Run.raceSeconds = 0.0;
  g_Run.laps = LapRecord{};
  g_Run.laps.laps = g_Run.options.laps;
  g_Run.field = FieldRecord{};
  g_Run.field.laps = g_Run.options.laps;
  g_Run.flipped = false;
  // Under the injected clock each race starts its clouds and the marker's
  // pulse at one place, whatever number of frames the load took.
  if (g_Run.options.frameMs > 0.0) {
    g_CloudScroll = k_RaceCloudScroll;
    g_MarkerPulsePhase = 0.0f;
  }
  g_Run.lastRaceFrame = g_Run.raceStarted = Clock::now();
  ResetRaceSights();
  StartQuickDriver();
  BeginRamScene(g_Run.options.ramSign);
  ResetTracksideWatch();
  BeginRaceShow(g_Run.options);
  g_Run.step = Step::Racing;
  EnterPhase(RacePhase::Race);
}

void EndCycle() {
  g_Run.cycle.rssMb = ResidentMb();
  if (g_Run.options.laps > 0) {
    g_Run.cycle.carsFinished = g_Run.laps.carsFinished;
    g_Run.cycle.playerPlace = g_Run.laps.finishAt >= 0.0 ? g_Run.laps.playerPlace : 0;
    std::printf("%s\n", LapLine(g_Run.laps).c_str());
    CloseField(g_Run.field);
    g_Run.cycle.faults = FieldFaults(g_Run.field);
    std::printf("%s\n", FieldLines(g_Run.field).c_str());
  }
  if (g_Run.options.ramScene) std::printf("%s\n", RamSceneLine().c_str());
  g_Run.cycles.push_back(g_Run.cycle);
  std::printf("%s\n", CycleLine(g_Run.cycleNumber + 1, g_Run.cycle).c_str());
  std::fflush(stdout);
  ++g_Run.cycleNumber;
  ++g_Run.cycleOfTrack;
}

// On the pause screen, as its buttons: Restart into the next cycle of this
// track, or Exit to the menus.
void LeavePause() {
  if (g_Run.options.restart && !LastCycleOfTrack()) {
    EndCycle();
    SeedCycle();
    BeginCycleRecord();
    g_LoadState.store(LoadState::LoadRace, std::memory_order_release);
    g_Run.step = Step::Loading;
    EnterPhase(RacePhase::Loading);
    return;
  }
  g_Run.requested = Clock::now();
  g_LoadState.store(LoadState::UnloadRace, std::memory_order_release);
  g_Run.step = Step::Leaving;
  EnterPhase(RacePhase::Leaving);
}

void RaceLeft() {
  g_Run.cycle.left = true;
  g_Run.cycle.leaveMs = MsSince(g_Run.requested);
  EndCycle();
  if (g_Run.cycleOfTrack >= g_Run.options.cycles) {
    g_Run.cycleOfTrack = 0;
    ++g_Run.trackIndex;
  }
  if (g_Run.trackIndex >= g_Run.options.tracks.size()) {
    g_Run.step = Step::Finished;
    EnterPhase(RacePhase::Done);
    PlatformPostQuit();
    return;
  }
  g_Run.step = Step::Request;
}

// Waypoints of progress from the player to the last opponent still to
// complete the run's laps; infinity once none is left.
double GapToLastRacer(int32_t laps) {
  double gap = INFINITY;
  for (int32_t slot = 1; slot < k_CarCount; ++slot)
    if (g_Cars[slot].lap <= laps) gap = std::min(gap, double(g_Cars[slot].progress) - g_Cars[0].progress);
  return gap;
}

void DriveHarnessAutopilot() {
  if (g_Run.options.driver == HarnessDriver::Quick)
    DriveQuickly();
  else if (g_Run.options.laps > 0 && g_Run.options.driver == HarnessDriver::Autopilot)
    DriveAutopilotBehind(GapToLastRacer(g_Run.options.laps));
  else
    DriveAutopilot();
}

// The race's own time: the injected frames, or the real clock when there are none.
void AdvanceRaceTime() {
  const Clock::time_point now = Clock::now();
  const double frame = g_Run.options.frameMs > 0.0
                           ? g_Run.options.frameMs
                           : std::chrono::duration<double, std::milli>(now - g_Run.lastRaceFrame).count();
  g_Run.lastRaceFrame = now;
  g_Run.raceSeconds += frame / 1000.0;
  NoteProgress(RacePhase::Race);
  // A lap run with the player driving is over once the cars have been seen
  // 5 s after the player's finish: the opponents brake to a stop with the
  // player, so no car can complete a lap after that.
  const bool allLapsDone = g_Run.options.park ? g_Run.laps.carsFinished == k_CarCount - 1
                                              : g_Run.field.movingAfterFinish >= 0;
  const bool over = g_Run.options.laps > 0
                        ? allLapsDone || g_Run.raceSeconds >= k_CountdownSeconds + k_LongestLapRunSeconds
                        : g_Run.raceSeconds >= g_Run.options.raceSeconds;
  if (!over) return;
  g_Run.racing.raceSeconds += g_Run.raceSeconds;
  g_Run.racing.wallSeconds += MsSince(g_Run.raceStarted) / 1000.0;
  ReleaseAutopilotKeys();
  g_Run.step = Step::Pausing;
  if (!PlayerFinished()) {
    ApplyKeyEvent(k_KeyEsc, true, false);
    return;
  }
  // Esc pauses no finished race, and the finish screens do not yet lead
  // back to the menus: a finished race is left through the pause screen.
  g_NextScreen = ScreenId::Pause;
  g_Screen = ScreenId::Pause;
}

// In the window after a tick, while the worker waits: the countdown's "go"
// (there is no heads-up display to count down), and in a lap run the
// turn-over and the record.
void WatchRaceStart() {
  const double sinceStart = g_Run.raceSeconds - k_CountdownSeconds;
  if (sinceStart < 0.0) return;
  if (g_Run.options.rating >= 0.0) g_StatAcceleration = float(g_Run.options.rating);
  // A drawn race has the display's own countdown to let the cars go.
  const int32_t laps = g_Run.options.laps > 0 ? g_Run.options.laps : g_RaceLaps;
  if (g_Run.options.draw)
    g_RaceLaps = laps;
  else
    ReleaseStart(laps);
  if (g_Run.options.ramScene) StepRamScene(sinceStart);
  if (g_Run.options.laps <= 0) return;
  if (g_Run.options.flipAt >= 0.0 && !g_Run.flipped && sinceStart >= g_Run.options.flipAt) {
    TurnPlayerOver();
    g_Run.flipped = true;
    g_Run.laps.flippedAt = sinceStart;
  }
  NoteLapSample(g_Run.laps, SampleRace(sinceStart), g_Run.options.traceSeconds);
  NoteField(g_Run.field, SampleField(sinceStart));
}

void DriveStep() {
  const ScreenId screen = g_Screen.load();
  const LoadState state = g_LoadState.load(std::memory_order_acquire);
  switch (g_Run.step) {
    case Step::FirstLoad:
      g_IntroClock.store(k_IntroSkipped, std::memory_order_relaxed);
      if (state == LoadState::Idle) {
        g_Run.start.titleReadyMs = MsSince(g_Run.begun);
        ApplyKeyEvent(k_KeyEnter, true, false);  // the title's prompt
        g_Run.step = Step::LeaveTitle;
      }
      break;
    case Step::LeaveTitle:
      if (screen != ScreenId::Title) {
        ApplyKeyEvent(k_KeyEnter, false, false);
        g_Run.step = Step::Request;
      }
      break;
    case Step::Request: RequestRace(); break;
    case Step::Loading:
      if (g_PaintBakeRequest.load(std::memory_order_acquire) >= 100) EnterPhase(RacePhase::Bake);
      if (screen == ScreenId::Race) RaceLoaded();
      break;
    case Step::Racing: break;
    case Step::Pausing:
      if (screen == ScreenId::Pause) {
        ApplyKeyEvent(k_KeyEsc, false, false);
        g_Run.step = Step::Paused;
        EnterPhase(RacePhase::Pause);
      }
      break;
    case Step::Paused: LeavePause(); break;
    case Step::Leaving:
      if (state == LoadState::Idle && screen != ScreenId::Pause) RaceLeft();
      break;
    case Step::Finished: break;
  }
}

}  // namespace

double ResidentMb() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0.0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void InstallRaceClocks(const RaceOptions& options) {
  g_SeedSeconds = options.seed;
  PlatformSetWallClock(SeedSeconds);
  if (options.frameMs > 0.0) PlatformSetClock(InjectedMilliseconds);
}

void BeginRaceRun(const RaceOptions& options) {
  g_Run = Run{};
  g_Run.options = options;
  g_Run.begun = Clock::now();
  NoteProgress(RacePhase::Starting);
}

bool RaceRunFrame() {
  DriveStep();
  if (g_Screen.load() != ScreenId::Race) {
    // Whole milliseconds outside the race: however many frames its load
    // took, a race's frames of 16.667 ms fall into the same 16s and 17s.
    g_InjectedClock.MenuFrame(g_Run.options.frameMs);
    const bool title = g_Screen.load() == ScreenId::Title;
    RenderFrame();
    if (title && g_Run.start.titleShownMs < 0.0) g_Run.start.titleShownMs = MsSince(g_Run.begun);
    return true;
  }
  if (!WaitForRaceTick()) return false;
  // The worker now waits for this frame's flip: the clock moves and the keys
  // change only here, so every tick measures exactly one frame and reads one
  // set of keys, and a seed always gives the same race.
  g_InjectedClock.RaceFrame(g_Run.options.frameMs);
  const bool racing = g_Run.step == Step::Racing;
  if (racing) {
    WatchRaceStart();
    if (g_Run.options.park || g_Run.options.ramScene)
      ReleaseAutopilotKeys();
    else if (!RaceShowBeforeFrame(g_Run.raceSeconds))
      DriveHarnessAutopilot();
  }
  if (g_Run.options.draw) {
    NoteDrawnFrameStart();
    const bool timed =
        g_Run.options.passTimes && racing &&
        StepTimedFrame(g_Run.raceSeconds, g_Run.options.raceSeconds, g_Run.options.frameMs);
    const bool stepsTimed = !timed && g_Run.options.stepMedians && racing;
    if (timed) BeginTimedSteps();
    if (stepsTimed) BeginStepMedianFrame();
    PrepareTracksideFrame();
    RaceShowDrawFrame(g_Run.raceSeconds);
    if (timed) EndTimedSteps();
    if (stepsTimed) EndStepMedianFrame();
  } else {
    TakeRaceFrameHandover();
  }
  if (racing) {
    AdvanceRaceTime();
    ObserveRaceFrame(g_Run.raceSeconds, g_Run.options.draw);
    if (g_Run.options.particleWatch) WatchParticles(g_Run.raceSeconds);
    WatchTracksideFrame(g_Run.raceSeconds, g_Run.options.draw);
  }
  // The frame that ends the race lets the worker start no further tick: the
  // number of ticks a race runs, and all the state they leave, never depends
  // on how soon the pause screen comes up.
  const bool ended = racing && g_Run.step != Step::Racing;
  if (!g_Run.options.draw && !ended) FlipFrameTaken();
  return g_Run.options.draw;
}

RacingTime RaceRunRacingTime() { return g_Run.racing; }

StartTimes RaceRunStartTimes() { return g_Run.start; }

double RaceRunMsSinceQuit() { return g_Run.quitPosted ? MsSince(g_Run.quitAt) : -1.0; }

const std::vector<CycleRecord>& RaceRunCycles() { return g_Run.cycles; }
