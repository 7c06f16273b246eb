/*
 * Turns the path of a sliding wheel into quads in that wheel's ring. SkidStripOf binds the strip
 * state to the car record, and LaySkidStrip compares the new mark with the last one laid, fills
 * the gap with segments and moves the state on. A full ring overwrites its oldest segments.
 */
#include "simulation/SkidMarks.h"

#include <algorithm>

#include "core/VecMath.h"

SkidSegment g_SkidMarks[k_CarCount][k_CarWheelCount][k_SkidRingLength];

namespace {

constexpr float k_SkidAlphaThreshold = 0.001f;

neV3 Lerp(const neV3& from, const neV3& to, float share) { return from + (to - from) * share; }

}  // namespace

SkidSegment* SkidRingOf(int slot, int wheel) {
  if (slot < 0 || slot >= k_CarCount || wheel < 0 || wheel >= k_CarWheelCount) return nullptr;
  return g_SkidMarks[slot][wheel];
}

SkidStrip SkidStripOf(Car& car, int wheel) {
  // The strip holds references, so LaySkidStrip changes the car record itself even through a const
  // strip; the car must outlive it.
  return {car.skidActive[wheel],     car.skidHead[wheel],      car.skidLastCentre[wheel],
          car.skidLastLeft[wheel],   car.skidLastRight[wheel], car.skidLastAlpha[wheel]};
}

int LaySkidStrip(const SkidStrip& strip, SkidSegment* ring, const neV3& centre, const neV3& side,
                 float alpha) {
  const neV3 left = centre - side * k_SkidHalfWidth, right = centre + side * k_SkidHalfWidth;
  if (!strip.active && alpha > k_SkidAlphaThreshold) {
    strip.active = 1;
    strip.lastCentre = centre;
    strip.lastLeft = left;
    strip.lastRight = right;
    // Starting from opacity 0 makes the first segment fade in. The distance is still 0 on this
    // call, so laying begins on a later one.
    strip.lastAlpha = 0.0f;
  }
  int written = 0;
  const float distance = VecDistance(strip.lastCentre, centre);
  // A shorter move leaves the last mark where it is, so small steps add up over several calls.
  if (strip.active && distance > k_SkidHalfWidth) {
    // A move of 0.3 still lays one segment; a move of 50 lays 20, each 2.5 long.
    const int count = std::clamp(FloatToInt(distance), 1, k_SkidMaxSegmentsPerCall);
    const neV3 lastLeft = strip.lastLeft, lastRight = strip.lastRight;
    const float lastAlpha = strip.lastAlpha;
    for (int k = 1; k <= count; ++k) {
      // With a count of 4, segment 2 runs from share 0.25 to 0.5; its older end is segment 1's
      // newer end, so the strip has no gaps.
      const float older = float(k - 1) / float(count), newer = float(k) / float(count);
      const neV3 newLeft = Lerp(lastLeft, left, newer), newRight = Lerp(lastRight, right, newer);
      if (ring) {
        // Brings any head into the ring before it is used as an index: 400 becomes 0 and -1
        // becomes 399.
        strip.head = ((strip.head % k_SkidRingLength) + k_SkidRingLength) % k_SkidRingLength;
        SkidSegment& segment = ring[strip.head];
        segment.newLeft.Store(newLeft);
        segment.newRight.Store(newRight);
        segment.oldLeft.Store(Lerp(lastLeft, left, older));
        segment.oldRight.Store(Lerp(lastRight, right, older));
        segment.newAlpha = lastAlpha + newer * (alpha - lastAlpha);
        segment.oldAlpha = lastAlpha + older * (alpha - lastAlpha);
        strip.head = (strip.head + 1) % k_SkidRingLength;
        ++written;
      }
      if (k == count) {
        strip.lastCentre = centre;
        strip.lastLeft = newLeft;
        strip.lastRight = newRight;
        strip.lastAlpha = alpha;
      }
    }
  }
  // Ending comes after laying, so the last segment can still fade down to the low opacity.
  if (strip.active && alpha <= k_SkidAlphaThreshold) strip.active = 0;
  return written;
}
