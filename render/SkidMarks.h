// The tyre marks of the race: every car slot's and wheel's ring of skid
// segments (simulation/SkidMarks.h) drawn as one blended batch of textured
// quads after the cars, older segments fading with their age in the ring.
//
// Main thread only. The worker may be laying the next tick's segments while
// this draws: the walk starts from each car's render copy of the ring heads
// and reads every value whole, so a segment being rewritten may show mixed
// ends for one frame.
#pragma once

#include <cstdint>

#include "simulation/SkidMarks.h"

// One corner of a mark quad, laid out for the client vertex arrays.
struct SkidVertex {
  float s, t;
  float r, g, b, a;
  float x, y, z;
};

// Every ring full, four corners per segment.
inline constexpr int32_t k_MaxSkidVertices = k_CarCount * k_CarWheelCount * k_SkidRingLength * 4;

// The record `age` segments before `head` (age 0 the newest written); any
// head, even one outside the ring, gives a record inside it.
int32_t SkidRecordAt(int32_t head, int32_t age);
// 1 for the newest segment down to 0.0025 for the oldest.
float SkidFade(int32_t age);
// Appends one ring's quads, newest first, each corner's alpha its end's
// opacity times the fade of its age. A segment adds nothing when its two
// opacities are both 0 or less (never written, or transparent) or, given the
// view's planes (a x + b y + c z + d > 0 inside), when it lies wholly
// outside them: neither would colour a pixel. Returns the number of corners
// written.
int32_t AppendSkidQuads(const SkidSegment ring[k_SkidRingLength], int32_t head, SkidVertex* out,
                        const float (*planes)[4] = nullptr);

// Expects the race view on the modelview matrix (alpha writes are the
// caller's, which keeps the scene image's alpha). Face culling off, depth
// writes off and blending on for the batch, with interface texture 45 bound;
// restores culling, depth writes and blending off afterwards.
void DrawSkidMarks();
