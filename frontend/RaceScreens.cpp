/*
 * Draws the screens around a race: loading, finish, the two results pages and pause. Each function
 * lays down the glow and bands first and then its banner, buttons and texts, fading most texts
 * with g_UiTransition. The loading, finish and pause screens end with a call that answers the
 * loader or moves the flow on, made after their drawing. Text settings are globals, so coloured
 * texts sit between BeginScreenText and EndScreenText.
 */
#include "frontend/RaceScreens.h"

#include "core/CareerFile.h"
#include "core/Gl.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/CareerRules.h"
#include "frontend/MenuButton.h"
#include "frontend/RaceFinishOverlay.h"
#include "frontend/RaceHud.h"
#include "frontend/ResultsTable.h"
#include "frontend/ScreenDecor.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"
#include "simulation/Awards.h"

namespace {

constexpr float k_FinishGlow = 0.75f;

// Acquire makes what the loader wrote before it changed the state visible to this thread.
LoadState CurrentLoadState() { return g_LoadState.load(std::memory_order_acquire); }

// Font 2 in light blue at the given alpha and the screens' tilt.
void PrintPlace(float x, float y, float alpha) {
  BeginScreenText(alpha);
  g_TextColor = k_Font2LightBlue;
  PrintFont2(x, y, "%i PLACE!", PlayerPlace());
  EndScreenText();
}

// A clock as three texts, so the digits keep their columns at every width.
void PrintClock(float x, float y, int32_t color, const ResultsClock& clock) {
  PrintShadowed(x, y, color, "     %2i", clock.minutes);
  PrintShadowed(x, y, color, "         :%02i", clock.seconds);
  PrintShadowed(x, y, color, "               .%02i", static_cast<int>(clock.hundredths));
}

void PrintResultsTable() {
  // Built afresh from the cars on every frame, so nothing is stored between frames.
  const ResultsTable table = BuildResultsTable(g_Cars);
  BeginScreenText(1.0f - g_UiTransition);
  PrintShadowed(187, 290, k_Font1Orange, "Position    Car                       Race Time         Best Lap");
  for (int32_t r = 0; r < k_CarCount; ++r) {
    const ResultsRow& row = table[r];
    const int32_t color = r % 2 == 0 ? k_Font1Grey : k_Font1Orange;
    // Rows go down in steps of 35 from 255, so the third one sits at 185.
    const float y = 255.0f - 35.0f * static_cast<float>(r);
    PrintShadowed(180, y, color, "%2i Place", r + 1);
    // The model is checked before it indexes the names; a row without a valid one still shows its
    // place and clocks.
    if (row.model >= 0 && row.model < k_CarModelCount) PrintShadowed(270, y, color, "%s", k_CarDisplayNames[row.model]);
    PrintClock(377, y, color, row.raceTime);
    PrintClock(497, y, color, row.bestLap);
  }
  EndScreenText();
}

}  // namespace

void DrawLoadingScreen() {
  DrawGlowAndBands(DialogGlowAlpha(), 1.0f);
  DrawScreenBanner(400, 300, 0, 1, 0, 2);
  DrawLogo(400, 300);
  BeginScreenText(TextPulse() * (1.0f - g_UiTransition));
  g_TextColor = k_Font2LightBlue;
  PrintFont2(150, 350, "LOADING...");
  EndScreenText();
  const LoadState state = CurrentLoadState();
  // An idle loader hides the spinner at once instead of letting it fade out.
  if (state == LoadState::Idle) g_SpinnerAlpha = 0.0f;
  DrawScreenSpinner(740, 43, state == LoadState::LoadRace);
  // The minimap drawing is passed in as a function, since it needs this thread's render context
  // and has to wait until the course is loaded.
  AcknowledgeLoadingScreen(RenderMinimapTexture);
}

void DrawFinishScreen() {
  DrawGlowAndBands(k_FinishGlow, 1.0f);
  DrawScreenBanner(400, 340, 0, 1, 1, 3);
  PrintScreenTitle("FINISH", TextPulse());
  // The same formula as in the race overlay, with g_UiClock for its timer. Keep the two alike, or
  // the place text jumps as this screen takes over.
  PrintPlace(330, 288, 3.0f * std::cos(5.0f * g_UiClock) + 4.0f);
  g_SpinnerAlpha = g_ScreenFade;
  // DrawLoadingSpinner is called directly here, so blending and colour are set and put back around
  // it.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawLoadingSpinner(740, 43, g_UiClock, g_SpinnerAlpha);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
  RunFinishHandshake();
}

void DrawResultsScreen() {
  DrawGlowAndBands(DialogGlowAlpha(), 1.0f);
  MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4);
  DrawScreenBanner(400, 425, 0, 1, 1, 3);
  const float alpha = ScreenTitleAlpha();
  PrintScreenTitle("RESULTS", alpha);
  PrintPlace(330, 373, alpha);
  PrintResultsTable();
}

void DrawResultsAwardsScreen() {
  DrawGlowAndBands(DialogGlowAlpha(), 1.0f);
  MenuButton(660, 28, 18, "Continue", ButtonHotkey::Enter, 4);
  DrawAwardGrid(g_RaceAwardPoints, true);
  PrintScreenTitle("RESULTS", ScreenTitleAlpha());
  BeginScreenText(1.0f - g_UiTransition);
  g_TextColor = k_Font2LightBlue;
  // The bonus level is shown in career races only; the points below appear in every mode.
  if (g_Career.raceMode == RaceMode::Career)
    PrintFont2(80, 400, "BONUS LEVEL%2i", ProjectedBonusLevel(g_Career, g_RaceAwardPoints));
  PrintFont2(600, 110, "+%2i", CountedAwardTotal(g_ScreenArrivalClock, RaceAwardTotal(g_RaceAwardPoints)));
  PrintShadowed(655, 105, k_Font1Orange, "Total pts");
  EndScreenText();
}

void DrawPauseScreen() {
  // Rises from 0 to 1 as the transition runs out, and fades the bands and the title together.
  const float fadeIn = 1.0f - g_UiTransition;
  DrawGlowAndBands(DialogGlowAlpha(), fadeIn);
  DrawScreenBanner(400, 340, 0, 0, 0, 3);
  MenuButton(190, 240, 16, "Race", ButtonHotkey::Escape, 0);
  MenuButton(335, 240, 11, "Restart", ButtonHotkey::Key1, 1);
  MenuButton(480, 240, 16, "Exit", ButtonHotkey::Key2, 2);
  BeginScreenText(TextPulse() * fadeIn);
  g_TextColor = k_Font2LightBlue;
  PrintFont2(340, 288, "PAUSE");
  EndScreenText();
  // Read once, so that both tests below judge the same state even if the loader changes it in
  // between.
  const LoadState state = CurrentLoadState();
  if (state == LoadState::Idle) g_SpinnerAlpha = 0.0f;
  // The spinner shows while a race is being loaded and also while one is being unloaded.
  DrawScreenSpinner(740, 43, state == LoadState::LoadRace || state == LoadState::UnloadRace);
  AcknowledgePauseScreen();
}
