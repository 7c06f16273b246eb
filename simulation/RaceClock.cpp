/*
 * Keeps a race clock by adding ticks and carrying full hundreds into seconds and full sixties into
 * minutes.
 */
#include "simulation/RaceClock.h"

#include <cmath>

void RaceClock::Reset() {
  minutes = 0;
  seconds = 0;
  hundredths = 0.0f;
}

void RaceClock::Advance(float ticks) {
  if (!(ticks > 0.0f) || !std::isfinite(ticks)) return;
  float h = hundredths + ticks;
  // 0:59 with 99.5 plus 1 gives 100.5: one second is carried, 0.5 stays, and 60 seconds become
  // 1:00.
  int32_t carried = static_cast<int32_t>(h / 100.0f);
  h -= 100.0f * static_cast<float>(carried);
  if (h >= 100.0f) {  // rounding at the edge of a second
    h -= 100.0f;
    ++carried;
  }
  int32_t s = seconds + carried;
  minutes = minutes + s / 60;
  seconds = s % 60;
  hundredths = h < 0.0f ? 0.0f : h;
}

float RaceClock::CompareValue() const {
  return static_cast<float>(minutes) * 10000.0f + static_cast<float>(seconds) * 100.0f + hundredths;
}
