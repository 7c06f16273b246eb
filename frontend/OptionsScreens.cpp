/*
 * Draws the quit, options, graphics, audio and controls screens afresh each frame from the
 * settings globals. The three settings screens share one layout: backdrop, cog and banners, then
 * buttons, row cursor, title and rows. The order also matters for input, because the buttons see a
 * key press before the cursor and the arrows do. On the graphics and audio screens the arrows run
 * before the values are read, so a step shows in the same frame.
 */
#include "frontend/OptionsScreens.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Gl.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "frontend/Backdrop.h"
#include "frontend/FrontEnd.h"
#include "frontend/MenuButton.h"
#include "frontend/OptionArrows.h"
#include "frontend/OptionTexts.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenDecor.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"

namespace {

constexpr int k_CogTexture = 19;
// The cog texture is a grid of six columns and four rows, so a cell is 1/6 wide and 1/4 high.
constexpr float k_CogCellWide = 0.1666f, k_CogCellHigh = 0.25f;
constexpr float k_LabelX = 183.0f;
constexpr float k_ControlValueX = 485.0f;

struct Cell {
  int32_t column, row;
};
constexpr Cell k_GraphicsCog{2, 1}, k_AudioCog{0, 1}, k_ControlsCog{5, 2};

struct ArrowPair {
  float leftX, leftY, rightX, rightY;
};
// The arrows stand about 30 above their row's text position: 440 against 410 in row 0, 199 against
// 170 in row 6. The audio screen uses the first three pairs.
constexpr ArrowPair k_RowArrows[] = {
    {435.0f, 440.0f, 586.0f, 449.0f},       {435.33f, 399.82f, 586.33f, 408.82f},
    {435.66f, 359.65f, 586.66f, 368.65f},   {436.0f, 319.49f, 587.0f, 328.49f},
    {436.33f, 279.33f, 587.33f, 288.33f},   {436.66f, 239.16f, 587.66f, 248.16f},
    {437.0f, 199.0f, 588.0f, 208.0f}};
static_assert(std::size(k_RowArrows) == k_GraphicsRowCount);

// Interface y grows upward, so later rows get smaller values: row 0 is at 410 and row 6 at 170.
float RowY(int32_t row) { return 410.0f - 40.0f * static_cast<float>(row); }

// A settings screen stands on the glow once more, fading out as the screen
// switches, with the bands on top.
void DrawBackdrop() { DrawGlowAndBands(DialogGlowAlpha(), 1.0f); }

// The screen's cog and the two banners, the second popping in once the
// fade-in is half done.
void DrawDecoration(Cell cog) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1.0f - g_UiTransition);
  BindUiTexture(k_CogTexture);
  // The graphics cog {2, 1} takes s from 0.3332 to 0.4998 and t from 0.25 to 0.5.
  const float s = k_CogCellWide * static_cast<float>(cog.column);
  const float t = k_CogCellHigh * static_cast<float>(cog.row);
  DrawQuad(90, 150, 240, 300, s, t, s + k_CogCellWide, t + k_CogCellHigh);
  // The current colour stays set in OpenGL, so the cog's fading alpha is cleared before the
  // banners are drawn.
  glColor4f(1, 1, 1, 1);
  DrawScreenBanner(280, 390, 0, 1, 0, 2);
  // The last argument is 0 up to a fade of 0.5, then 0.5 at 0.75 and 1 at 1.
  DrawPopupBanner(480, 250, 1, 0, 1, 2, 2.0f * std::max(g_ScreenFade - 0.5f, 0.0f));
}

// The blinking alpha of a text that asks for attention.
float BlinkAlpha() { return (1.0f + std::sin(6.5f * g_UiClock)) * g_UiAlpha; }

// Called before the arrows, so a change made in this frame brings the note up in the next one.
void DrawRestartNote() {
  if (!g_RestartSettingsChanged) return;
  BeginScreenText(BlinkAlpha());
  g_TextColor = k_Font1Orange;
  PrintFont1(32, 17, "Changes will be applied after reload the game!");
  EndScreenText();
}

// A null value prints the label alone. The graphics screen needs this for a setting without text,
// and the controls screen because it prints the key names itself.
void PrintRow(int32_t row, const char* label, const OptionValueText* value) {
  BeginScreenText(g_UiAlpha);
  PrintShadowed(k_LabelX, RowY(row), k_Font1Orange, "%s", label);
  if (value) PrintShadowed(value->x, RowY(row), k_Font1Orange, "%s", value->text);
  EndScreenText();
}

