/*
 * Maps a list choice, given as screen and cursor, to the screen it requests and a function that
 * prepares it, all in one table. PerformListSelection runs the first matching row: it writes
 * g_NextScreen, then calls the set-up, which fills the shared menu, career and live-car state the
 * next screen starts from. Set-ups that do not write g_NextListCursor leave it as it was.
 */
#include "frontend/ListSelections.h"

#include <algorithm>
#include <iterator>

#include "core/CareerFile.h"
#include "core/Settings.h"
#include "frontend/CarCatalogue.h"
#include "frontend/CareerRules.h"
#include "frontend/FrontEnd.h"
#include "frontend/OptionArrows.h"
#include "frontend/PaintShop.h"
#include "frontend/ScreenFlow.h"

namespace {

constexpr int32_t k_MenuQuickRaceTracks = 10;  // the main menu's quick race draws from the first ten

// The career's menu always shows the owned car: a race series or a market
// visit may have left a stock car live, and the garage, the championship
// races and the next purchase must not take it for the owned one.
void OpenCareer() {
  RevertCarConfig();
  g_Career.raceMode = RaceMode::Career;
  if (g_Career.goToGarage) {
    // The flag works once: it is cleared here, so the following visit opens the career menu unless
    // it is set again.
    g_Career.goToGarage = 0;
    g_NextScreen = ScreenId::Garage;
  }
  g_NextListCursor = 0;
}

void OpenQuickRace() {
  g_Career.raceMode = RaceMode::QuickRace;
  DrawQuickRace(g_Career, k_MenuQuickRaceTracks);
}

void OpenRaceSeries() {
  g_Career.raceMode = RaceMode::RaceSeries;
  g_MenuRow = 0;
  g_MenuCol = 0;
  g_NextListCursor = 0;
  // Row and column must be reset first, since the car number is derived from them: three rows to a
  // column, counted from 1. Here that gives car 1; row 2 of column 1 would give 2 + 3 + 1 = 6.
  g_Career.seriesCar = g_MenuRow + 3 * g_MenuCol + 1;
  SelectCatalogueCar(g_Career.seriesCar);
}

void CursorAtFirst() { g_NextListCursor = 0; }

void OpenChampionships() {
  g_NextListCursor = g_Career.championship;
  g_MenuRow = 0;
}

void OpenCarMarket() {
  g_NextListCursor = g_CarConfig.carModel;
  SelectCatalogueCar(g_CarConfig.carModel);
}

// A shop opens on the part the live car has fitted.
template <int32_t CarConfig::*Part>
void CursorAtFitted() {
  // The field is a template argument, so each use in the table becomes a plain function without
  // parameters, as setUp requires. Only int32_t fields of CarConfig fit.
  g_NextListCursor = g_CarConfig.*Part;
}

void OpenPaintShop() { std::fill(std::begin(g_PaintAreaSelected), std::end(g_PaintAreaSelected), 1); }

void OpenGraphics() {
  g_MenuRow = 0;
  g_ResolutionChanged = 0;
  // The pending choice starts from the resolution in use, so one left over from an earlier visit
  // does not carry over.
  g_PendingResolution = g_ResolutionIndex;
}

void OpenAudio() { g_MenuRow = 0; }

void OpenControls() {
  g_MenuRow = 0;
  // The length comes from g_KeyBindings, which must not hold more than the k_ControlCount entries
  // of the edit copy.
  std::copy(std::begin(g_KeyBindings), std::end(g_KeyBindings), g_KeyBindingsEdit);
}

// setUp is called without a null check, so a row with nothing to prepare still needs a function.
void Nothing() {}

struct SelectionRow {
  ScreenId screen;
  int32_t cursor;
  ScreenId next;  // requested before the row's set-up, which may pick another
  void (*setUp)();
};

constexpr SelectionRow k_Selections[] = {
    {ScreenId::MainMenu, 0, ScreenId::Career, OpenCareer},
    {ScreenId::MainMenu, 1, ScreenId::QuickRace, OpenQuickRace},
    {ScreenId::MainMenu, 2, ScreenId::RaceSeries, OpenRaceSeries},
    {ScreenId::MainMenu, 3, ScreenId::Options, CursorAtFirst},
    {ScreenId::Career, 0, ScreenId::Garage, CursorAtFirst},
    {ScreenId::Career, 1, ScreenId::NewShow, Nothing},
    {ScreenId::Garage, 0, ScreenId::Championship, OpenChampionships},
    {ScreenId::Garage, 1, ScreenId::Tuning, CursorAtFitted<&CarConfig::tuningLevel>},
    {ScreenId::Garage, 2, ScreenId::Design, CursorAtFirst},
    {ScreenId::Garage, 3, ScreenId::CarMarket, OpenCarMarket},
    {ScreenId::Design, 0, ScreenId::BodyKit, CursorAtFitted<&CarConfig::bodyKit>},
    {ScreenId::Design, 1, ScreenId::Rims, CursorAtFitted<&CarConfig::rims>},
    {ScreenId::Design, 2, ScreenId::Optics, CursorAtFitted<&CarConfig::optics>},
    {ScreenId::Design, 3, ScreenId::RigidFrame, CursorAtFitted<&CarConfig::frame>},
    {ScreenId::Design, 4, ScreenId::Spoiler, CursorAtFitted<&CarConfig::spoiler>},
    {ScreenId::Design, 5, ScreenId::Hood, CursorAtFitted<&CarConfig::hood>},
    {ScreenId::Design, 6, ScreenId::Paint, OpenPaintShop},
    {ScreenId::Design, 7, ScreenId::VinylOnTop, CursorAtFitted<&CarConfig::topVinyl>},
    {ScreenId::Design, 8, ScreenId::VinylOnSide, CursorAtFitted<&CarConfig::sideVinyl>},
    {ScreenId::Options, 0, ScreenId::Graphics, OpenGraphics},
    {ScreenId::Options, 1, ScreenId::Audio, OpenAudio},
    {ScreenId::Options, 2, ScreenId::Controls, OpenControls},
};

}  // namespace

bool PerformListSelection(ScreenId screen, int32_t cursor) {
  for (const SelectionRow& row : k_Selections) {
    if (row.screen != screen || row.cursor != cursor) continue;
    g_NextScreen = row.next;
    row.setUp();
    return true;
  }
  return false;
}
