#include <gtest/gtest.h>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/ScreenFlow.h"

namespace {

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
  g_Career.seriesRace = 3;
  g_ScreenFade = 0.5f;
  g_NextListCursor = 7;
  g_GarageCameraDrag = 1;
  g_FrameTaken.store(true);
  g_SimDone.store(false);

  if (c.screen == ScreenId::Loading)
    AcknowledgeLoadingScreen([] {});
  else
    AcknowledgePauseScreen();

  EXPECT_EQ(g_NextScreen.load(), c.next);
  EXPECT_EQ(g_Screen.load(), c.current);
  EXPECT_EQ(g_LoadState.load(), c.stateAfter);
  EXPECT_FLOAT_EQ(g_ScreenFade, c.fade);
  EXPECT_EQ(g_NextListCursor, c.listCursor);
  EXPECT_EQ(g_SimDone.load() == g_FrameTaken.load(), c.rearmed);
  g_LoadState.store(LoadState::Idle);
}

constexpr ScreenId L = ScreenId::Loading, P = ScreenId::Pause, R = ScreenId::Race;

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

}  // namespace
