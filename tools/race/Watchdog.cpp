/*
 * Runs a thread that keeps comparing a progress counter with the value it last saw, and ends the
 * process when the counter has stood still past the limit. NoteProgress feeds the counter, and
 * StopWatchdog sets a flag and waits for the thread to leave its loop.
 */
#include "tools/race/Watchdog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/Worker.h"
#include "core/ScreenId.h"
#include "render/PaintSources.h"

namespace {

constexpr std::chrono::seconds k_StallLimit{20};
// Also about the longest that StopWatchdog waits for the thread to see its flag.
constexpr std::chrono::milliseconds k_Look{100};

std::atomic<uint64_t> g_Progress{0};
std::atomic<RacePhase> g_Phase{RacePhase::Starting};
std::atomic<bool> g_Stop{false};
std::thread g_Thread;

[[noreturn]] void Bark() {
  std::printf("watchdog: no progress for %lld s in phase %s: load_state=%d screen=%d next_screen=%d "
              "sim_done=%d frame_taken=%d paint_bake=%d main_loop_done=%d\n",
              static_cast<long long>(k_StallLimit.count()), RacePhaseName(g_Phase.load()),
              int(g_LoadState.load()), int(g_Screen.load()), int(g_NextScreen.load()),
              int(g_SimDone.load()), int(g_FrameTaken.load()), int(g_PaintBakeRequest.load()),
              int(g_MainLoopDone.load()));
  // _Exit does not flush the streams or run destructors and exit handlers, so the line has to be
  // pushed out first.
  std::fflush(stdout);
  std::_Exit(3);
}

void Watch() {
  // The limit already runs from the thread's start, so start-up has to report progress too.
  uint64_t seen = g_Progress.load();
  auto since = std::chrono::steady_clock::now();
  while (!g_Stop.load()) {
    std::this_thread::sleep_for(k_Look);
    const uint64_t now = g_Progress.load();
    if (now != seen) {
      seen = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > k_StallLimit) {
      Bark();
    }
  }
}

}  // namespace

void StartWatchdog() { g_Thread = std::thread(Watch); }

void NoteProgress(RacePhase phase) {
  // Stored before the count rises, so a new count comes with its phase.
  g_Phase.store(phase);
  g_Progress.fetch_add(1);
}

void StopWatchdog() {
  g_Stop.store(true);
  if (g_Thread.joinable()) g_Thread.join();
}
