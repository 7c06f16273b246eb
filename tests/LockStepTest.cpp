// The race lock-step between a real worker thread and the drawing thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/Window.h"
#include "app/WorkerThread.h"
#include "frontend/ScreenFlow.h"
#include "platform/Platform.h"

namespace {

std::atomic<int> g_Ticks{0};
std::atomic<int> g_FramesTaken{0};
std::atomic<bool> g_TickOutOfStep{false};

void CountingTick() {
  int tick = ++g_Ticks;
  // Tick N+1 may run while frame N draws, but never before frame N took tick N.
  if (tick > g_FramesTaken.load() + 1) g_TickOutOfStep = true;
}

class LockStep : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Ticks = 0;
    g_FramesTaken = 0;
    g_TickOutOfStep = false;
    g_MainLoopDone = false;
    g_SimDone = false;
    g_FrameTaken = false;
    g_Screen = ScreenId::Race;
    g_NextScreen = ScreenId::Race;
    // A race runs with the loader idle: no loading job may start in these
    // tests, whatever screen they leave the race for.
    savedLoadState_ = g_LoadState.load();
    g_LoadState = LoadState::Idle;
  }
  void TearDown() override {
    g_MainLoopDone = true;
    JoinWorkerThread();
    g_MainLoopDone = false;
    g_Screen = ScreenId::Title;
    g_NextScreen = ScreenId::Title;
    g_LoadState = savedLoadState_;
  }

  LoadState savedLoadState_ = LoadState::Pending;
};

TEST_F(LockStep, OneTickPerFrameAndTheNextTickOverlapsTheFrame) {
  StartWorkerThread([] { RunWorkerLoop(CountingTick); });
  constexpr int k_Frames = 300;
  for (int frame = 0; frame < k_Frames; ++frame) {
    ASSERT_TRUE(WaitForRaceTick());
    EXPECT_EQ(g_Ticks.load(), frame + 1);  // exactly the tick of this frame is ready
    ++g_FramesTaken;
    FlipFrameTaken();
    // While this frame would draw, the worker computes the next tick.
    while (g_Ticks.load() < frame + 2) PlatformYield();
  }
  g_MainLoopDone = true;
  JoinWorkerThread();
  EXPECT_FALSE(g_TickOutOfStep);
  EXPECT_EQ(g_Ticks.load(), k_Frames + 1);
}

// The renderer's set-up runs after the worker has started and writes what the
// first job reads; the worker waits for it to be published.
TEST_F(LockStep, NoLoadingJobBeforeTheRendererIsPublished) {
  const bool wasInitialised = g_RendererInitialised.load();
  g_RendererInitialised = false;
  g_Screen = ScreenId::Title;
  g_NextScreen = ScreenId::Title;
  g_LoadState = LoadState::Pending;
  g_IntroClock = 11.0f;
  ASSERT_EQ(SelectWorkerJob(g_Screen, g_LoadState, g_IntroClock), WorkerJob::InitialLoad);
  StartWorkerThread([] { RunWorkerLoop(CountingTick); });
  PlatformSleep(200);
  EXPECT_EQ(g_LoadState.load(), LoadState::Pending);
  g_MainLoopDone = true;
  JoinWorkerThread();
  g_IntroClock = 0.0f;
  g_RendererInitialised = wasInitialised;
}

TEST_F(LockStep, WorkerWaitEndsWhenTheGameEnds) {
  g_SimDone = true;  // a tick that the main thread never takes
  StartWorkerThread([] { RunWorkerLoop(CountingTick); });
  g_MainLoopDone = true;
  JoinWorkerThread();
  EXPECT_EQ(g_Ticks.load(), 0);
}

TEST_F(LockStep, DrawingWaitEndsWhenTheGameEnds) {
  // A worker that never ticks until the game ends.
  StartWorkerThread([] {
    while (!g_MainLoopDone) PlatformYield();
    RunWorkerLoop(CountingTick);
  });
  std::thread ender([] { g_MainLoopDone = true; });
  EXPECT_FALSE(WaitForRaceTick());
  ender.join();
}

TEST_F(LockStep, DrawingWaitEndsWhenTheRaceIsLeft) {
  StartWorkerThread([] {
    while (!g_MainLoopDone) PlatformYield();
    RunWorkerLoop(CountingTick);
  });
  std::thread leaver([] { g_NextScreen = ScreenId::Pause; });
  EXPECT_FALSE(WaitForRaceTick());
  leaver.join();
}

std::atomic<bool> g_InTick{false}, g_ReleaseTick{false}, g_TickEnded{false};

void HeldTick() {
  g_InTick = true;
  while (!g_ReleaseTick) PlatformYield();
  g_TickEnded = true;
}

TEST_F(LockStep, LeavingTheRaceWaitsForTheTickInFlight) {
  g_InTick = false;
  g_ReleaseTick = false;
  g_TickEnded = false;
  StartWorkerThread([] { RunWorkerLoop(HeldTick); });
  while (!g_InTick) PlatformYield();
  g_Screen = ScreenId::Pause;
  g_NextScreen = ScreenId::Pause;
  // The release comes a little later from another thread, so the wait below
  // normally starts while the tick still runs; a wait that did not wait
  // would return before the tick ended.
  std::thread releaser([] {
    for (int i = 0; i < 1000; ++i) PlatformYield();
    g_ReleaseTick = true;
  });
  WaitForTickInFlight();
  bool endedBeforeReturn = g_TickEnded.load();
  releaser.join();
  EXPECT_TRUE(endedBeforeReturn);
}

}  // namespace
