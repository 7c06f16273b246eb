// The words by which the main thread and the worker thread meet, the choice
// and running of the worker's loading jobs, and the race lock-step. The
// worker's thread and loop are the application shell's (app/WorkerThread.h).
// There are no locks: each word is written by one side at a time, with
// release on the write that hands work over and acquire on the read that
// takes it.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/ScreenId.h"

class MeshModel;
struct CareerRecord;

enum class LoadState : int32_t {
  Pending = 0,        // title screen: initial load due; other menus: rebuild the player's car
  Idle = 1,           // nothing to do; widgets take input only now
  LoadRace = 10,      // the front end asks for the race world
  RaceLoaded = 11,    // the worker has loaded it
  UnloadRace = 20,    // the front end asks to leave the race
  RaceUnloaded = 21,  // the worker has brought the garage back
};

// The loading handshake: the front end (main thread) writes requests, the
// worker writes results.
extern std::atomic<LoadState> g_LoadState;
// The race lock-step: the worker ticks while they are equal and then flips
// g_SimDone; the race frame draws while they differ and flips g_FrameTaken
// once it has copied the tick's hand-over buffers.
extern std::atomic<bool> g_SimDone;
extern std::atomic<bool> g_FrameTaken;
// Set by the main loop when the game ends; every wait of both threads ends on it.
extern std::atomic<bool> g_MainLoopDone;
// True from the worker's start until its loop has ended (written by the
// shell's thread start and the loop's end); the race frame stops waiting for
// a tick once it is false.
extern std::atomic<bool> g_WorkerRunning;

// Written by the worker's initial load and kept to the end; the main thread
// draws them once that load has handed over through g_LoadState.
extern MeshModel* g_WheelSupportModel;
extern MeshModel* g_BrakeDiskModel;

// ---- Jobs -------------------------------------------------------------------

enum class WorkerJob { None, InitialLoad, LoadRace, LeaveRace, RestartRace, RebuildPlayerCar };

// SelectWorkerJob, LoadStateAfter and RaceTrackFor are pure: any thread.
// The job that the screen and the load state call for (the intro must have
// run for more than 10 s before the initial load starts).
WorkerJob SelectWorkerJob(ScreenId screen, LoadState state, float introClock);
// The load state a finished job writes; every job ends with one, failed or not.
LoadState LoadStateAfter(WorkerJob job);
// The track of the race the career asks for, 0 for a race mode that is none.
int RaceTrackFor(const CareerRecord& career);

// What the jobs call; tests pass their own to see the order.
struct WorkerLoaders {
  void (*initialLoad)();
  void (*loadRaceWorld)(int track);
  void (*loadGarage)();
  void (*loadCarModels)(int slot);
  void (*finishGl)();  // makes the loader context's work visible to the render context
};
// Runs the loaders of one job, without the context switch and the state write.
// Worker thread with the loader context current (tests: any thread with loaders
// that make no GL call).
void RunJobLoaders(WorkerJob job, const CareerRecord& career, const WorkerLoaders& loaders);

// ---- Lock-step ----------------------------------------------------------------

// Worker thread: one pass of the race step. On the race screen it waits until
// the main thread has taken the previous tick, then runs tick once and flips
// g_SimDone; true when it ticked. Its wait ends when the race is left or the
// game ends.
bool RunRaceTickIfDue(void (*tick)());
// Main thread: waits until the worker has a tick ready; false, without a tick,
// when the race is left, the worker has ended or the game ends.
bool WaitForRaceTick();
// Main thread, race frame: hands the next tick to the worker.
void FlipFrameTaken();
// Main thread: waits until a tick that may still be running has ended, so
// the race tick and the menu frames never measure time at once.
void WaitForTickInFlight();
