/*
 * Runs the menu screens as a state machine on two words: a request writes g_NextScreen, and
 * AdvanceScreenFade runs g_ScreenFade down before it copies the request into g_Screen and sets the
 * new screen up. The easing values follow from the fade, and the input gates also ask whether the
 * two words agree. Jobs and reports pass between the main thread and the worker through
 * g_LoadState, read with acquire and written with release so that the data behind each report is
 * visible. The race handshakes take such a report, reset the state to Idle and then change the
 * screen.
 */
#include "frontend/ScreenFlow.h"

#include <algorithm>
#include <cmath>

#include "core/CarModels.h"
#include "core/CareerFile.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "core/Worker.h"
#include "frontend/CareerRules.h"
#include "render/PaintSources.h"
#include "simulation/Awards.h"

float g_ScreenFade = 0.0f;
float g_ScreenArrivalClock = 0.0f;
float g_UiClock = 0.0f;
std::atomic<float> g_IntroClock{0.0f};
float g_TitleBlinkClock = 0.0f;
float g_SpinnerAlpha = 0.0f;
float g_UiAlpha = 0.0f;
float g_UiDimming = 1.0f;
int32_t g_ListCursor = 0;
int32_t g_NextListCursor = 0;
float g_ListRotation = 0.0f;
int32_t g_MenuRow = 0;
int32_t g_MenuCol = 0;
uint8_t g_ArrivalSoundPending = 0;
uint8_t g_WidgetHover[k_WidgetIdCount] = {};
float g_WidgetAnim[k_WidgetIdCount] = {};
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;

namespace {

constexpr float k_FadePerTick = 0.015f;  // a whole fade-out or fade-in takes about 0.67 s
constexpr float k_SecondsPerTick = 0.01f;
constexpr float k_SettledFade = 0.95f;
constexpr float k_CarPreviewFade = 0.999f;
constexpr float k_FinishRequestFade = 0.999f;
constexpr float k_SwitchAtOnce = -1.0f;
constexpr float k_SpinnerAlphaPerTick = 0.02f;
constexpr int k_KeyEnter = 0x0D;
// The easing curves use these rounded values, so the ends sit a hair off 0 and 1.
constexpr float k_Pi = 3.1415f;
constexpr float k_HalfPi = 1.5707f;

void PlayEffect(Sound& sound) {
  if (g_SoundOn) sound.Play();
}

// The race-series grid opens on the highest open race of the selected series;
// a damaged career file may hold any series or progress, so both are kept on
// the grid.
void OpenRaceSeriesGrid() {
  g_MenuRow = std::clamp(g_Career.series, 0, k_SeriesCount - 1);
  // The row is clamped first because it indexes seriesProgress here. Progress counts from 1 and
  // columns from 0: progress 3 opens column 2, and progress 0 is raised to column 0.
  g_MenuCol = std::clamp(g_Career.seriesProgress[g_MenuRow] - 1, 0, k_SeriesRaceCount - 1);
}

// g_MenuRow is shared between screens, so a screen without a case here starts with the row the
// previous one left.
void SetUpArrivingScreen(ScreenId screen) {
  switch (screen) {
    case ScreenId::Championship: g_MenuRow = 0; break;
    case ScreenId::RaceSeries: OpenRaceSeriesGrid(); break;
    case ScreenId::Loading: PlayEffect(g_SoundMenu8); break;
    default: break;
  }
}

// Without a default label a compiler can warn about an unhandled mode; a value that matches no
// enumerator falls through to the main menu.
ScreenId ScreenAfterRaceLeft(RaceMode mode) {
  switch (mode) {
    case RaceMode::Career: return ScreenId::Garage;
    case RaceMode::RaceSeries: return ScreenId::RaceSeries;
    case RaceMode::QuickRace: return ScreenId::QuickRace;
  }
  return ScreenId::MainMenu;
}

// The acquire read (or the compare-exchange) that saw the report also makes
// what the job wrote visible here.
bool LoadStateIs(LoadState state) { return g_LoadState.load(std::memory_order_acquire) == state; }

}  // namespace

