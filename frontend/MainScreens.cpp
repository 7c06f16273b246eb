#include "frontend/MainScreens.h"

#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/CareerRules.h"
#include "frontend/MenuButton.h"
#include "frontend/RaceHud.h"
#include "frontend/RaceSelect.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenDecor.h"
#include "frontend/ScreenFlow.h"
#include "frontend/Widgets.h"
#include "render/Font.h"

namespace {

constexpr float k_BonusPointsPerLevel = 10000.0f;

bool CarRebuildRunning() { return g_LoadState.load(std::memory_order_acquire) == LoadState::Pending; }

// The course a race-choice screen shows is loaded and drawn again every
// frame, so the preview follows the choice at once. The texture's render
// turns the depth test back on, which the interface draws without.
void LoadCoursePreview(int track) {
  LoadRaceWaypoints(track);
  RenderMinimapTexture();
  glDisable(GL_DEPTH_TEST);
}

}  // namespace

void DrawMainMenuScreen() {
  DrawLogo(650, 540);
  // After a quick or series race the stock car is live: the menu brings the
  // owned car back, parts, paint and tuning included.
  if (CarPreviewDue()) RevertCarConfigIfChanged();
  DrawScreenSpinner(400, 335, CarRebuildRunning());
  RotaryMenu(4, 1);
  MenuButton(660, 28, 18, "Quit", ButtonHotkey::Escape, 0);
}

void DrawRaceSeriesScreen() {
  LoadCoursePreview(4 * g_Career.series + g_Career.seriesRace);
  RaceSeriesGrid();
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
  DrawScreenBanner(620, 500, 0, 1, 0, 2);
  DrawCourseMap(640, 260, 320);
  DrawScreenSpinner(400, 335, CarRebuildRunning());
  PrintScreenTitle("RACE SERIES", ScreenTitleAlpha());
  DrawCarNameAndStats(g_Career.seriesCar);
}

void DrawQuickRaceScreen() {
  LoadCoursePreview(g_Career.quickTrack);
  DrawCourseRing(180, 300);
  DrawCourseMap(180, 300, 340);
  MenuButton(380, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 9, "Change", ButtonHotkey::Key1, 1);
  MenuButton(660, 28, 18, "Start", ButtonHotkey::Enter, 4);
  DrawScreenBanner(620, 500, 0, 1, 0, 2);
  if (CarPreviewDue() && g_CarConfig.carModel != g_Career.quickCar) SelectCatalogueCar(g_Career.quickCar);
  DrawScreenSpinner(400, 335, CarRebuildRunning());
  PrintScreenTitle("QUICK RACE", ScreenTitleAlpha());
  DrawCarNameAndStats(g_Career.quickCar);
}

void DrawCareerScreen() {
  RotaryMenu(2, 1);
  MenuButton(655, 42, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawNewShowScreen() {
  DrawGlowAndBands(DialogGlowAlpha(), 1.0f);
  DrawScreenBanner(400, 340, 0, 0, 1, 2);
  YesNoButtons();
  PrintScreenTitle("NEW SHOW", ScreenTitleAlpha());
  BeginScreenText(1.0f - g_UiTransition);
  PrintShadowed(270, 330, k_Font1Orange, "             Attention!");
  PrintShadowed(250, 312, k_Font1Orange, "Do you wish to overwrite previously saved career?");
  PrintShadowed(270, 294, k_Font1Orange, "             Begin new show?");
  EndScreenText();
}

void DrawGarageScreen() {
  // The main menu's CAR SHOW acts before the menu brings the owned car back,
  // so the garage does it too once it takes actions; its CAR MARKET choice
  // asks for the next screen in the same frame and is never undone here.
  if (ScreenTakesActions()) RevertCarConfigIfChanged();
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 5, "Profile", ButtonHotkey::Key1, 1);
  DrawScreenBanner(620, 500, 0, 1, 0, 2);
  RotaryMenu(4, 1);
  DrawScreenSpinner(400, 335, CarRebuildRunning());

  glPushMatrix();
  glTranslatef(492, 492, 0);
  glRotatef(3, 0, 0, 1);
  DrawBonusBar(g_Career.bonusPoints / k_BonusPointsPerLevel);
  glPopMatrix();

  BeginScreenText(g_UiAlpha);
  PrintShadowed(510, 495, k_Font1Orange, "Bonus Level %2i", g_Career.bonusLevel);
  PrintShadowed(510, 475, k_Font1Orange, "           %2i", static_cast<int>(g_Career.bonusPoints));
  PrintShadowed(510, 450, k_Font1Orange, "Cash:");
  PrintShadowed(510, 425, k_Font1Orange, "%2i dollars", static_cast<int>(g_Career.cash));
  EndScreenText();
  DrawCarNameAndStats(g_Career.ownedCarModel);
}

void DrawProfileScreen() {
  DrawGlowAndBands(DialogGlowAlpha(), 1.0f);
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
  DrawAwardGrid(g_Career.awardPoints, false);
  PrintScreenTitle("PROFILE", ScreenTitleAlpha());
  BeginScreenText(1.0f - g_UiTransition);
  g_TextColor = k_Font2LightBlue;
  PrintFont2(80, 400, "BONUS LEVEL%2i", g_Career.bonusLevel);
  PrintFont2(600, 110, "%2i", static_cast<int>(g_Career.bonusPoints));
  PrintShadowed(655, 105, k_Font1Orange, "Total pts");
  EndScreenText();
}

void DrawChampionshipScreen() {
  DrawScreenBanner(570, 170, 0, 0, 1, 2);
  ChampionshipSelect(5);
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4);
}

void DrawSelectTrackScreen() {
  LoadCoursePreview(5 * g_Career.championship + g_ListCursor + 1);
  DrawCourseRing(570, 310);
  DrawCourseMap(570, 310, 440);
  DrawScreenBanner(180, 430, 0, 1, 0, 3);
  TrackSelect(5);
  MenuButton(520, 28, 18, "Back", ButtonHotkey::Escape, 0);
  MenuButton(660, 28, 18, "Race!", ButtonHotkey::Enter, 1);
}
