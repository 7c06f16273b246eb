// What the drawing sends, counted for the race harness's per-pass figures,
// and the hook through which it times the steps of a race frame. The game
// itself never reads the counts and never sets the hook.
//
// Main thread only.
#pragma once

#include <cstdint>

struct DrawStats {
  int64_t corners = 0;         // triangle corners sent from vertex buffers
  int32_t targetSwitches = 0;  // framebuffer bindings
};
extern DrawStats g_DrawStats;

// Called with the name of each step of the race frame as it ends; null in the game.
extern void (*g_FrameStepProbe)(const char* step);
inline void MarkFrameStep(const char* step) {
  if (g_FrameStepProbe) g_FrameStepProbe(step);
}

// The harness's hold on single drawings that it times or leaves out one by
// one: asked before each whether to draw it, told when it is done. Unset in
// the game, which draws everything.
struct DrawCallProbe {
  bool (*begin)(const char* call) = nullptr;
  void (*end)(const char* call) = nullptr;
};
extern DrawCallProbe g_DrawCallProbe;

// For the length of a drawing function: `drawn` says whether to go on.
class ProbedDrawCall {
 public:
  explicit ProbedDrawCall(const char* call)
      : drawn(!g_DrawCallProbe.begin || g_DrawCallProbe.begin(call)), call_(call) {}
  ~ProbedDrawCall() {
    if (g_DrawCallProbe.end) g_DrawCallProbe.end(call_);
  }
  ProbedDrawCall(const ProbedDrawCall&) = delete;
  ProbedDrawCall& operator=(const ProbedDrawCall&) = delete;

  const bool drawn;

 private:
  const char* call_;
};
