// The tyre marks of a race: one ring of segments per car slot and wheel,
// laid by the driving model and drawn by the renderer after the cars.
//
// Threads: only the worker writes the rings and the strip state (the driving
// model, inside the simulator step). The main thread draws the rings while the
// worker may be writing the next tick's segments, so every stored value is a
// whole 32-bit relaxed atomic: a segment being rewritten shows mixed ends for
// at most one frame, never a torn number.
#pragma once

#include <cstdint>
#include <type_traits>

#include "physics/neMath.h"
#include "simulation/Car.h"
#include "simulation/Relaxed.h"

constexpr int k_SkidRingLength = 400;
constexpr float k_SkidHalfWidth = 0.25f;
constexpr int k_SkidMaxSegmentsPerCall = 20;

// A world point of a segment, each component stored on its own.
struct SkidPoint {
  Relaxed<float> x, y, z;

  void Store(const neV3& p) { x = p.x, y = p.y, z = p.z; }
  neV3 Load() const { return {x, y, z}; }
};

// One quad of a strip: its newer end (newLeft, newRight) and its older end.
struct SkidSegment {
  SkidPoint newLeft, newRight, oldRight, oldLeft;
  Relaxed<float> newAlpha, oldAlpha;
};

// Rings by car slot and wheel. Records never written are all zero and draw
// nothing; the rings are never cleared, a new race only restarts the heads.
extern SkidSegment g_SkidMarks[k_CarCount][k_CarWheelCount][k_SkidRingLength];
static_assert(std::extent_v<decltype(g_SkidMarks), 0> == k_CarCount &&
              std::extent_v<decltype(g_SkidMarks), 1> == k_CarWheelCount &&
              std::extent_v<decltype(g_SkidMarks), 2> == k_SkidRingLength);

// The ring of a car slot's wheel; null for a slot outside 0..3 (a car the
// race set-up has not placed), which then lays no marks.
SkidSegment* SkidRingOf(int slot, int wheel);

// One wheel's strip state, as the car record keeps it.
struct SkidStrip {
  uint8_t& active;
  int32_t& head;  // next record to write, 0..399
  neV3& lastCentre;
  neV3& lastLeft;
  neV3& lastRight;
  float& lastAlpha;
};

SkidStrip SkidStripOf(Car& car, int wheel);

// Carries one wheel's strip to the mark centre with the given side direction
// (unit, across the strip) and opacity: starts a strip when the opacity rises
// above 0.001, lays segments over the distance covered once it passes 0.25
// (at most 20 per call, spread evenly), and ends the strip when the opacity
// falls back, so the next one is not joined to it. Returns the number of
// records written; with a null ring the strip state moves on and nothing is
// written.
int LaySkidStrip(const SkidStrip& strip, SkidSegment* ring, const neV3& centre, const neV3& side,
                 float alpha);
