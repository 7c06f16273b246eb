// Times the paint compositor: one car's three paint textures, and the race
// load's four cars in a row, from the generated sources of base/cars (run
// from the build folder) into the real targets, at 800 x 600. Then the garage
// frame behind the menus with car 0 and the generated garage: the median of
// many frames, each finished before the clock stops.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/CarConfig.h"
#include "core/CarModels.h"
#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/Settings.h"
#include "app/CarModelLoader.h"
#include "app/WorldLoaders.h"
#include "core/Worker.h"
#include "platform/Platform.h"
#include "render/GarageFrame.h"
#include "render/PaintCompositor.h"
#include "render/PaintSources.h"
#include "tools/bench/BenchRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Car 0 as the car loader loads it, here on the one thread: the loader's
// wait for the main thread's paint bake is cut short, and the caller bakes.
void LoadCarZero() {
  g_MainLoopDone.store(true);
  LoadCarModels(0);
  g_MainLoopDone.store(false);
  g_PaintBakeRequest.store(0);
}

// Per step of the garage frame: the time up to the step's end, each step
// finished before its clock stops.
// Room for every step the frame marks: the six cube faces (one a frame) and
// the frame's own five.
constexpr int k_MaxSteps = 16;
struct StepTimes {
  const char* names[k_MaxSteps] = {};
  double ms[k_MaxSteps] = {};
  int count = 0;
};
StepTimes g_Steps;
Clock::time_point g_StepStart;

void TimeStep(const char* step) {
  glFinish();
  const Clock::time_point now = Clock::now();
  int i = 0;
  while (i < g_Steps.count && g_Steps.names[i] != step) ++i;
  if (i == g_Steps.count && g_Steps.count < k_MaxSteps) g_Steps.names[g_Steps.count++] = step;
  if (i < k_MaxSteps) g_Steps.ms[i] += std::chrono::duration<double, std::milli>(now - g_StepStart).count();
  g_StepStart = now;
}

double MedianGarageFrameMs(int frames) {
  GarageCameraFrame frame;
  frame.screen = frame.nextScreen = ScreenId::MainMenu;
  frame.ticks = 1.0f;
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const Clock::time_point start = Clock::now();
    g_StepStart = start;
    DrawGarageFrame(frame);
    glFinish();
    times.push_back(MillisecondsSince(start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  if (!StartBenchRenderer()) return 1;
  LoadPaintSourceTextures(0, 0, 0, 1, 1);
  int32_t present = 0;
  for (const Texture& t : g_BodyZoneTextures) present += t.id != Texture::k_NoTexture;
  float paint[k_PaintAreaCount][3];
  for (auto& colour : paint) colour[0] = 0.8f, colour[1] = 0.1f, colour[2] = 0.1f;

  BakeCarPaint(0, paint);  // the first composition pays for the driver's set-up
  constexpr int k_Runs = 5;
  double one = 0, four = 0;
  for (int run = 0; run < k_Runs; ++run) {
    Clock::time_point start = Clock::now();
    BakeCarPaint(0, paint);
    one += MillisecondsSince(start);
    start = Clock::now();
    for (int32_t slot = 0; slot < k_CarSlotCount; ++slot) BakeCarPaint(slot, paint);
    four += MillisecondsSince(start);
  }
  ReleasePaintSourceTextures();
  std::printf("paint body_masks=%d compose_ms_one_car=%.1f compose_ms_four_cars=%.1f\n", present, one / k_Runs,
              four / k_Runs);

  LoadGarageModels();
  LoadCarZero();
  LoadPaintSourceTextures(0, 0, 0, 1, 1);
  BakeCarPaint(0, paint);
  ReleasePaintSourceTextures();
  MedianGarageFrameMs(3);  // the first frames pay for the driver's set-up
  constexpr int k_Frames = 40;
  const double frameMs = MedianGarageFrameMs(k_Frames);
  std::printf("garage frames=%d frame_ms_median=%.1f car_model=%d over_100ms=%s over_1_17s=%s\n", k_Frames,
              frameMs, g_LoadedCarConfig[0].carModel, frameMs > 100.0 ? "yes" : "no",
              frameMs * 17.0 > 1000.0 ? "yes" : "no");
  g_FrameStepProbe = TimeStep;
  MedianGarageFrameMs(k_Frames);
  g_FrameStepProbe = nullptr;
  std::printf("garage_steps");
  for (int i = 0; i < g_Steps.count; ++i) std::printf(" %s_ms=%.1f", g_Steps.names[i], g_Steps.ms[i] / k_Frames);
  std::printf("\n");
  PlatformDestroyTestGlContext();
  return 0;
}
