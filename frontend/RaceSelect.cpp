/*
 * Turns mouse and key input into the career's next race. The grid update ages a preview timer,
 * lets clicks and arrows move g_MenuRow and g_MenuCol, copies that choice into g_Career and makes
 * the matching stock car live once the timer is due. The championship and track updates hand their
 * keys, arrow areas and limit to StepList, store the cursor in g_Career and finish with EaseList.
 * The drawing functions run these updates first.
 */
#include "frontend/RaceSelect.h"

#include <algorithm>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/CareerRules.h"
#include "frontend/FrontEnd.h"
#include "frontend/ListStepping.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"

float g_SeriesPreviewTimer = 1.0f;
float g_ChampionshipRepeatTimer = 0.0f;
float g_TrackRepeatTimer = 0.0f;

namespace {

constexpr int k_KeyLeft = 0x25;
constexpr int k_KeyUp = 0x26;
constexpr int k_KeyRight = 0x27;
constexpr int k_KeyDown = 0x28;
constexpr float k_PreviewDue = 1.0f;
constexpr float k_PreviewPerTick = 0.02f;  // 0.5 s from a key's 0, 1 s from a click's -1

HitArea TileArea(int32_t row, int32_t column) {
  // Neighbouring tiles leave a gap of 15 both ways, so a point lies in at most one: column 1, row
  // 2 spans 155 to 250 across and 380 to 495 down.
  return {45 + 110 * column, 140 + 110 * column, 120 + 130 * row, 235 + 130 * row};
}

// Each race of each series has its own stock car: series 0 drives cars 1, 4,
// 7 and 10, series 1 cars 2, 5, 8, 11 and series 2 cars 3, 6, 9, 12.
int32_t SeriesCarOf(int32_t series, int32_t column) { return series + 1 + 3 * column; }

void StartSeriesRace() {
  g_NextScreen = ScreenId::Loading;
  // The release store makes the choices written before it visible to a thread that reads LoadRace
  // with acquire.
  g_LoadState.store(LoadState::LoadRace, std::memory_order_release);
  g_NextListCursor = 0;
  PlayConfirmSound();
}

// A click on the chosen tile starts its race, but only while its car shows:
// until the preview has made it live the load would build the car before.
void ClickChosenTile() {
  if (SeriesRaceLocked(g_Career, g_Career.series, g_MenuCol + 1)) {
    PlayMenuSound(SoundId::Menu5);
    return;
  }
  if (ScreenTakesActions() && g_CarConfig.carModel == SeriesCarOf(g_MenuRow, g_MenuCol))
    StartSeriesRace();
}

void TakeTileClicks() {
  if (!ScreenSettled() || g_Screen.load() != ScreenId::RaceSeries) return;
  for (int32_t row = 0; row < k_SeriesCount; ++row) {
    for (int32_t column = 0; column < k_SeriesRaceCount; ++column) {
      if (!MouseIn(TileArea(row, column))) continue;
      if (g_MouseLeftDown) {
        // Clearing the button makes one press count once; otherwise the press that picks a tile
        // would act on it again next frame.
        g_MouseLeftDown = 0;
        if (row != g_MenuRow || column != g_MenuCol) {
          g_MenuRow = row;
          g_MenuCol = column;
          g_SeriesPreviewTimer = -1.0f;
          PlayMenuSound(SoundId::Menu3);
        } else {
          ClickChosenTile();
        }
      }
      g_MouseMoved = 0;
    }
  }
}

struct GridKey {
  int key;
  int32_t* value;
  int32_t step, last;
};

void TakeGridKeys() {
  const GridKey keys[] = {
      {k_KeyUp, &g_MenuRow, -1, k_SeriesCount - 1},
      {k_KeyDown, &g_MenuRow, +1, k_SeriesCount - 1},
      {k_KeyLeft, &g_MenuCol, -1, k_SeriesRaceCount - 1},
      {k_KeyRight, &g_MenuCol, +1, k_SeriesRaceCount - 1},
  };
  for (const GridKey& k : keys) {
    // TakeKeyLatch stands last, so the latch is taken just for a pressed grid key on a settled
    // screen.
    if (!ScreenSettled() || !IsKeyDown(k.key) || g_WaitingForKey || !TakeKeyLatch()) continue;
    *k.value = std::clamp(*k.value + k.step, 0, k.last);
    PlayMenuSound(SoundId::Menu3);
    g_SeriesPreviewTimer = 0.0f;
  }
}

void PreviewSeriesCar() {
  // The timer stays due, so a choice held back by CarPreviewDue is tried again next frame; a
  // matching live model ends the attempts.
  if (g_SeriesPreviewTimer < k_PreviewDue || !CarPreviewDue() ||
      g_CarConfig.carModel == g_Career.seriesCar)
    return;
  SelectCatalogueCar(g_Career.seriesCar);
}

constexpr HitArea k_ChampionshipPrevious = {40, 110, 210, 300};
constexpr HitArea k_ChampionshipNext = {380, 440, 80, 180};
constexpr HitArea k_TrackPrevious = {55, 120, 110, 200};
constexpr HitArea k_TrackNext = {240, 300, 105, 195};

}  // namespace

int32_t ChampionshipWins(int32_t championship) {
  // Championship 2 covers entries 10 to 14; the clamp keeps other indices inside the array.
  const int32_t* places = &g_Career.champBestPlace[k_ChampionshipRaceCount *
                                                   std::clamp(championship, 0, k_ChampionshipCount - 1)];
  return static_cast<int32_t>(std::count(places, places + k_ChampionshipRaceCount, 1));
}

void UpdateRaceSeriesGrid(float ticks) {
  // The timer advances before the input, so a new choice waits its full time. The career is
  // written before PreviewSeriesCar, which reads seriesCar: row 1, column 2 gives series 1, race
  // 3, car 8.
  if (g_SeriesPreviewTimer < k_PreviewDue) g_SeriesPreviewTimer += k_PreviewPerTick * ticks;
  TakeTileClicks();
  TakeGridKeys();
  g_Career.series = g_MenuRow;
  g_Career.seriesRace = g_MenuCol + 1;
  g_Career.seriesCar = SeriesCarOf(g_MenuRow, g_MenuCol);
  PreviewSeriesCar();
}

void UpdateChampionshipSelect(int32_t count, float ticks) {
  // champUnlocked is an index, not a count: with 5 championships and champUnlocked 2 the limit is
  // 2, the third one.
  int32_t advanceLimit = std::min(count - 1, g_Career.champUnlocked);
  StepList({k_KeyLeft, k_KeyRight, k_ChampionshipPrevious, k_ChampionshipNext, advanceLimit,
            &g_ChampionshipRepeatTimer},
           ticks);
  g_Career.championship = g_ListCursor;
  g_ListCount = count;
  EaseList(k_RaceListTurnEasing, ticks);
}

void UpdateTrackSelect(int32_t count, float ticks) {
  StepList({k_KeyLeft, k_KeyRight, k_TrackPrevious, k_TrackNext, count - 1, &g_TrackRepeatTimer},
           ticks);
  g_Career.champRace = g_ListCursor + 1;
  g_ListCount = count;
  EaseList(k_RaceListTurnEasing, ticks);
}
