// The race screens' handshakes with the worker: the acknowledgements, the
// finish screen's single request, and the race published only after the
// lock-step is re-armed.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/Window.h"
#include "app/WorkerThread.h"
#include "platform/Platform.h"

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/ScreenFlow.h"

namespace {

// One row holds the screen, load state and mode set before the call, then the globals expected
// after it. A row whose expected values equal its starting ones says that the call must change
// nothing.
struct AckCase {
  const char* name;
  ScreenId screen;
  LoadState state;
  RaceMode mode;
  ScreenId next;        // g_NextScreen afterwards
  ScreenId current;     // g_Screen afterwards
  LoadState stateAfter;
  float fade;           // g_ScreenFade afterwards
  int32_t listCursor;   // g_NextListCursor afterwards
  bool rearmed;         // g_SimDone equals g_FrameTaken afterwards
};

class RaceScreenAcks : public testing::TestWithParam<AckCase> {};

TEST_P(RaceScreenAcks, TakeTheWorkersResultAndSwitch) {
  const AckCase& c = GetParam();
  g_Screen = c.screen;
  g_NextScreen = c.screen;
  g_LoadState.store(c.state);
  g_Career.raceMode = c.mode;
  // Race numbers count from 1 and list cursors from 0, so race 3 is what makes the
  // SeriesExitOnItsRace row expect cursor 2.
  g_Career.seriesRace = 3;
  // The fade 0.5 and the cursor 7 differ from the values an acknowledgement writes in these rows
  // (0, -1 and 2), so finding them again proves that they were left alone.
  g_ScreenFade = 0.5f;
  g_NextListCursor = 7;
  g_GarageCameraDrag = 1;
  // The two flags start unequal, so finding them equal afterwards can only mean that the call
  // re-armed the lock-step.
  g_FrameTaken.store(true);
  g_SimDone.store(false);

  if (c.screen == ScreenId::Loading)
    AcknowledgeLoadingScreen([] {});
  else
    AcknowledgePauseScreen();

  // Entering the race moves both screen variables at once. Leaving it sets only the next screen
  // and a fade of -1, and Pause stays the current screen.
  EXPECT_EQ(g_NextScreen.load(), c.next);
  EXPECT_EQ(g_Screen.load(), c.current);
  EXPECT_EQ(g_LoadState.load(), c.stateAfter);
  EXPECT_FLOAT_EQ(g_ScreenFade, c.fade);
  EXPECT_EQ(g_NextListCursor, c.listCursor);
  EXPECT_EQ(g_SimDone.load() == g_FrameTaken.load(), c.rearmed);
  // The load state is a global that outlives the test, so it goes back to Idle for whichever test
  // runs next.
  g_LoadState.store(LoadState::Idle);
}

constexpr ScreenId L = ScreenId::Loading, P = ScreenId::Pause, R = ScreenId::Race;

// The lambda turns each row's first string into part of the test's name, so GoogleTest needs these
// strings to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceScreenAcks,
    testing::Values(
        AckCase{"LoadingWaits", L, LoadState::LoadRace, RaceMode::QuickRace, L, L, LoadState::LoadRace, 0.5f, 7, false},
        AckCase{"LoadedEntersTheRace", L, LoadState::RaceLoaded, RaceMode::QuickRace, R, R, LoadState::Idle, 0.5f, 7, true},
        AckCase{"RestartEntersTheRace", P, LoadState::RaceLoaded, RaceMode::Career, R, R, LoadState::Idle, 0.0f, 7, true},
        AckCase{"PauseWaitsWhileLeaving", P, LoadState::UnloadRace, RaceMode::Career, P, P, LoadState::UnloadRace, 0.5f, 7, false},
        AckCase{"CareerExitToTheGarage", P, LoadState::RaceUnloaded, RaceMode::Career, ScreenId::Garage, P, LoadState::Idle, -1.0f, 0, false},
        AckCase{"SeriesExitOnItsRace", P, LoadState::RaceUnloaded, RaceMode::RaceSeries, ScreenId::RaceSeries, P, LoadState::Idle, -1.0f, 2, false},
        AckCase{"QuickExit", P, LoadState::RaceUnloaded, RaceMode::QuickRace, ScreenId::QuickRace, P, LoadState::Idle, -1.0f, 0, false}),
    [](const testing::TestParamInfo<AckCase>& info) { return std::string(info.param.name); });

