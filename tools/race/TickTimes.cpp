/*
 * Wraps SimulationStep in two clock reads and gives the wrapper to the worker loop, which stores
 * each tick's length at its own index. The count is raised after that write with release order and
 * read with acquire, so whoever sees a count also sees the entries below it.
 */
#include "tools/race/TickTimes.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "app/WorkerThread.h"
#include "simulation/SimulationTick.h"

namespace {

std::vector<float> g_TickUs;
std::atomic<int64_t> g_TicksRun{0};

void TimedSimulationStep() {
  auto start = std::chrono::steady_clock::now();
  SimulationStep();
  auto end = std::chrono::steady_clock::now();
  int64_t tick = g_TicksRun.load(std::memory_order_relaxed);
  if (tick < static_cast<int64_t>(g_TickUs.size()))
    g_TickUs[tick] = std::chrono::duration<float, std::micro>(end - start).count();
  g_TicksRun.store(tick + 1, std::memory_order_release);
}

}  // namespace

void ReserveTickTimes(size_t capacity) {
  g_TickUs.assign(capacity, 0.0f);
  g_TicksRun.store(0, std::memory_order_relaxed);
}

void TimedWorkerThreadMain() { RunWorkerLoop(TimedSimulationStep); }

int64_t TicksRun() { return g_TicksRun.load(std::memory_order_acquire); }

std::vector<double> TickTimesUs() {
  // The count can pass the array's size: 120 ticks with room for 100 give 100 times.
  size_t kept = std::min(static_cast<size_t>(TicksRun()), g_TickUs.size());
  return std::vector<double>(g_TickUs.begin(), g_TickUs.begin() + kept);
}
