// Times the race frame's post passes and the display's first layer at 800 x
// 600: the bright pass, the glow blur and the scene with its glow laid on the
// screen, over a fixed made-up scene with bright spots. Each step is finished
// before its clock stops; it prints the median wall and all-thread CPU
// milliseconds, and a hash of the glow and of the screen, so two builds can
// be shown to draw the same.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/Gl.h"
#include "core/Settings.h"
#include "frontend/Backdrop.h"
#include "frontend/UiDraw.h"
#include "platform/Platform.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "tools/bench/BenchRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int k_Width = 800, k_Height = 600;
constexpr int k_Frames = 300;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A scene of soft noise with a bright band (a sky) and bright spots (lamps),
// so the bright pass keeps some of it and the blur has edges to spread.
std::vector<uint8_t> MadeUpScene() {
  std::vector<uint8_t> pixels(size_t(k_Width) * k_Height * 4);
  uint32_t seed = 12345;
  for (int y = 0; y < k_Height; ++y)
    for (int x = 0; x < k_Width; ++x) {
      uint8_t* p = &pixels[(size_t(y) * k_Width + x) * 4];
      seed = seed * 1664525u + 1013904223u;
      const int noise = static_cast<int>(seed >> 26);
      const bool lamp = ((x / 40) + (y / 30)) % 7 == 0 && (x % 40) < 12 && (y % 30) < 9;
      const int base = y > 430 ? 190 + y / 20 : 60 + (x + y) / 12;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, (lamp ? 250 : base) + noise - c * 9));
      p[3] = 255;
    }
  return pixels;
}

uint64_t Fnv(const void* data, size_t bytes) {
  uint64_t hash = 1469598103934665603ull;
  for (size_t i = 0; i < bytes; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
  return hash;
}

uint64_t GlowHash() {
  std::vector<float> texels(size_t(g_GlowTexWidth) * g_GlowTexHeight * 4);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_GlowTex);
  glGetTexImage(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, GL_FLOAT, texels.data());
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
  return Fnv(texels.data(), texels.size() * sizeof(float));
}

uint64_t ScreenHash() {
  std::vector<uint8_t> pixels(size_t(k_Width) * k_Height * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return Fnv(pixels.data(), pixels.size());
}

void LaySceneAndGlow() {
  BeginInterfaceProjection();
  glLoadIdentity();
  DrawSceneAndGlow(g_FinalSceneTex);
  EndInterfaceProjection();
}

struct Step {
  const char* name;
  void (*draw)();
  std::vector<double> ms, cpuMs;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main() {
  if (!StartBenchRenderer()) return 1;
  g_MotionBlurOn = 0;
  const std::vector<uint8_t> scene = MadeUpScene();
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, g_FinalSceneTex);
  glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, scene.data());
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);

  Step steps[] = {{"post", PostProcessRaceScene, {}, {}}, {"scene_glow", LaySceneAndGlow, {}, {}}};
  for (int frame = -3; frame < k_Frames; ++frame) {  // the first frames pay for the driver's set-up
    for (Step& step : steps) {
      glFinish();
      const Clock::time_point start = Clock::now();
      const double cpuStart = ProcessCpuMs();
      step.draw();
      glFinish();
      if (frame < 0) continue;
      step.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      step.cpuMs.push_back(ProcessCpuMs() - cpuStart);
    }
  }
  std::printf("post frames=%d", k_Frames);
  for (const Step& step : steps)
    std::printf(" %s_ms=%.3f %s_cpu_ms=%.3f", step.name, Median(step.ms), step.name, Median(step.cpuMs));
  std::printf(" glow_hash=%016llx screen_hash=%016llx\n", static_cast<unsigned long long>(GlowHash()),
              static_cast<unsigned long long>(ScreenHash()));
  PlatformDestroyTestGlContext();
  return 0;
}
