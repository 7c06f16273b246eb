// The small per-tick rules of the race tick, as pure functions over the values
// they advance, so they are tested without a race. Any thread; the tick runs
// them on the worker.
#pragma once

#include <cstdint>

#include "core/CareerRecord.h"

// k_AwardCount (the career record's): award timers and queue places.
inline constexpr int32_t k_CubeFaceCount = 6;  // faces of the car reflection cube

// The speed factor (field of view and speed blur) eases toward 0.075 x speed
// - 1, held to 0..1, by 0.005 per tick, and never rises above 1. It may dip
// below 0 by less than one step and comes back on the next tick.
float AdvanceSpeedFactor(float factor, float playerSpeed, float tick);

// Every award timer counts seconds, except Accurate Driver's (index 6), which
// counts only while the player drives faster than 10.
void AdvanceAwardTimers(float timers[k_AwardCount], float playerSpeed, float tick);

// The award banner: while awards wait (last >= 0) the banner timer runs down;
// when it passes 0 the head award leaves, the rest move up one place, the
// places behind the new last are cleared and the next award gets 2 s.
struct AwardQueueView {
  int32_t* queue;  // k_AwardCount award codes, the head at 0, 0 for none
  int32_t& last;   // index of the newest award, -1 when none waits
  float& bannerTimer;
};
void AdvanceAwardQueue(const AwardQueueView& awards, float tick);
// The award the banner shows: the head entry, 0 when the queue is empty.
int32_t AwardOnBanner(const int32_t queue[k_AwardCount], int32_t last);

// How many reflection cube faces are culled per tick: 1, 3 or 6 for the
// reflection quality 0, 1 or 2, and 1 for any other value.
int32_t CubeFacesPerTick(int32_t reflectionQuality);
// The faces culled this tick, in order: the cursor moves on by one face
// (5 wraps to 0) before each. Returns how many of faces[] it wrote.
int32_t NextCubeFaces(int32_t reflectionQuality, int32_t& cursor, int32_t faces[k_CubeFaceCount]);

// The checkpoint sound fades in with race time: its fade grows by 0.004 per
// tick from -1.5 at start-up, and the gain is that fade held to 0..1.
float AdvanceCheckpointFade(float fade, float tick);
float CheckpointGain(float fade);
