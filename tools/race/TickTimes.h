// The worker's own account of its race ticks: each SimulationStep is timed
// into an array made before the game starts, so the timing allocates nothing
// and costs two clock reads a tick. Only the worker writes it; the main
// thread reads it once the worker has ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Main thread, before the game starts: room for this many ticks; later ones
// are counted but not kept.
void ReserveTickTimes(size_t capacity);
// The worker's entry: the game's worker loop with every tick timed.
void TimedWorkerThreadMain();

// Main thread, once the worker has ended: how many ticks ran, and the
// microseconds of those kept.
int64_t TicksRun();
std::vector<double> TickTimesUs();
