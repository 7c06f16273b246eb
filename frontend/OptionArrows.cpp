/*
 * Turns the arrow keys and clicks on the arrows into changes of the settings. Each arrow is
 * updated once per frame; an accepted step is passed on by screen and row to the code that writes
 * the setting's global. Changes bound to a restart also raise g_RestartSettingsChanged. The key
 * latch, the mouse state and the hover tables are shared with the other widgets, so the order in
 * which a screen calls them decides who gets a press.
 */
#include "frontend/OptionArrows.h"

#include <algorithm>

#include "core/Input.h"
#include "core/Settings.h"
#include "core/SoundApi.h"
#include "frontend/MenuSounds.h"
#include "frontend/PaintShop.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"

int32_t g_PendingResolution = 0;
uint8_t g_ResolutionChanged = 0;
DisplayModePredicate g_DisplayModeAvailable = nullptr;

namespace {

constexpr int k_KeyLeft = 0x25;
constexpr int k_KeyRight = 0x27;

// The remainder of a negative number is negative in C++, hence the second step: -1 gives -1, then
// 9, with ten modes.
int32_t WrapResolution(int32_t index) {
  return ((index % k_ResolutionCount) + k_ResolutionCount) % k_ResolutionCount;
}

// 0 <-> 1 for the on/off rows.
template <typename T>
void Toggle(T& flag) {
  // Any nonzero value counts as on, so the result is 0 or 1 whatever was stored before.
  flag = flag ? 0 : 1;
}

// One step through 0..2; a 3 from the settings file steps as if from 3.
void CycleThree(int32_t& value, bool right) {
  // From 3, right gives 4 and wraps to 0, while left gives 2, so the arrows can leave 3 but not
  // come back to it.
  value += right ? 1 : -1;
  if (value > 2) value = 0;
  if (value < 0) value = 2;
}

void StepAntiAlias(bool right) {
  // Leftward the pairs are read from right to left: 0 matches {8, 0} and becomes 8. A value in
  // none of the pairs stays as it is.
  constexpr int32_t k_Steps[][2] = {{0, 4}, {4, 8}, {8, 0}};  // {from, to} rightward
  for (const auto& step : k_Steps) {
    if (right && g_PendingAntiAlias == step[0]) {
      g_PendingAntiAlias = step[1];
      // Without this, a step right from 0 would match the next pairs as well and run through 4 and
      // 8 back to 0.
      break;
    }
    if (!right && g_PendingAntiAlias == step[1]) {
      g_PendingAntiAlias = step[0];
      break;
    }
  }
  g_RestartSettingsChanged = 1;
}

void StepResolution(bool right) {
  int32_t index = SearchResolution(g_PendingResolution, right, g_DisplayModeAvailable);
  // The index goes straight into k_Resolutions below, so -1 has to stop here, leaving mode and
  // size as they were.
  if (index < 0) return;
  g_PendingResolution = index;
  g_ScreenWidth = k_Resolutions[index].width;
  g_ScreenHeight = k_Resolutions[index].height;
  g_ResolutionChanged = 1;
}

bool ApplyGraphicsArrow(int32_t row, bool right) {
  switch (row) {
    case 0: StepResolution(right); return true;
    case 1: StepAntiAlias(right); return true;
    case 2: CycleThree(g_ReflectionQuality, right); return true;
    case 3:
      CycleThree(g_ShadowDetail, right);
      g_ResolutionChanged = 1;
      return true;
    case 4: Toggle(g_MotionBlurOn); return true;
    case 5: Toggle(g_ParticlesOn); return true;
    case 6: Toggle(g_AnisotropicOn); return true;
    default: return false;
  }
}

bool ApplyAudioArrow(int32_t row) {
  switch (row) {
    case 0: Toggle(g_SoundOn); return true;
    case 1:
      Toggle(g_MusicOn);
      // Tested after the toggle, so this is the new state. The call skips PlayMenuSound, which
      // keeps music independent of the effects switch.
      if (g_MusicOn)
        GameSounds().Play(SoundId::Music);
      else
        GameSounds().Stop(SoundId::Music);
      return true;
    case 2:
      Toggle(g_EaxOn);
      g_RestartSettingsChanged = 1;
      return true;
    default: return false;
  }
}

}  // namespace

int32_t SearchResolution(int32_t from, bool right, DisplayModePredicate available) {
  if (!available) return -1;
  const int32_t start = WrapResolution(from);
  for (int32_t step = 1; step <= k_ResolutionCount; ++step) {
    // Rightward from 8 this tries 9, then 0, 1 and so on, reaching 8 itself at step 10.
    const int32_t index = WrapResolution(start + (right ? step : -step));
    if (available(k_Resolutions[index].width, k_Resolutions[index].height)) return index;
  }
  return -1;
}

bool ApplyOptionArrow(ScreenId screen, int32_t row, bool right) {
  switch (screen) {
    case ScreenId::Graphics: return ApplyGraphicsArrow(row, right);
    case ScreenId::Audio: return ApplyAudioArrow(row);
    case ScreenId::Paint:
      // The row indexes the selection array below; both arrows flip the same flag, so the
      // direction does not matter here.
      if (row < 0 || row >= k_PaintAreaCount) return false;
      Toggle(g_PaintAreaSelected[row]);
      return true;
    default: return false;
  }
}

float UpdateOptionArrow(float x, float y, int32_t widgetId, bool right, float ticks) {
  // The mouse counts y from the top, so the box is turned over: an arrow at y 440 is hit between
  // 143 and 175.
  const bool hovered = x - 16 < g_MouseX && g_MouseX < x + 16 && 600 - (y + 17) < g_MouseY &&
                       g_MouseY < 600 - (y - 15);
  if (hovered) {
    if (!g_WidgetHover[widgetId]) PlayMenuSound(SoundId::Menu2);
    g_NoWidgetHovered = 0;
  }
  g_WidgetHover[widgetId] = hovered;

  const bool active = IsKeyDown(right ? k_KeyRight : k_KeyLeft) || (g_MouseLeftDown && hovered);
  if (active && !g_KeyLatch) {
    PlayMenuSound(SoundId::Menu1);
    const ScreenId screen = g_Screen.load();
    // Undoes OptionArrowId: ids 9 and 10 both give row 2.
    const int32_t row = (widgetId - k_FirstArrowId) / 2;
    // An arrow key makes the arrows of its direction active on all rows at once; this test lets
    // only the selected row change.
    if (screen == g_NextScreen.load() && g_MenuRow == row) {
      // Latch and button are used up together, so one press or click makes one step instead of one
      // per frame.
      g_KeyLatch = 1;
      g_MouseLeftDown = 0;
      ApplyOptionArrow(screen, row, right);
    }
  }

  // The table is shared with the buttons' flashes, so a fresh entry may be 0.
  float& scale = g_WidgetAnim[widgetId];
  // Growing from 1 to 1.2 takes about 14 ticks, shrinking back about 29.
  scale = std::clamp(std::max(scale, 1.0f) + (hovered ? 0.015f : -0.007f) * ticks, 1.0f, 1.2f);
  return scale;
}
