// The clock the harness gives the game when it injects frames: whole
// milliseconds outside the race, so every race starts on one, and in the
// race the frames counted from that start, so the milliseconds each tick
// measures depend only on the frame's number, never on how long the load
// before it took. Pure; the harness keeps one on its main thread.
#pragma once

#include <cstdint>

class InjectedClock {
 public:
  // A frame of frameMs outside the race: the clock moves on to a whole millisecond.
  void MenuFrame(double frameMs);
  // A race frame; the first after menu frames starts the race's count.
  void RaceFrame(double frameMs);
  uint32_t Milliseconds() const { return static_cast<uint32_t>(ms_); }

 private:
  double ms_ = 0.0;
  double raceStartMs_ = 0.0;
  int64_t raceFrames_ = -1;  // -1: not in a race
};
