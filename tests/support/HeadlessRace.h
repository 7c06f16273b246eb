// A race on a generated course without a window or the worker thread: the
// course, the collision model, the object layout, the loader's race-state
// reset, the physics set-up and the tick's simulation steps at a fixed 1/60 s,
// driven by the autopilot through the bound keys.
#pragma once

#include <cstdint>

class HeadlessRace {
 public:
  static constexpr float k_Ticks = 100.0f / 60.0f;

  // False when the generated files of the track could not be read.
  bool Load(int track, uint32_t seed = 1);
  ~HeadlessRace();

  // One tick: the autopilot's keys from the last pose, the cars and the
  // physics, the trackside objects and the award timers and banner.
  void Tick();
  // The countdown's "go".
  void Release();
  double Seconds() const { return ticks_ / 60.0; }

 private:
  int64_t ticks_ = 0;
  bool loaded_ = false;
};
