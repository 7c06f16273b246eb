/*
 * Times the steps of drawn frames and watches how many particles they use. Beginning a frame
 * installs a probe that closes one step at each call; ending it closes the last step and removes
 * the probe. The samples gather in file-level lists until the report turns them into medians. The
 * particle watch works apart from the timing and keeps only the current minute's maximum. Nothing
 * here is locked.
 */
#include "tools/race/EffectFigures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "render/CarEffects.h"
#include "render/SunGlare.h"
#include "tools/race/CpuTime.h"
#include "simulation/ParticleEmitter.h"
#include "tools/race/RaceDriver.h"
#include "tools/race/RaceFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

struct StepSamples {
  // Only the pointer is kept, so the name must stay valid until the report is made, as a string
  // literal does.
  const char* name;
  std::vector<double> ms;
  std::vector<double> mainCpuMs;  // the drawing thread's own CPU time: what submitting the step cost it
};

std::vector<StepSamples> g_Steps;
std::vector<double> g_ParticlesPerFrame;
Clock::time_point g_StepStart;
double g_StepStartCpu = 0.0;
bool g_DustThisFrame = false;  // some car's wheels throw dust in the frame being timed
int32_t g_WatchedMinute = 0;
int32_t g_MostDrawnThisMinute = 0;

void AddSample(const char* name, double ms, double mainCpuMs) {
  // Compares the text, not the pointer, so equal names from different places share one entry. New
  // names go at the end, so the report lists steps in the order they first appeared.
  auto step = std::find_if(g_Steps.begin(), g_Steps.end(),
                           [&](const StepSamples& s) { return std::strcmp(s.name, name) == 0; });
  if (step == g_Steps.end()) step = g_Steps.insert(g_Steps.end(), StepSamples{name, {}, {}});
  step->ms.push_back(ms);
  step->mainCpuMs.push_back(mainCpuMs);
}

void EndStep(const char* name) {
  // Waits for the GL work issued so far, so the wall time includes the drawing itself and not just
  // its submission.
  glFinish();
  const Clock::time_point now = Clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - g_StepStart).count();
  const double cpu = CpuNow().thread - g_StepStartCpu;
  AddSample(name, ms, cpu);
  // The car effects apart by whether wheels were throwing dust: skidding and
  // launching frames against steady driving.
  if (std::strcmp(name, "car_effects") == 0)
    AddSample(g_DustThisFrame ? "car_effects_dust" : "car_effects_no_dust", ms, cpu);
  // The sun glare apart by whether its glow was drawn.
  if (std::strcmp(name, "sun_glare") == 0)
    AddSample(g_SunGlare > 0.0f ? "sun_glare_shown" : "sun_glare_hidden", ms, cpu);
  // Reads the clocks again after the bookkeeping, so storing samples is not charged to the next
  // step.
  g_StepStart = Clock::now();
  g_StepStartCpu = CpuNow().thread;
}

template <size_t N>
void AddPools(const ParticleEmitter (&emitters)[N], int64_t& pool, int64_t& room) {
  for (const ParticleEmitter& emitter : emitters) {
    pool += emitter.Count();
    room += static_cast<int64_t>(emitter.Capacity());
  }
}

}  // namespace

void BeginStepMedianFrame() {
  // Settled before the clocks start, so the scan costs no step any time. One emitter with a
  // nonzero respawn marks the whole frame as dusty.
  g_DustThisFrame = false;
  for (const ParticleEmitter& dust : g_WheelDustEmitters) g_DustThisFrame = g_DustThisFrame || dust.respawn != 0u;
  // Finishes earlier GL work first, which would otherwise count towards the frame's first step.
  glFinish();
  g_StepStart = Clock::now();
  g_StepStartCpu = CpuNow().thread;
  g_FrameStepProbe = EndStep;
}

void EndStepMedianFrame() {
  // Everything since the last probe call is booked as the hud.
  EndStep("hud");
  g_FrameStepProbe = nullptr;
  g_ParticlesPerFrame.push_back(g_CarEffectParticlesDrawn);
}

std::string StepMediansReport() {
  std::string report;
  char line[256];
  // The split car effect and glare entries repeat samples of their parent step, so adding up all
  // the lines would count those twice.
  for (const StepSamples& step : g_Steps) {
    std::snprintf(line, sizeof line, "steps step=%s median_ms=%.3f p90_ms=%.3f frames=%zu main_cpu_median_ms=%.3f\n",
                  step.name, Percentile(step.ms, 0.5), Percentile(step.ms, 0.9), step.ms.size(),
                  Percentile(step.mainCpuMs, 0.5));
    report += line;
  }
  std::snprintf(line, sizeof line, "steps particles_median=%.0f particles_max=%.0f\n",
                Percentile(g_ParticlesPerFrame, 0.5), Percentile(g_ParticlesPerFrame, 1.0));
  return report + line;
}

void WatchParticles(double raceSeconds) {
  // Comes before the early return, so the frame that crosses into a new minute still counts
  // towards the one being reported.
  g_MostDrawnThisMinute = std::max(g_MostDrawnThisMinute, g_CarEffectParticlesDrawn);
  const int32_t minute = static_cast<int32_t>(raceSeconds / 60.0);
  // 59.9 seconds is minute 0 and prints nothing; 60.0 is minute 1 and prints once. A jump over
  // several minutes gives a single line.
  if (minute <= g_WatchedMinute) return;
  g_WatchedMinute = minute;
  int64_t pool = 0, room = 0;
  AddPools(g_ExhaustFireEmitters, pool, room);
  AddPools(g_ExhaustSmokeEmitters, pool, room);
  AddPools(g_WheelDustEmitters, pool, room);
  std::printf("particles minute=%d drawn_max=%d pool=%lld room=%lld rss_mb=%.1f\n", minute, g_MostDrawnThisMinute,
              static_cast<long long>(pool), static_cast<long long>(room), ResidentMb());
  std::fflush(stdout);
  g_MostDrawnThisMinute = 0;
}
