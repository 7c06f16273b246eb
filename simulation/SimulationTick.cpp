#include "simulation/SimulationTick.h"

std::atomic<uint8_t> g_RaceFinished{0};
int32_t g_HeavyVehicleCount = 0;

// ==== Stand-in until the simulation tick lands: a tick that does nothing ====
void SimulationStep() {}
