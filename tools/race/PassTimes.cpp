/*
 * Divides the wall time, CPU time and draw counts of the timed frames among named steps and
 * averages them for a text report. BeginTimedSteps takes a baseline and installs EndStep as the
 * frame's probe; a call of EndStep books what has passed since the last baseline under its step
 * name and takes a new one. EndTimedSteps books the rest of the frame and removes the probe. The
 * sums gather in g_Timing across frames, so the report is made after the last timed frame.
 */
#include "tools/race/PassTimes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/Settings.h"
#include "render/RenderTargets.h"
#include "tools/race/CpuTime.h"
#include "tools/race/RaceFigures.h"
#include "tools/race/RaceReport.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t k_MaxSteps = 32;

struct StepTotals {
  const char* name = nullptr;
  double ms = 0.0;
  int64_t corners = 0;
  int64_t switches = 0;
  double mainCpuMs = 0.0;
  double cpuMs = 0.0;
  int32_t runs = 0;  // frames that drew the step: a reflection face is drawn every second, third or sixth
};


struct Timing {
  int32_t frames = 0;
  Clock::time_point stepStart;
  CpuTimes cpuAtStepStart;
  DrawStats statsAtStepStart;
  StepTotals steps[k_MaxSteps];
  int32_t stepCount = 0;
};

Timing g_Timing;

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Steps are matched by text, so a repeated name adds to one entry. The pointer itself is kept, so
// the text must outlive the report.
void EndStep(const char* name) {
  // Waits for the GL work issued so far, so that its time falls to this step and not to a later
  // one.
  glFinish();
  const Clock::time_point now = Clock::now();
  const CpuTimes cpu = CpuNow();
  StepTotals* step = nullptr;
  for (int32_t i = 0; i < g_Timing.stepCount; ++i)
    if (std::strcmp(g_Timing.steps[i].name, name) == 0) step = &g_Timing.steps[i];
  // Once 32 names are held a new one is not recorded, but the baseline below still moves on, so
  // its time does not leak into the next step.
  if (!step && g_Timing.stepCount < k_MaxSteps) {
    step = &g_Timing.steps[g_Timing.stepCount++];
    step->name = name;
  }
  if (step) {
    step->ms += MsBetween(g_Timing.stepStart, now);
    step->corners += g_DrawStats.corners - g_Timing.statsAtStepStart.corners;
    step->switches += g_DrawStats.targetSwitches - g_Timing.statsAtStepStart.targetSwitches;
    step->mainCpuMs += cpu.thread - g_Timing.cpuAtStepStart.thread;
    step->cpuMs += cpu.process - g_Timing.cpuAtStepStart.process;
    ++step->runs;
  }
  g_Timing.statsAtStepStart = g_DrawStats;
  // The clocks are read again after the bookkeeping, which is thus charged to no step.
  g_Timing.cpuAtStepStart = CpuNow();
  g_Timing.stepStart = Clock::now();
}

// Gives the first figure of the file, the one-minute average, or -1 when it cannot be read.
double LoadAverage() {
  double load = -1.0;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = -1.0;
    std::fclose(file);
  }
  return load;
}

}  // namespace

bool StepTimedFrame(double raceSeconds, double raceEnd, double frameMs) {
  const double frame = frameMs > 0.0 ? frameMs : 1000.0 / 60.0;
  // With frames of 16.667 ms this covers about the last second: a race ending at 30 s times its
  // steps from about 29 s.
  return raceSeconds >= raceEnd - k_StepTimedFrames * frame / 1000.0;
}

void BeginTimedSteps() {
  glFinish();
  g_Timing.statsAtStepStart = g_DrawStats;
  g_Timing.cpuAtStepStart = CpuNow();
  g_Timing.stepStart = Clock::now();
  g_FrameStepProbe = EndStep;
  ++g_Timing.frames;
}

void EndTimedSteps() {
  EndStep("hud");
  g_FrameStepProbe = nullptr;
}

std::string PassTimesReport(const std::vector<double>& drawnFrameMs) {
  // The timed frames, slowed by glFinish, are taken to be the last in the list: of 1800 drawn with
  // 60 timed, the first 1740 give the figures.
  const size_t untimed = drawnFrameMs.size() > size_t(g_Timing.frames) ? drawnFrameMs.size() - g_Timing.frames : 0;
  const std::vector<double> frames(drawnFrameMs.begin(), drawnFrameMs.begin() + untimed);
  const double median = Median(frames);
  const double p90 = Percentile(frames, 0.9);
  const char* threads = std::getenv("LP_NUM_THREADS");
  char line[512];
  std::snprintf(line, sizeof line,
                "frames drawn=%zu median_ms=%.2f p90_ms=%.2f fps=%.1f cores=%u lp_num_threads=%s load=%.2f "
                "shadow_map=%d reflection=%d particles=%d motion_blur=%d aa=%d\n",
                frames.size(), median, p90, median > 0.0 ? 1000.0 / median : 0.0, std::thread::hardware_concurrency(),
                threads ? threads : "unset", LoadAverage(), g_ShadowMapSize, g_ReflectionQuality, g_ParticlesOn,
                g_MotionBlurOn, g_AntiAliasSamples);
  std::string report = line;
  const double timed = std::max(1, g_Timing.frames);
  StepTotals all;
  for (int32_t i = 0; i < g_Timing.stepCount; ++i) {
    const StepTotals& s = g_Timing.steps[i];
    all.ms += s.ms;
    all.mainCpuMs += s.mainCpuMs;
    all.cpuMs += s.cpuMs;
    // A step that took 120 ms in all and ran in 20 of 60 timed frames prints ms=2.00 and
    // each_ms=6.00.
    std::snprintf(line, sizeof line,
                  "pass step=%s ms=%.2f triangles=%.0f switches=%.1f main_cpu_ms=%.2f cpu_ms=%.2f each_ms=%.2f\n",
                  s.name, s.ms / timed, static_cast<double>(s.corners) / 3.0 / timed,
                  static_cast<double>(s.switches) / timed, s.mainCpuMs / timed, s.cpuMs / timed,
                  s.ms / std::max(1, s.runs));
    report += line;
  }
  std::snprintf(line, sizeof line, "pass step=all ms=%.2f frames=%d main_cpu_ms=%.2f cpu_ms=%.2f\n", all.ms / timed,
                g_Timing.frames, all.mainCpuMs / timed, all.cpuMs / timed);
  return report + line;
}
