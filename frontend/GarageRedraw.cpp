#include "frontend/GarageRedraw.h"

#include "core/FrameTimer.h"

GarageRedrawPace g_GarageRedrawPace;

namespace {
constexpr uint32_t k_SlowRedrawMs = 500;
}  // namespace

bool GarageRedrawPace::DrawThisFrame(uint32_t nowMs) {
  // Unsigned differences stay right across the clock's wrap. A garage frame
  // long ago (a race between) also reads as slow, but then the half second
  // has passed as well.
  if (started_ && drewLast_) slow_ = nowMs - lastFrameMs_ > k_LongestCountedFrameMs;
  const bool draw = !started_ || !slow_ || nowMs - lastDrawMs_ >= k_SlowRedrawMs;
  started_ = true;
  drewLast_ = draw;
  lastFrameMs_ = nowMs;
  if (draw) lastDrawMs_ = nowMs;
  return draw;
}
