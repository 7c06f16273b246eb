// The worker thread: its loop of race ticks and loading jobs, the jobs'
// loaders, and its start and end. The words it meets the main thread by are
// in core/Worker.h.
#pragma once

#include "core/Worker.h"

// The loaders the game's jobs call (worker thread, loader context current).
extern const WorkerLoaders k_GameLoaders;

// The worker's entry: race ticks (SimulationStep) and jobs until
// g_MainLoopDone is set.
void WorkerThreadMain();
// The worker's loop with the given race tick and loaders (tests pass their own).
void RunWorkerLoop(void (*tick)(), const WorkerLoaders& loaders = k_GameLoaders);
// Main thread, once: starts the worker with entry (tests pass their own loop).
void StartWorkerThread(void (*entry)() = WorkerThreadMain);
void JoinWorkerThread();  // main thread: returns once the worker has ended
