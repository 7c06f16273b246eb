/*
 * Runs a push button's input and then paints it, so a hover or press shows in the same frame. A
 * held hotkey, or a click while hovered, leads to an action looked up by the current screen and
 * the hotkey. The input leaves its result in g_WidgetAnim, which scales the alpha of the glow
 * drawn next. That table and g_WidgetHover are shared with the option arrows, so widgets on one
 * screen need distinct ids.
 */
#include "frontend/MenuButton.h"

#include <algorithm>
#include <iterator>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/Input.h"
#include "frontend/ButtonActions.h"
#include "frontend/MenuSounds.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "render/Font.h"
#include "render/GarageCamera.h"

namespace {

// Indexed by the ButtonHotkey value, so the order must follow the enum; the assertion checks only
// the count.
constexpr int k_HotkeyKeys[] = {0x1B, '1', '2', '3', 0x0D};
static_assert(std::size(k_HotkeyKeys) == k_ButtonHotkeyCount);

// The hover box, from the plate's corner in interface coordinates.
constexpr float k_HoverWidth = 128.0f;
constexpr float k_HoverBottom = 7.0f;
constexpr float k_HoverTop = 27.0f;
constexpr float k_FlashFadePerTick = 0.02f;

constexpr int k_PlateTexture = 22;
constexpr int k_GlowTexture = 25;
constexpr int k_KeyIconTexture = 24;
constexpr float k_KeyIconCellWidth = 0.2f;  // five icons side by side
constexpr int32_t k_LabelColor = 1;          // black

bool Hovered(float x, float y) {
  // Holds back the hover sound and clicks, but not the hotkey, which has its own gate in Act.
  if (!ScreenSettled()) return false;
  const float mouseX = static_cast<float>(g_MouseX);
  const float mouseY = k_InterfaceHeight - static_cast<float>(g_MouseY);  // from the bottom
  return x < mouseX && mouseX < x + k_HoverWidth && y + k_HoverBottom < mouseY &&
         mouseY < y + k_HoverTop;
}

// The latch comes last, so a refused press leaves it free for other widgets. A hotkey without an
// action on this screen still takes it and flashes.
void Act(ButtonHotkey hotkey, int32_t id) {
  if (!ScreenTakesActions()) return;
  const ButtonAction* action = ButtonActionFor(g_Screen.load(), hotkey);
  if (action && !ButtonActionReady(*action)) return;
  if (!TakeKeyLatch()) return;
  g_WidgetAnim[id] = 1.0f;
  if (action) PerformButtonAction(*action);
}

void DrawButton(float x, float y, float labelDx, const char* label, ButtonHotkey hotkey, int32_t id) {
  const float alpha = g_UiAlpha * (1.0f - g_UiTransition);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPushMatrix();
  glTranslatef(x, y, 0.0f);
  glColor4f(1, 1, 1, alpha);
  BindUiTexture(k_PlateTexture);
  DrawQuad(-32, -16, 160, 48);
  glColor4f(1, 1, 1, alpha * g_WidgetAnim[id]);
  BindUiTexture(k_GlowTexture);
  DrawQuad(-32, -16, 160, 48);
  const float cell = static_cast<float>(hotkey);
  glColor4f(0.87f, 0.87f, 0.72f, alpha);
  BindUiTexture(k_KeyIconTexture);
  DrawQuad(0, -1, 35, 35, k_KeyIconCellWidth * cell, 0, k_KeyIconCellWidth * (cell + 1), 1);
  glPopMatrix();

  g_TextColor = k_LabelColor;
  g_TextAlpha = alpha;
  // The matrix is popped by now, so the label adds the plate's x and y itself.
  PrintFont1(x + 27.0f + labelDx, y + 10.0f, "%s", label);
  g_TextAlpha = 0.0f;
  g_TextColor = 0;
  glDisable(GL_BLEND);
}

}  // namespace

int HotkeyKey(ButtonHotkey hotkey) { return k_HotkeyKeys[static_cast<int>(hotkey)]; }

void UpdateMenuButton(float x, float y, ButtonHotkey hotkey, int32_t id, float ticks) {
  const bool hovered = Hovered(x, y);
  if (hovered) {
    if (!g_WidgetHover[id]) PlayMenuSound(SoundId::Menu2);
    g_WidgetHover[id] = 1;
    g_NoWidgetHovered = 0;
  } else {
    g_WidgetHover[id] = 0;
  }
  if (IsKeyDown(HotkeyKey(hotkey)) || (g_MouseLeftDown && hovered)) Act(hotkey, id);
  // Comes after Act, so a hotkey press off the plate starts fading at once: 2 ticks take the flash
  // from 1 to 0.96, and 50 bring it to 0.
  g_WidgetAnim[id] = hovered ? 1.0f : std::max(g_WidgetAnim[id] - k_FlashFadePerTick * ticks, 0.0f);
}

void MenuButton(float x, float y, float labelDx, const char* label, ButtonHotkey hotkey,
                int32_t id) {
  UpdateMenuButton(x, y, hotkey, id, g_FrameTicks.load(std::memory_order_relaxed));
  DrawButton(x, y, labelDx, label, hotkey, id);
}

void YesNoButtons() {
  // Ids 7 and 8 are also the arrows of row 1 (OptionArrowId), so these buttons cannot share a
  // screen with them.
  MenuButton(263, 240, 29, "Yes", ButtonHotkey::Enter, 7);
  MenuButton(408, 240, 27, "No", ButtonHotkey::Escape, 8);
}
