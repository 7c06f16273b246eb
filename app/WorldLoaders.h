// The race world and garage loaders (the model sets they fill: core/WorldModels.h).
// The loaders run on the worker thread only, inside a loading job with the
// loader context current; DrawOpponentModels is pure.
#pragma once

#include <cstdint>
#include <functional>

#include "core/WorldModels.h"

constexpr int k_OpponentCount = 3;

// Replaces the garage by the world of track 1..30: draws three opponents,
// loads their cars (and the player's, when the live car has changed since it
// was built), the course, the world and layout models, places the trackside
// objects, builds the quadtree, resets the race state, builds the physics and
// last primes the render copies the first tick reads.
// A track without a usable course gets the world but no physics: nothing
// moves, and the race can only be left.
void LoadRaceWorld(int track);
// Tears the race down (sounds, simulator and every pointer into it, world,
// quadtree) and brings the garage and its music back.
void LoadGarage();
// The four garage models, also for the worker's initial load.
void LoadGarageModels();

// Pure, any thread: draws three opponent models for a player on model
// playerModel, each from random() mod 18 drawn again until it differs from
// the player's and every earlier opponent's.
void DrawOpponentModels(int32_t playerModel, const std::function<int()>& random,
                        int32_t opponents[k_OpponentCount]);
