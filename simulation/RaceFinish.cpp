/*
 * Holds the race's shared start, lap and timer state and publishes the player's finish; cars start
 * out held.
 */
#include "simulation/RaceFinish.h"

#include "simulation/SimulationTick.h"

std::atomic<float> g_RaceTimer{0.0f};
std::atomic<uint8_t> g_RaceNotStarted{1};
int32_t g_RaceLaps = 4;

void MarkPlayerFinished() {
  g_RaceTimer.store(0.0f, std::memory_order_relaxed);
  g_RaceFinished.store(1, std::memory_order_release);
}

bool PlayerFinished() { return g_RaceFinished.load(std::memory_order_acquire) != 0; }
