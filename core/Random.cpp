/*
 * Advances one shared atomic state; when another thread changes it first, the exchange fails,
 * reloads state and the draw is recomputed.
 */
#include "core/Random.h"

#include <atomic>

namespace {
std::atomic<uint32_t> g_RandState{1};
}

int GameRand() {
  uint32_t state = g_RandState.load(std::memory_order_relaxed);
  uint32_t next;
  int value;
  do {
    next = state;
    value = NextRand(next);
  } while (!g_RandState.compare_exchange_weak(state, next, std::memory_order_relaxed));
  return value;
}

void SeedGameRand(uint32_t seed) { g_RandState.store(seed, std::memory_order_relaxed); }
