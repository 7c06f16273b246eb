// One race tick and the race-wide flags around it.
#pragma once

#include <atomic>
#include <cstdint>

// Worker thread only: one simulation tick, when the lock-step allows it.
// Until the simulation tick lands its body is a stand-in that does nothing.
void SimulationStep();

// Set when the player has finished the race (worker writes, main thread reads).
extern std::atomic<uint8_t> g_RaceFinished;
// Heavy vehicles on the track: twice the heavy-vehicle setting (set at start-up).
extern int32_t g_HeavyVehicleCount;
