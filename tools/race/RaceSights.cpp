/*
 * Prints and saves what can be seen of a race while it runs: lap lines, screenshots, one cube map
 * picture and the time between drawn frames. BeginRaceSights copies the orders out of the options,
 * ResetRaceSights clears the counters that belong to one race, and ObserveRaceFrame then compares
 * the lap count with what it has printed and the race time with what is still due.
 */
#include "tools/race/RaceSights.h"

#include <chrono>
#include <cstdio>

#include "core/Gl.h"
#include "core/Settings.h"
#include "render/RenderTargets.h"
#include "simulation/Car.h"
#include "simulation/SimulationTick.h"
#include "tools/framepng/FramePng.h"

namespace {

using Clock = std::chrono::steady_clock;

struct PendingShot {
  RaceShot shot;
  // Not cleared by ResetRaceSights: a shot is taken once in a run, and one with cycle 0 goes to
  // the first race that reaches its time.
  bool taken = false;
};

std::vector<PendingShot> g_Shots;
std::vector<double> g_FrameMs;
Clock::time_point g_LastFrameStart;
bool g_FrameStarted = false;
int32_t g_LapsSeen = 0;
int32_t g_Cycle = 0;  // of the race being watched, from 1
std::string g_CubeFile;  // written once, on the first race's last drawn frame
double g_RaceEnd = 0.0, g_FrameSeconds = 0.0;

void PrintClock(const char* name, const RaceClock& clock) {
  std::printf(" %s=%d:%02d.%02d", name, clock.minutes.Load(), clock.seconds.Load(),
              static_cast<int>(clock.hundredths.Load()));
}

// The lap just completed, the player's best lap and the four cars' race clocks.
void PrintLap(int32_t lap) {
  std::printf("lap %d", lap);
  PrintClock("best", g_Cars[0].bestLap);
  static constexpr const char* k_ClockNames[k_CarCount] = {"race0", "race1", "race2", "race3"};
  for (int slot = 0; slot < k_CarCount; ++slot) PrintClock(k_ClockNames[slot], g_Cars[slot].raceTime);
  std::printf("\n");
  std::fflush(stdout);
}

void TakeShot(PendingShot& pending) {
  pending.taken = true;
  const Resolution& screen = ResolutionOf(g_ResolutionIndex);
  // The frame is not swapped yet, so the picture just drawn is in the back buffer.
  glReadBuffer(GL_BACK);
  bool saved = SaveFramebufferPng(pending.shot.file, screen.width, screen.height);
  std::printf("shot file=%s seconds=%.2f %s\n", pending.shot.file.c_str(), pending.shot.seconds,
              saved ? "saved" : "failed");
}

void SaveCube() {
  const bool saved = SaveCubeMapCrossPng(g_CubeFile, g_ReflectionCubeMap, k_CubeFaceSize);
  std::printf("cube file=%s %s\n", g_CubeFile.c_str(), saved ? "saved" : "failed");
  // The empty name marks the cube as done, which keeps later frames and races from writing it
  // again.
  g_CubeFile.clear();
}

}  // namespace

void BeginRaceSights(const RaceOptions& options) {
  g_Shots.clear();
  g_Cycle = 0;
  for (const RaceShot& shot : options.shots) g_Shots.push_back({shot});
  g_CubeFile = options.cubeFile;
  g_RaceEnd = options.raceSeconds;
  g_FrameSeconds = (options.frameMs > 0.0 ? options.frameMs : 1000.0 / 60.0) / 1000.0;
  g_FrameMs.clear();
  // Room for 1048576 frames, so that the vector does not grow in the middle of a timed race.
  if (options.draw) g_FrameMs.reserve(1 << 20);
}

void ResetRaceSights() {
  ++g_Cycle;
  g_LapsSeen = 0;
  // Keeps the loading time between two races from counting as a frame: the next start only sets
  // the mark.
  g_FrameStarted = false;
}

void ObserveRaceFrame(double raceSeconds, bool drawn) {
  // The lap count becomes 1 at the first crossing of the line and rises with
  // each completed lap, except the last, which finishes the race instead.
  int32_t started = g_Cars[0].lap;
  // With three laps the count stays 3 at the finish; adding one makes it 4, and the loop prints
  // lap 3.
  if (g_RaceFinished.load(std::memory_order_relaxed)) ++started;
  for (; g_LapsSeen < started; ++g_LapsSeen)
    if (g_LapsSeen > 0) PrintLap(g_LapsSeen);
  if (!drawn) return;
  for (PendingShot& pending : g_Shots)
    if (!pending.taken && raceSeconds >= pending.shot.seconds && (pending.shot.cycle == 0 || pending.shot.cycle == g_Cycle))
      TakeShot(pending);
  // True once no further frame fits before the end: with an end of 10 s and 20 ms frames, from
  // about 9.98 s.
  if (!g_CubeFile.empty() && raceSeconds + g_FrameSeconds >= g_RaceEnd) SaveCube();
}

void NoteDrawnFrameStart() {
  Clock::time_point now = Clock::now();
  if (g_FrameStarted) g_FrameMs.push_back(std::chrono::duration<double, std::milli>(now - g_LastFrameStart).count());
  g_LastFrameStart = now;
  g_FrameStarted = true;
}

const std::vector<double>& DrawnFrameMs() { return g_FrameMs; }