void ResetWidgetHover() {
  std::fill(std::begin(g_WidgetHover), std::end(g_WidgetHover), 0);
  g_GarageCameraDrag = 0;
}

// While the words agree the fade rises; once they differ it falls, and the switch happens in the
// call that brings it to 0 or below. At 2 ticks a frame each step is 0.03, so a full fade-out
// takes 34 frames.
bool AdvanceScreenFade(float ticks) {
  ScreenId screen = g_Screen.load();
  ScreenId next = g_NextScreen.load();
  if (screen == next) {
    g_ScreenFade = std::min(g_ScreenFade + k_FadePerTick * ticks, 1.0f);
    g_ScreenArrivalClock += k_SecondsPerTick * ticks;
    return false;
  }
  g_ScreenFade -= k_FadePerTick * ticks;
  // A screen left before its arrival sound was taken loses that sound.
  g_ArrivalSoundPending = 0;
  if (g_ScreenFade > 0.0f) return false;

  // Settling waits for the switch itself, so it runs once and not on every frame of the fade-out.
  if (screen == ScreenId::ResultsAwards && next == ScreenId::Garage)
    SettleRaceAwardPoints(g_Career, g_RaceAwardPoints);
  g_ScreenFade = 0.0f;
  g_ScreenArrivalClock = 0.0f;
  // From here the two words agree, so the next call fades in instead of switching again.
  g_Screen = next;
  g_ListCursor = g_NextListCursor;
  g_ListRotation = 0.0f;
  ResetWidgetHover();
  if (next != ScreenId::Race) g_ArrivalSoundPending = 1;
  SetUpArrivingScreen(next);
  return true;
}

// If another switch is already requested the flag stays set here, and AdvanceScreenFade drops it
// as the fade-out begins.
bool TakeArrivalSound() {
  if (!g_ArrivalSoundPending || g_Screen.load() != g_NextScreen.load()) return false;
  g_ArrivalSoundPending = 0;
  return true;
}

// Two quarter sine waves meet at 0.5: the first half of the fade moves alpha, the second half
// dimming. A fade of 0.25 gives alpha 0.71, transition 0.29 and dimming 1; a fade of 0.75 gives
// alpha 1, transition 0 and dimming 0.29.
UiEasing EasingForFade(float fade) {
  float alpha = std::sin(k_Pi * std::min(fade, 0.5f));
  float dimming = 1.0f - std::sin(k_Pi * std::max(fade, 0.5f) - k_HalfPi);
  return {alpha, 1.0f - alpha, dimming};
}

void UpdateUiEasing() {
  UiEasing easing = EasingForFade(g_ScreenFade);
  g_UiAlpha = easing.alpha;
  g_UiTransition = easing.transition;
  g_UiDimming = easing.dimming;
}

void PollPaintBake(PaintBakeFn bake) {
  for (int32_t slot = 0; slot < k_CarSlotCount; ++slot) {
    if (g_PaintBakeRequest.load(std::memory_order_acquire) != k_PaintBakeFirstSlot + slot) continue;
    bake(slot, g_CarLoadWork.paint);
    // The word is cleared only after the bake, with release, so a thread that reads the 0 with
    // acquire also sees what bake wrote.
    g_PaintBakeRequest.store(0, std::memory_order_release);
  }
}

// The latch is tested last because testing it also sets it; earlier in the chain, Enter pressed
// while the loader is busy would use it up. The switch bypasses AdvanceScreenFade, so the hover
// reset and the arrival sound are arranged here.
bool TakeTitleEnter() {
  if (!LoaderIdle() || !IsKeyDown(k_KeyEnter) || !TakeKeyLatch()) return false;
  g_NextScreen = ScreenId::MainMenu;
  g_Screen = ScreenId::MainMenu;
  g_ScreenFade = 0.0f;
  ResetWidgetHover();
  PlayEffect(g_SoundMenu3);
  g_ArrivalSoundPending = 1;
  return true;
}

float EaseSpinnerAlpha(float alpha, bool rising, float ticks) {
  float step = k_SpinnerAlphaPerTick * ticks;
  return std::clamp(rising ? alpha + step : alpha - step, 0.0f, 1.0f);
}

