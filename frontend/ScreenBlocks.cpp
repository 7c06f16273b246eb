/*
 * Maps a menu screen to the function that draws it, through one constant table searched from top
 * to bottom. ScreenBlockFor is the only way in, since the table and its row type are local to this
 * translation unit. Several shop screens share DrawPartShopScreen, which reads g_Screen itself to
 * learn which shop it is drawing, so the returned pointer alone does not tell the screens apart.
 */
#include "frontend/ScreenBlocks.h"

#include "frontend/MainScreens.h"
#include "frontend/OptionsScreens.h"
#include "frontend/RaceScreens.h"
#include "frontend/ShopScreens.h"

namespace {

struct ScreenBlockRow {
  ScreenId screen;
  ScreenBlock block;
};

// Tried in this order; a block that switches the screen itself ends the
// search for the frame, so at most one block runs.
constexpr ScreenBlockRow k_ScreenBlocks[] = {
    {ScreenId::MainMenu, DrawMainMenuScreen},
    {ScreenId::RaceSeries, DrawRaceSeriesScreen},
    {ScreenId::QuickRace, DrawQuickRaceScreen},
    {ScreenId::Career, DrawCareerScreen},
    {ScreenId::NewShow, DrawNewShowScreen},
    {ScreenId::Garage, DrawGarageScreen},
    {ScreenId::Profile, DrawProfileScreen},
    {ScreenId::Championship, DrawChampionshipScreen},
    {ScreenId::SelectTrack, DrawSelectTrackScreen},
    {ScreenId::Loading, DrawLoadingScreen},
    {ScreenId::Finish, DrawFinishScreen},
    {ScreenId::Results, DrawResultsScreen},
    {ScreenId::ResultsAwards, DrawResultsAwardsScreen},
    {ScreenId::Pause, DrawPauseScreen},
    {ScreenId::Design, DrawDesignScreen},
    {ScreenId::Tuning, DrawTuningScreen},
    {ScreenId::CarMarket, DrawCarMarketScreen},
    {ScreenId::BodyKit, DrawPartShopScreen},
    {ScreenId::Rims, DrawPartShopScreen},
    {ScreenId::Optics, DrawPartShopScreen},
    {ScreenId::Spoiler, DrawPartShopScreen},
    {ScreenId::RigidFrame, DrawPartShopScreen},
    {ScreenId::Hood, DrawPartShopScreen},
    {ScreenId::Paint, DrawPaintScreen},
    {ScreenId::VinylOnTop, DrawPartShopScreen},
    {ScreenId::VinylOnSide, DrawPartShopScreen},
    {ScreenId::Quit, DrawQuitScreen},
    {ScreenId::Options, DrawOptionsScreen},
    {ScreenId::Graphics, DrawGraphicsScreen},
    {ScreenId::Audio, DrawAudioScreen},
    {ScreenId::Controls, DrawControlsScreen},
};

}  // namespace

// The first matching row wins, so a second row for the same screen would never be reached.
ScreenBlock ScreenBlockFor(ScreenId screen) {
  for (const ScreenBlockRow& row : k_ScreenBlocks)
    if (row.screen == screen) return row.block;
  // No row matched; a caller has to test for null before calling through the pointer.
  return nullptr;
}
