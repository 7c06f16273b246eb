#include "core/Worker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "core/CareerRecord.h"
#include "platform/Platform.h"

std::atomic<LoadState> g_LoadState{LoadState::Pending};
std::atomic<bool> g_SimDone{false};
std::atomic<bool> g_FrameTaken{false};
std::atomic<bool> g_MainLoopDone{false};
std::atomic<bool> g_WorkerRunning{false};
MeshModel* g_WheelSupportModel = nullptr;
MeshModel* g_BrakeDiskModel = nullptr;

namespace {

constexpr float k_IntroSecondsBeforeLoad = 10.0f;

// Set by the worker around its look at the screens and its tick. Written and
// read sequentially consistent, paired with the main thread's write of
// g_Screen: either the worker sees the race has been left, or the main thread
// sees the tick in flight and waits for it.
std::atomic<bool> g_TickInFlight{false};

bool IsRace() { return g_Screen.load() == ScreenId::Race; }
bool GameEnding() { return g_MainLoopDone.load(std::memory_order_acquire); }

// The two lock-step waits sleep rather than spin for long: a thread spinning
// holds a core the rasteriser's threads need for the frame. Each side first
// watches the other's flip for a while, since such a flip comes sooner than a
// sleeper wakes, and a flip seen while watching costs neither side a wake-up:
// the worker watches for the frame's short hand-over, the drawing thread for
// a tick (a race drawn elsewhere, or not at all); a drawn frame takes far
// longer than a tick, so its wait finds the tick ready and never watches.
// The watch pauses between looks and gives up the time slice every
// k_LooksPerYield looks, so a thread waiting for the core soon runs, above
// all the other side of the lock-step, which the scheduler often wakes onto
// the watcher's core (a watch that only paused held that core to the end of
// its slice, and the flip came late; one that yielded at every look slowed
// the tick beside it). The drawing thread's watch covers nearly every tick;
// the worker's covers the frame's hand-over even when the drawing thread had
// to wake for it.
// Each flip wakes a sleeper at once; the ways out (race left, game ended) are
// written without a wake-up, so a sleeper looks at them again every
// k_LockStepRecheck.
std::mutex g_LockStepMutex;
std::condition_variable g_LockStepWake;
constexpr auto k_WorkerWatch = std::chrono::microseconds(200);
constexpr auto k_MainWatch = std::chrono::microseconds(500);
constexpr auto k_LockStepRecheck = std::chrono::milliseconds(1);
constexpr int k_LooksPerYield = 20;

// Tells the core that this is a busy wait, so its sibling thread runs on.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// True once ready(); false as soon as abandoned() holds first.
template <class Ready, class Abandoned>
bool WaitForLockStep(Ready ready, Abandoned abandoned, std::chrono::microseconds watch) {
  const auto watchEnd = std::chrono::steady_clock::now() + watch;
  int looks = 0;
  do {
    if (ready()) return true;
    if (abandoned()) return false;
    if (++looks % k_LooksPerYield == 0)
      PlatformYield();
    else
      CpuRelax();
  } while (std::chrono::steady_clock::now() < watchEnd);
  std::unique_lock<std::mutex> lock(g_LockStepMutex);
  while (!ready()) {
    if (abandoned()) return false;
    g_LockStepWake.wait_for(lock, k_LockStepRecheck);
  }
  return true;
}

// The flip is written under the lock, so a waiter cannot miss it between its
// look at the word and its sleep.
void FlipAndWake(std::atomic<bool>& word) {
  {
    std::lock_guard<std::mutex> lock(g_LockStepMutex);
    word.store(!word.load(std::memory_order_relaxed), std::memory_order_release);
  }
  g_LockStepWake.notify_all();
}

}  // namespace

WorkerJob SelectWorkerJob(ScreenId screen, LoadState state, float introClock) {
  switch (state) {
    case LoadState::Pending:
      if (screen == ScreenId::Title)
        return introClock > k_IntroSecondsBeforeLoad ? WorkerJob::InitialLoad : WorkerJob::None;
      if (screen == ScreenId::Race || screen == ScreenId::Loading || screen == ScreenId::Finish)
        return WorkerJob::None;
      return WorkerJob::RebuildPlayerCar;
    case LoadState::LoadRace:
      if (screen == ScreenId::Loading) return WorkerJob::LoadRace;
      if (screen == ScreenId::Pause) return WorkerJob::RestartRace;
      return WorkerJob::None;
    case LoadState::UnloadRace:
      return screen == ScreenId::Finish || screen == ScreenId::Pause ? WorkerJob::LeaveRace
                                                                     : WorkerJob::None;
    default:
      return WorkerJob::None;
  }
}

LoadState LoadStateAfter(WorkerJob job) {
  switch (job) {
    case WorkerJob::LoadRace:
    case WorkerJob::RestartRace: return LoadState::RaceLoaded;
    case WorkerJob::LeaveRace: return LoadState::RaceUnloaded;
    default: return LoadState::Idle;
  }
}

int RaceTrackFor(const CareerRecord& career) {
  switch (career.raceMode) {
    case RaceMode::Career: return 5 * career.championship + career.champRace;
    case RaceMode::RaceSeries: return 4 * career.series + career.seriesRace;
    case RaceMode::QuickRace: return career.quickTrack;
  }
  return 0;
}

void RunJobLoaders(WorkerJob job, const CareerRecord& career, const WorkerLoaders& loaders) {
  auto loadRace = [&] {
    int track = RaceTrackFor(career);
    if (track != 0) loaders.loadRaceWorld(track);
  };
  switch (job) {
    case WorkerJob::None: break;
    case WorkerJob::InitialLoad: loaders.initialLoad(); break;
    case WorkerJob::LoadRace: loadRace(); break;
    case WorkerJob::LeaveRace:
      loaders.finishGl();
      loaders.loadGarage();
      break;
    case WorkerJob::RestartRace:
      loaders.finishGl();
      loaders.loadGarage();
      loaders.finishGl();
      loadRace();
      break;
    case WorkerJob::RebuildPlayerCar: loaders.loadCarModels(0); break;
  }
}

bool RunRaceTickIfDue(void (*tick)()) {
  if (!IsRace()) return false;
  bool taken = WaitForLockStep(
      [] { return g_SimDone.load(std::memory_order_relaxed) == g_FrameTaken.load(std::memory_order_acquire); },
      [] { return !IsRace() || GameEnding(); }, k_WorkerWatch);
  if (!taken) return false;
  g_TickInFlight.store(true);
  bool due = IsRace() && g_NextScreen.load() == ScreenId::Race && !GameEnding();
  if (due) {
    tick();
    FlipAndWake(g_SimDone);
  }
  g_TickInFlight.store(false, std::memory_order_release);
  return due;
}

bool WaitForRaceTick() {
  return WaitForLockStep(
      [] { return g_SimDone.load(std::memory_order_acquire) != g_FrameTaken.load(std::memory_order_relaxed); },
      [] {
        return !IsRace() || g_NextScreen.load() != ScreenId::Race || GameEnding() ||
               !g_WorkerRunning.load(std::memory_order_acquire);
      },
      k_MainWatch);
}

void FlipFrameTaken() { FlipAndWake(g_FrameTaken); }

void WaitForTickInFlight() {
  while (g_TickInFlight.load() && !GameEnding()) PlatformYield();
}
