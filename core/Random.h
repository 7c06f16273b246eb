// The game's random numbers: 0..32767 like the C library's rand() the game's
// rules were written for, from one generator that tests can seed.
// Thread-safe (both threads draw from it).
#pragma once

#include <cstdint>

constexpr int k_GameRandMax = 32767;

int GameRand();
void SeedGameRand(uint32_t seed);

// The same sequence from a state of the caller's own, for effects that must
// not shift the race's shared sequence. Pure: advances `state`.
inline int NextRand(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}
