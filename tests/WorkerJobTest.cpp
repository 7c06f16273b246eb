// Which loading job the worker runs, with which loaders, and what it answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CareerRecord.h"
#include "core/Worker.h"

namespace {

// Only the Title rows depend on the intro clock: exactly 10.0f gives no job and 10.01f gives
// InitialLoad. Elsewhere the screen decides what a state means, so LoadState::LoadRace is a plain
// load on Loading, a restart on Pause and nothing on Garage.
TEST(WorkerJob, SelectedFromScreenStateAndIntroClock) {
  struct Case {
    ScreenId screen;
    LoadState state;
    float intro;
    WorkerJob job;
  } cases[] = {
      {ScreenId::Title, LoadState::Pending, 10.0f, WorkerJob::None},  // not yet: above 10 s only
      {ScreenId::Title, LoadState::Pending, 10.01f, WorkerJob::InitialLoad},
      {ScreenId::Title, LoadState::Idle, 50.0f, WorkerJob::None},
      {ScreenId::Loading, LoadState::LoadRace, 0, WorkerJob::LoadRace},
      {ScreenId::Finish, LoadState::UnloadRace, 0, WorkerJob::LeaveRace},
      {ScreenId::Pause, LoadState::LoadRace, 0, WorkerJob::RestartRace},
      {ScreenId::Pause, LoadState::UnloadRace, 0, WorkerJob::LeaveRace},
      {ScreenId::Pause, LoadState::Pending, 0, WorkerJob::RebuildPlayerCar},
      {ScreenId::Garage, LoadState::Pending, 0, WorkerJob::RebuildPlayerCar},
      {ScreenId::Paint, LoadState::Pending, 0, WorkerJob::RebuildPlayerCar},
      {ScreenId::Race, LoadState::Pending, 0, WorkerJob::None},
      {ScreenId::Loading, LoadState::Pending, 0, WorkerJob::None},
      {ScreenId::Finish, LoadState::Pending, 0, WorkerJob::None},
      {ScreenId::Garage, LoadState::LoadRace, 0, WorkerJob::None},
      {ScreenId::Loading, LoadState::UnloadRace, 0, WorkerJob::None},
      {ScreenId::Pause, LoadState::RaceLoaded, 0, WorkerJob::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectWorkerJob(c.screen, c.state, c.intro), c.job)
        << "screen " << static_cast<int>(c.screen) << " state " << static_cast<int>(c.state);
}

// LoadRace and RestartRace must report the same state, since both end with a race in place; only
// LeaveRace reports RaceUnloaded.
TEST(WorkerJob, StateWrittenAfterEachJob) {
  EXPECT_EQ(LoadStateAfter(WorkerJob::InitialLoad), LoadState::Idle);
  EXPECT_EQ(LoadStateAfter(WorkerJob::RebuildPlayerCar), LoadState::Idle);
  EXPECT_EQ(LoadStateAfter(WorkerJob::LoadRace), LoadState::RaceLoaded);
  EXPECT_EQ(LoadStateAfter(WorkerJob::RestartRace), LoadState::RaceLoaded);
  EXPECT_EQ(LoadStateAfter(WorkerJob::LeaveRace), LoadState::RaceUnloaded);
}

// The worker asks for a job on every pass, so the state a job leaves behind
// must call for nothing more on the screen it ran on, or the job would repeat.
TEST(WorkerJob, NoJobRunsAgainOnTheStateItLeaves) {
  // All 42 pairs of these seven screens and six states are tried, including pairs the first test
  // does not list. A new screen or state has to be added here by hand.
  const ScreenId screens[] = {ScreenId::Title, ScreenId::Garage, ScreenId::Paint, ScreenId::Loading,
                              ScreenId::Race,  ScreenId::Pause,  ScreenId::Finish};
  const LoadState states[] = {LoadState::Pending, LoadState::Idle, LoadState::LoadRace,
                              LoadState::RaceLoaded, LoadState::UnloadRace, LoadState::RaceUnloaded};
  int jobs = 0;
  for (ScreenId screen : screens)
    for (LoadState state : states) {
      // The clock stands at 50 s, past the 10 s limit, so that Title with Pending yields a job and
      // is not skipped.
      const WorkerJob job = SelectWorkerJob(screen, state, 50.0f);
      if (job == WorkerJob::None) continue;
      ++jobs;
      // For example, Pause with LoadRace selects RestartRace, which leaves RaceLoaded, and Pause
      // with RaceLoaded selects None.
      EXPECT_EQ(SelectWorkerJob(screen, LoadStateAfter(job), 50.0f), WorkerJob::None)
          << "screen " << static_cast<int>(screen) << " state " << static_cast<int>(state);
    }
  // Without this count the test would also pass if SelectWorkerJob returned None for everything.
  // The first test's table alone holds eight pairs that give a job.
  EXPECT_GE(jobs, 5);
}

// Mode 1 expects championship * 5 + champRace, so 4 and 5 give 25. Mode 2 expects series * 4 +
// seriesRace, so 2 and 4 give 12. Mode 3 takes quickTrack as it is, and modes 0 and 4 give track
// 0.
TEST(WorkerJob, TrackFromTheCareer) {
  struct Case {
    int32_t mode, championship, champRace, series, seriesRace, quickTrack;
    int track;
  } cases[] = {
      {1, 0, 1, 2, 3, 9, 1},  {1, 4, 5, 0, 1, 9, 25}, {2, 4, 5, 0, 1, 9, 1},
      {2, 0, 1, 2, 4, 9, 12}, {3, 4, 5, 2, 4, 30, 30}, {0, 4, 5, 2, 4, 30, 0},
      {4, 4, 5, 2, 4, 30, 0},
  };
  for (const Case& c : cases) {
    CareerRecord career{};
    career.raceMode = static_cast<RaceMode>(c.mode);
    career.championship = c.championship;
    career.champRace = c.champRace;
    career.series = c.series;
    career.seriesRace = c.seriesRace;
    career.quickTrack = c.quickTrack;
    EXPECT_EQ(RaceTrackFor(career), c.track) << "mode " << c.mode;
  }
}

std::vector<std::string> g_Calls;
// The entries match the members of WorkerLoaders by position, so a new order there needs the same
// order here. The lambdas capture nothing and log to the global list.
const WorkerLoaders k_RecordingLoaders = {
    [] { g_Calls.push_back("initial"); },
    [](int track) { g_Calls.push_back("race " + std::to_string(track)); },
    [] { g_Calls.push_back("garage"); },
    [](int slot) { g_Calls.push_back("car " + std::to_string(slot)); },
    [] { g_Calls.push_back("finish"); },
};

// A restart is the whole of LeaveRace followed by another finish and the race load. The zeroed
// career has race mode 0, whose track is 0, so LoadRace must call no loader for it.
TEST(WorkerJob, LoadersInTheirOrder) {
  CareerRecord quick{};
  quick.raceMode = RaceMode::QuickRace;
  quick.quickTrack = 7;
  CareerRecord noMode{};
  struct Case {
    WorkerJob job;
    const CareerRecord* career;
    std::vector<std::string> calls;
  } cases[] = {
      {WorkerJob::None, &quick, {}},
      {WorkerJob::InitialLoad, &quick, {"initial"}},
      {WorkerJob::LoadRace, &quick, {"race 7"}},
      {WorkerJob::LoadRace, &noMode, {}},  // no race mode: no world
      {WorkerJob::LeaveRace, &quick, {"finish", "garage"}},
      {WorkerJob::RestartRace, &quick, {"finish", "garage", "finish", "race 7"}},
      {WorkerJob::RebuildPlayerCar, &quick, {"car 0"}},
  };
  for (const Case& c : cases) {
    // The log is global and compared whole, so calls left from the previous case would fail this
    // one.
    g_Calls.clear();
    RunJobLoaders(c.job, *c.career, k_RecordingLoaders);
    EXPECT_EQ(g_Calls, c.calls) << "job " << static_cast<int>(c.job);
  }
}

}  // namespace
