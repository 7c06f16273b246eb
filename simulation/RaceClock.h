// A race clock in minutes, seconds and hundredths, as the heads-up display and
// the results show it. The worker thread advances it; the main thread reads
// the fields for display while the worker may update them (each is a whole
// 32-bit value; minutes and seconds of one reading may come from two ticks).
#pragma once

#include <cstdint>

#include "simulation/Relaxed.h"

struct RaceClock {
  Relaxed<int32_t> minutes;
  Relaxed<int32_t> seconds;
  Relaxed<float> hundredths;

  void Reset();
  // Adds a tick in hundredths of a second. The part past a full second is
  // carried into the next one, so clocks keep time over a whole race.
  void Advance(float ticks);
  // Orders clocks: minutes x 10000 + seconds x 100 + hundredths.
  float CompareValue() const;
};
