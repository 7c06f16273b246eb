// The small per-tick rules of the race tick, as pure functions over the values
// they advance, so they are tested without a race. Any thread; the tick runs
// them on the worker.
#pragma once

#include <cstdint>

inline constexpr int32_t k_CubeFaceCount = 6;  // faces of the car reflection cube

// The speed factor (field of view and speed blur) eases toward 0.075 x speed
// - 1, held to 0..1, by 0.005 per tick, and never rises above 1. It may dip
// below 0 by less than one step and comes back on the next tick.
float AdvanceSpeedFactor(float factor, float playerSpeed, float tick);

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
