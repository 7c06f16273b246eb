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
