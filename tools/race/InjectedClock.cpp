#include "tools/race/InjectedClock.h"

#include <cmath>

void InjectedClock::MenuFrame(double frameMs) {
  ms_ = std::ceil(ms_ + frameMs);
  raceFrames_ = -1;
}

void InjectedClock::RaceFrame(double frameMs) {
  if (raceFrames_ < 0) {
    raceStartMs_ = std::ceil(ms_);
    raceFrames_ = 0;
  }
  ++raceFrames_;
  // A sum of frames would round differently on a later start and move a
  // tick's millisecond now and then.
  ms_ = raceStartMs_ + std::floor(double(raceFrames_) * frameMs);
}
