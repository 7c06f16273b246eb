// Frame time and the tick unit (10 ms). Each caller that measures frames keeps
// its own FrameTimer, so the menus and the race tick never steal each other's
// time. g_FrameTicks and g_FrameSeconds are written by the main thread on menu
// frames and by the worker's race tick during races (never both at once: the
// main thread waits for the tick in flight when a race is left) and read by
// both threads, hence relaxed atomics.
#pragma once

#include <atomic>
#include <cstdint>

class FrameTimer {
 public:
  // Milliseconds since the previous call on this timer (0 on the first call),
  // from the wrapping 32-bit platform clock.
  uint32_t ElapsedMilliseconds();

 private:
  bool started_ = false;
  uint32_t previous_ = 0;
};

// The longest frame that still counts its time.
constexpr uint32_t k_LongestCountedFrameMs = 100;

// Measures one frame into g_FrameTicks and g_FrameSeconds: a frame longer
// than k_LongestCountedFrameMs counts as 0 so a stall never makes anything jump.
void MeasureFrameTime(FrameTimer& timer);

extern std::atomic<float> g_FrameTicks;    // last frame in ticks of 10 ms (1.0 at 100 fps)
extern std::atomic<float> g_FrameSeconds;  // the same in seconds

// Menu-frame decorations, main thread.
extern float g_PulsePhase;   // grows by 0.05 per tick
extern float g_PulseSine;    // sin(g_PulsePhase): translucent materials blink on its sign
extern float g_CloudScroll;  // texture offset of the sky's cloud layers

// The main thread's timer of menu frames; the race tick keeps its own.
extern FrameTimer g_MenuFrameTimer;

// The timing of one menu frame: measure, then move the pulse and the clouds.
void AdvanceMenuFrameTime();
