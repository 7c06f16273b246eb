// The game's random numbers: 0..32767 like the C library's rand() the game's
// rules were written for, from one generator that tests can seed.
// Thread-safe (both threads draw from it).
#pragma once

#include <cstdint>

constexpr int k_GameRandMax = 32767;

int GameRand();
void SeedGameRand(uint32_t seed);