TEST(FinishHandshake, AsksOnlyFromIdleOnceInAndTakesTheReport) {
  struct Case {
    const char* name;
    float fade;
    LoadState state, stateAfter;
    ScreenId next;
  };
  constexpr ScreenId F = ScreenId::Finish;
  const Case cases[] = {
      {"fading in asks nothing", 0.99f, LoadState::Idle, LoadState::Idle, F},
      {"fully in asks to leave", 1.0f, LoadState::Idle, LoadState::UnloadRace, F},
      {"a car rebuild is not overwritten", 1.0f, LoadState::Pending, LoadState::Pending, F},
      {"asked already", 1.0f, LoadState::UnloadRace, LoadState::UnloadRace, F},
      {"the report is taken, not asked again", 1.0f, LoadState::RaceUnloaded, LoadState::Idle, ScreenId::Results},
  };
  for (const Case& c : cases) {
    g_Screen = g_NextScreen = F;
    g_ScreenFade = c.fade;
    g_LoadState.store(c.state);
    // Any cursor other than 0 will do here: it makes the reset in the Results row visible.
    g_NextListCursor = 3;
    RunFinishHandshake();
    EXPECT_EQ(g_LoadState.load(), c.stateAfter) << c.name;
    EXPECT_EQ(g_NextScreen.load(), c.next) << c.name;
    if (c.next == ScreenId::Results) {
      EXPECT_FLOAT_EQ(g_ScreenFade, -1.0f) << c.name;
      EXPECT_EQ(g_NextListCursor, 0) << c.name;
    }
  }
  g_LoadState.store(LoadState::Idle);
}

// The worker thread increments both counters and the test thread reads them, hence the atomics.
std::atomic<int> g_GarageLoads{0};
std::atomic<int> g_RaceLoads{0};

// Only the second and third loaders count, and the rest do nothing. Leaving a race shows up as one
// garage load, while a race load would mean a wrong job was taken.
const WorkerLoaders k_CountingLoaders = {
    [] {}, [](int) { ++g_RaceLoads; }, [] { ++g_GarageLoads; }, [](int) {}, [] {}};

// Against the real worker loop, every finish makes exactly one job of leaving
// the race: a report that lands between two frames is never overwritten.
TEST(FinishHandshake, EachFinishLeavesTheRaceOnce) {
  g_GarageLoads = 0;
  g_RaceLoads = 0;
  g_MainLoopDone = false;
  g_LoadState.store(LoadState::Idle);
  // Starting on Results with an Idle state gives the worker nothing to do until the first finish
  // below.
  g_Screen = g_NextScreen = ScreenId::Results;
  const bool wasInitialised = g_RendererInitialised.load();
  g_RendererInitialised = true;  // the worker takes jobs only after the renderer's set-up
  StartWorkerThread([] { RunWorkerLoop([] {}, k_CountingLoaders); });
  constexpr int k_Finishes = 200;
  for (int finish = 0; finish < k_Finishes; ++finish) {
    // The fade is full before the screen becomes Finish, so the very first handshake may ask. The
    // loop then calls the handshake without pausing, which lets the worker's report land at any
    // point between two calls.
    g_ScreenFade = 1.0f;
    g_NextScreen = ScreenId::Finish;
    g_Screen = ScreenId::Finish;
    while (g_NextScreen.load() != ScreenId::Results) RunFinishHandshake();
    g_Screen = ScreenId::Results;
  }
  // The flag must be set before the join, which waits for the worker's loop to return. It is
  // cleared again afterwards because later tests share it.
  g_MainLoopDone = true;
  JoinWorkerThread();
  g_MainLoopDone = false;
  g_RendererInitialised = wasInitialised;
  // A report overwritten by a second request would cost an extra garage load, so the count would
  // pass 200.
  EXPECT_EQ(g_GarageLoads.load(), k_Finishes);
  EXPECT_EQ(g_RaceLoads.load(), 0);
  EXPECT_EQ(g_LoadState.load(), LoadState::Idle);
}

// A worker that sees the race must find the lock-step re-armed and no load
// state to act on; a watcher thread looks at its first sight of the race.
TEST(RaceEntry, TheRaceIsPublishedLast) {
  int stale = 0;
  for (int round = 0; round < 1000; ++round) {
    const ScreenId screen = round % 2 == 0 ? ScreenId::Loading : ScreenId::Pause;
    g_Screen = g_NextScreen = screen;
    // Rounds 0 and 1 start with the frame flag set, rounds 2 and 3 with the other one. As the
    // screen alternates every round, both screens meet both unequal starts within four rounds.
    g_FrameTaken.store(round % 4 < 2);
    g_SimDone.store(round % 4 >= 2);
    g_LoadState.store(LoadState::RaceLoaded);
    std::atomic<bool> sawStale{false};
    std::thread watcher([&] {
      while (g_Screen.load(std::memory_order_acquire) != ScreenId::Race) PlatformYield();
      // The acquire read that saw the race keeps these reads from moving ahead of it, so a stale
      // value here means that the race was published too early.
      bool rearmed = g_SimDone.load(std::memory_order_acquire) == g_FrameTaken.load(std::memory_order_acquire);
      bool idle = g_LoadState.load(std::memory_order_acquire) == LoadState::Idle;
      sawStale = !rearmed || !idle;
    });
    if (screen == ScreenId::Loading)
      AcknowledgeLoadingScreen([] {});
    else
      AcknowledgePauseScreen();
    // Joining first makes the watcher's result final and keeps the next round from replacing the
    // screen it is still waiting for.
    watcher.join();
    stale += sawStale.load();
  }
  EXPECT_EQ(stale, 0);
  g_Screen = g_NextScreen = ScreenId::MainMenu;
  g_LoadState.store(LoadState::Idle);
}

}  // namespace
