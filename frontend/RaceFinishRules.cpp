/*
 * Books the player's result, moves the finish timer on by the frame's ticks and, past the limit,
 * switches to the finish screen.
 */
#include "frontend/RaceFinishOverlay.h"

#include <algorithm>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "frontend/CareerRules.h"
#include "frontend/ScreenFlow.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"

uint8_t g_RaceResultBooked = 0;

namespace {

constexpr float k_SecondsPerTick = 0.01f;
constexpr float k_OverlaySeconds = 4.0f;

}  // namespace

int32_t PlayerPlace() { return std::clamp(g_Cars[0].position.Load(), 1, k_PlaceCount); }

float AdvanceRaceFinish(float ticks) {
  const float timer = g_RaceTimer.load(std::memory_order_relaxed);
  // The flag is set only when BookRaceResult returns true, so after a false return the next frame
  // tries again.
  if (timer > 0.0f && !g_RaceResultBooked && BookRaceResult(g_Career, g_Career.raceMode, PlayerPlace()))
    g_RaceResultBooked = 1;
  const float advanced = timer + k_SecondsPerTick * ticks;
  g_RaceTimer.store(advanced, std::memory_order_relaxed);
  if (advanced > k_OverlaySeconds) {
    // The finish screen pulses its place text by this clock, so it carries on from the overlay's
    // time.
    g_UiClock = advanced;
    g_NextScreen = ScreenId::Finish;
    g_Screen = ScreenId::Finish;
    g_ScreenFade = 0.0f;
    g_NextListCursor = 0;
    g_GarageCameraDrag = 0;
  }
  return timer;
}
