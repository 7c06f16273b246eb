/*
 * Runs the game as a series of passes: each handles one waiting window event, or else draws and
 * swaps a frame and applies the input rules. RenderFrame chooses the race or the front end by
 * g_Screen and waits on the race tick before drawing either. The input rules share g_KeyLatch,
 * which pausing and key capture set so that a held key acts once, and which is released last. The
 * end is signalled through g_MainLoopDone, read at the start of the next pass.
 */
#include "app/MainLoop.h"

#include <algorithm>

#include "app/Window.h"
#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/Input.h"
#include "core/KeyBindings.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "core/Worker.h"
#include "frontend/FrontEnd.h"
#include "frontend/RaceHud.h"
#include "platform/Platform.h"
#include "render/RaceFrame.h"
#include "render/View.h"
#include "simulation/RaceSounds.h"
#include "simulation/SimulationTick.h"

namespace {

constexpr int k_KeyEsc = 0x1B;
constexpr uint32_t k_EndingPauseMs = 1000;

struct TuneKeys {
  int raise, lower;
  float step;  // per tick
};
// Entry i moves tune[i], so the order must match g_SunCameraTune; the assert below checks only the
// length. Holding R for 2 ticks adds 2 * 1.0 to the near plane, tune[3].
constexpr TuneKeys k_SunTuneKeys[] = {
    {'Q', 'A', 0.01f}, {'W', 'S', 0.0005f}, {'E', 'D', 0.0005f}, {'R', 'F', 1.0f}, {'T', 'G', 10.0f}};
static_assert(std::size(k_SunTuneKeys) == std::size(g_SunCameraTune));

constexpr float k_MinOffsetScale = 0.0005f;
constexpr float k_MinFieldOfView = 0.0005f;
constexpr float k_MaxFieldOfView = 179.0f;
constexpr float k_MinNearPlane = 1.0f;
constexpr float k_MinDepthRange = 10.0f;

void PauseRaceOnEsc() {
  if (!IsKeyDown(k_KeyEsc) || g_KeyLatch) return;
  // Both words must say Race, so Esc does nothing while a change to another screen is under way.
  if (g_Screen.load() != ScreenId::Race || g_NextScreen.load() != ScreenId::Race) return;
  if (g_RaceFinished.load(std::memory_order_acquire)) return;
  g_KeyLatch = 1;
  // The screen changes first, so no new tick starts, and the tick in flight
  // ends before the sounds pause: a tick may still start or place one.
  g_NextScreen = ScreenId::Pause;
  g_Screen = ScreenId::Pause;
  g_ScreenFade = 0.0f;
  WaitForTickInFlight();
  PauseRaceSounds();
  if (g_MusicOn) g_Music.Pause();
  if (g_SoundOn) {
    g_SoundMenu1.Play();
    g_SoundMenu7.Play();
  }
}

void CaptureKeyBinding() {
  if (g_NextScreen.load() != ScreenId::Controls || !g_WaitingForKey) return;
  int key = FindKeyToBind();
  // No key yet: g_WaitingForKey stays set and the next frame looks again.
  if (key < 0) return;
  BindControlKey(g_KeyBindingsEdit, g_MenuRow, key);
  BindControlKey(g_KeyBindings, g_MenuRow, key);
  g_WaitingForKey = 0;
  g_KeyLatch = 1;
  if (g_SoundOn) g_SoundMenu4.Play();
}

bool IsRace() { return g_Screen.load() == ScreenId::Race; }

void EndMainLoop() {
  // The release store pairs with the acquire load in MainLoopPass. The pass that calls this still
  // finishes; the loop stops at the one after.
  g_MainLoopDone.store(true, std::memory_order_release);
  PlatformSleep(k_EndingPauseMs);
}

}  // namespace

void TuneSunCamera(float tune[5], float ticks) {
  for (size_t i = 0; i < std::size(k_SunTuneKeys); ++i) {
    const TuneKeys& keys = k_SunTuneKeys[i];
    if (IsKeyDown(keys.raise)) tune[i] += keys.step * ticks;
    if (IsKeyDown(keys.lower)) tune[i] -= keys.step * ticks;
  }
  tune[1] = std::max(tune[1], k_MinOffsetScale);
  tune[2] = std::clamp(tune[2], k_MinFieldOfView, k_MaxFieldOfView);
  tune[3] = std::max(tune[3], k_MinNearPlane);
  // Needs tune[3] already limited. A near plane of -0.5 and a far plane of 5 become 1 and then 11.
  tune[4] = std::max(tune[4], tune[3] + k_MinDepthRange);
}

void PostProcessInput() {
  PauseRaceOnEsc();
  CaptureKeyBinding();
  float tune[std::size(g_SunCameraTune)];
  for (size_t i = 0; i < std::size(tune); ++i) tune[i] = g_SunCameraTune[i].load(std::memory_order_relaxed);
  TuneSunCamera(tune, g_FrameTicks.load(std::memory_order_relaxed));
  for (size_t i = 0; i < std::size(tune); ++i) g_SunCameraTune[i].store(tune[i], std::memory_order_relaxed);
  EndInputFrame();
  if (KeyLatchMayRelease()) g_KeyLatch = 0;
}

void RenderFrame() {
  if (IsRace() && WaitForRaceTick()) {
    DrawRaceFrame();
    DrawRaceHud();
  }
  // The screen is asked again instead of using an else: if it leaves the race during the wait
  // above, the front end is still drawn in this same pass.
  if (!IsRace()) {
    WaitForTickInFlight();
    AdvanceMenuFrameTime();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    FrontEndFrame();
  }
  glEnable(GL_DEPTH_TEST);
}

bool MainLoopPass(bool (*frame)()) {
  if (g_MainLoopDone.load(std::memory_order_acquire)) return false;
  PlatformEvent event;
  // An event uses up the whole pass, so the queue empties before the next frame, and the input
  // rules do not run in between.
  if (PlatformPollEvent(&event)) {
    if (event.type == PlatformEventType::Quit)
      EndMainLoop();
    else
      HandleWindowEvent(event);
    return true;
  }
  // While the window is inactive the frame is not called, yet shown is true, so the swap and the
  // input rules go on.
  bool shown = !g_WindowActive || frame();
  if (g_WindowActive && g_QuitRequested)
    EndMainLoop();
  else if (shown)
    PlatformSwapBuffers();
  PostProcessInput();
  return true;
}

bool GameFrame() {
  RenderFrame();
  return true;
}

void RunMainLoop(bool (*frame)()) {
  while (MainLoopPass(frame)) {
  }
}