void DecayCarRebuildFade(float ticks) {
  // A fade already at 0 returns without touching the freeze flag, so code that sets the flag must
  // raise the fade too for this function to release it.
  if (g_CarRebuildFade <= 0.0f || !LoaderIdle()) return;
  g_CarRebuildFade -= k_SecondsPerTick * ticks;
  if (g_CarRebuildFade > 0.0f) return;
  g_CarRebuildFade = 0.0f;
  g_CarRebuildFreeze = 0;
}

InterfacePoint MapCursorToInterface(CursorPoint cursor, const Resolution& mode) {
  return {static_cast<int32_t>(static_cast<float>(cursor.x) * mode.mouseFactorX),
          static_cast<int32_t>(static_cast<float>(cursor.y) * mode.mouseFactorY)};
}

bool LoaderIdle() { return g_LoadState.load(std::memory_order_acquire) == LoadState::Idle; }

// The fade alone would not do: in the frame of a request it can still be 1, and only the differing
// words show that the screen is about to leave.
bool ScreenSettled() {
  return g_ScreenFade >= k_SettledFade && g_Screen.load() == g_NextScreen.load();
}

bool ScreenTakesActions() { return ScreenSettled() && LoaderIdle() && !g_CarRebuildFreeze; }

bool CarPreviewDue() {
  return g_ScreenFade >= k_CarPreviewFade && g_Screen.load() == g_NextScreen.load() &&
         !g_CarRebuildFreeze && LoaderIdle();
}

bool TakeKeyLatch() {
  if (g_KeyLatch) return false;
  g_KeyLatch = 1;
  return true;
}

void EnterLoadedRace(float fade) {
  g_SimDone.store(g_FrameTaken.load(std::memory_order_relaxed), std::memory_order_release);
  g_LoadState.store(LoadState::Idle, std::memory_order_release);
  g_ScreenFade = fade;
  g_NextScreen.store(ScreenId::Race, std::memory_order_release);
  g_Screen.store(ScreenId::Race, std::memory_order_release);
}

void AcknowledgeLoadingScreen(void (*renderMinimap)()) {
  if (!LoadStateIs(LoadState::RaceLoaded)) return;
  renderMinimap();
  // Passing the current fade back in keeps it unchanged, whereas a restart from the pause screen
  // begins at 0.
  EnterLoadedRace(g_ScreenFade);
}

// The request and the report are handled in different states. After UnloadRace is stored, the
// first exchange fails on later frames because the state is no longer Idle. When the report is
// taken the state returns to Idle, but the fade of -1 keeps the first branch from asking again.
void RunFinishHandshake() {
  if (g_ScreenFade >= k_FinishRequestFade) {
    LoadState idle = LoadState::Idle;
    g_LoadState.compare_exchange_strong(idle, LoadState::UnloadRace, std::memory_order_acq_rel);
  }
  LoadState unloaded = LoadState::RaceUnloaded;
  if (!g_LoadState.compare_exchange_strong(unloaded, LoadState::Idle, std::memory_order_acq_rel)) return;
  g_NextScreen = ScreenId::Results;
  g_ScreenFade = k_SwitchAtOnce;
  g_NextListCursor = 0;
  g_GarageCameraDrag = 0;
}

void AcknowledgePauseScreen() {
  if (LoadStateIs(LoadState::RaceLoaded)) {
    EnterLoadedRace(0.0f);
    return;
  }
  if (!LoadStateIs(LoadState::RaceUnloaded)) return;
  g_LoadState.store(LoadState::Idle, std::memory_order_release);
  g_NextScreen = ScreenAfterRaceLeft(g_Career.raceMode);
  g_ScreenFade = k_SwitchAtOnce;
  // seriesRace counts from 1 and the cursor from 0, so race 4 reopens the list on item 3.
  g_NextListCursor = g_Career.raceMode == RaceMode::RaceSeries ? g_Career.seriesRace - 1 : 0;
  g_GarageCameraDrag = 0;
}
