/*
 * Turns the platform's millisecond clock into frame ticks and seconds, which the menu animation
 * then uses to advance.
 */
#include "core/FrameTimer.h"

#include <cmath>

#include "platform/Platform.h"

std::atomic<float> g_FrameTicks{0.0f};
std::atomic<float> g_FrameSeconds{0.0f};
float g_PulsePhase = 0.0f;
float g_PulseSine = 0.0f;
float g_CloudScroll = 25.34f;
FrameTimer g_MenuFrameTimer;

uint32_t FrameTimer::ElapsedMilliseconds() {
  uint32_t now = PlatformMilliseconds();
  // Without this the first call would report the clock's whole reading as elapsed time.
  if (!started_) {
    started_ = true;
    previous_ = now;
  }
  uint32_t elapsed = now - previous_;  // unsigned: right across the counter's wrap
  previous_ = now;
  return elapsed;
}

// A 16 ms frame gives 1.6 ticks and 0.016 s; 100 ms still gives 10 ticks, but 101 ms gives 0.
void MeasureFrameTime(FrameTimer& timer) {
  uint32_t ms = timer.ElapsedMilliseconds();
  bool counted = ms <= k_LongestCountedFrameMs;
  g_FrameTicks.store(counted ? ms / 10.0f : 0.0f, std::memory_order_relaxed);
  g_FrameSeconds.store(counted ? ms / 1000.0f : 0.0f, std::memory_order_relaxed);
}

void AdvanceMenuFrameTime() {
  MeasureFrameTime(g_MenuFrameTimer);
  float ticks = g_FrameTicks.load(std::memory_order_relaxed);
  g_PulsePhase += 0.05f * ticks;
  g_PulseSine = std::sin(g_PulsePhase);
  g_CloudScroll += 0.0000035f * ticks;
}
