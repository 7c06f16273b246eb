#include "core/Random.h"

#include <atomic>

namespace {
std::atomic<uint32_t> g_RandState{1};
}

int GameRand() {
  uint32_t state = g_RandState.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    next = state * 214013u + 2531011u;
  } while (!g_RandState.compare_exchange_weak(state, next, std::memory_order_relaxed));
  return static_cast<int>((next >> 16) & 0x7FFF);
}

void SeedGameRand(uint32_t seed) { g_RandState.store(seed, std::memory_order_relaxed); }