// `rows` may not exceed the length of k_RowArrows. The ids follow from the row, which is how the
// update finds the row again.
void DrawRowArrows(int32_t rows) {
  for (int32_t row = 0; row < rows; ++row) {
    const ArrowPair& a = k_RowArrows[row];
    OptionArrowButton(a.leftX, a.leftY, OptionArrowId(row, false), false);
    OptionArrowButton(a.rightX, a.rightY, OptionArrowId(row, true), true);
  }
}

// Resolution and anti-aliasing come from the pending values the arrows write, so the screen shows
// the choice and not what is running. The order must match the row numbers, and `row` must lie in
// 0..6.
int32_t GraphicsRowValue(int32_t row) {
  const int32_t values[k_GraphicsRowCount] = {
      g_PendingResolution, g_PendingAntiAlias, g_ReflectionQuality, g_ShadowDetail,
      g_MotionBlurOn,      g_ParticlesOn,      g_AnisotropicOn};
  return values[row];
}

}  // namespace

void DrawQuitScreen() {
  DrawBackdrop();
  DrawScreenBanner(400, 340, 0, 0, 1, 2);
  // The answer is handled inside the buttons, by current screen and hotkey, so nothing comes back
  // to this function.
  YesNoButtons();
  PrintScreenTitle("QUIT", ScreenTitleAlpha());
  BeginScreenText(1.0f - g_UiTransition);
  PrintShadowed(270, 314, k_Font1Orange, " Are you sure you wish to quit the game?");
  EndScreenText();
}

void DrawOptionsScreen() {
  RotaryMenu(3, 1);
  MenuButton(660, 28, 18, "Back", ButtonHotkey::Escape, 0);
}

void DrawGraphicsScreen() {
  DrawBackdrop();
  DrawDecoration(k_GraphicsCog);
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Accept", ButtonHotkey::Enter, 1);
  OptionsRowCursor();
  DrawRestartNote();
  PrintScreenTitle("GRAPHICS", ScreenTitleAlpha());
  DrawRowArrows(k_GraphicsRowCount);
  for (int32_t row = 0; row < k_GraphicsRowCount; ++row) {
    OptionValueText value;
    // On false `value` has not been filled in, so null is passed on in its place.
    const bool known = GraphicsValueText(row, GraphicsRowValue(row), value);
    PrintRow(row, k_GraphicsRowLabels[row], known ? &value : nullptr);
  }
}

void DrawAudioScreen() {
  DrawBackdrop();
  DrawDecoration(k_AudioCog);
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  OptionsRowCursor();
  DrawRestartNote();
  PrintScreenTitle("AUDIO", ScreenTitleAlpha());
  DrawRowArrows(k_AudioRowCount);
  // Must stay below DrawRowArrows, or a toggled row would show its old state for one more frame.
  const int32_t values[k_AudioRowCount] = {g_SoundOn, g_MusicOn, g_EaxOn};
  for (int32_t row = 0; row < k_AudioRowCount; ++row) {
    const OptionValueText value = AudioValueText(values[row]);
    PrintRow(row, k_AudioRowLabels[row], &value);
  }
}

void DrawControlsScreen() {
  DrawBackdrop();
  DrawDecoration(k_ControlsCog);
  MenuButton(660, 28, 22, "Back", ButtonHotkey::Escape, 0);
  MenuButton(520, 28, 16, "Change", ButtonHotkey::Enter, 1);
  OptionsRowCursor();
  PrintScreenTitle("CONTROLS", ScreenTitleAlpha());
  for (int32_t row = 0; row < k_ControlCount; ++row) {
    // Only the label, because the key name below may need the blinking alpha while the label keeps
    // the steady one.
    PrintRow(row, k_ControlRowLabels[row], nullptr);
    // Only the selected row waits for a key; its prompt stands in place of the current key name.
    const bool waiting = g_WaitingForKey && row == g_MenuRow;
    // Reads the bindings being edited, so this array decides what is shown.
    const char* name = waiting ? "Press key" : KeyNameOf(g_KeyBindingsEdit[row]);
    // A bound key without a name leaves the row with its label alone.
    if (!name) continue;
    BeginScreenText(waiting ? BlinkAlpha() : g_UiAlpha);
    PrintShadowed(k_ControlValueX, RowY(row), k_Font1Orange, "%s", name);
    EndScreenText();
  }
}
