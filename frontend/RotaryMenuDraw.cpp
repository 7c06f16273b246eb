// The rotary menu's drawing: the tilted panel with its cogs, the item labels,
// the two arrows and the screen title.
#include <cmath>
#include <iterator>

#include "core/CareerFile.h"
#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/ListStepping.h"
#include "frontend/MenuLabels.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "render/Font.h"

namespace {

constexpr int k_ArrowTexture = 12;
constexpr int k_FrameTexture = 17;
constexpr int k_PanelTexture = 18;
constexpr int k_CogTexture = 19;
constexpr float k_PanelTilt = 15.0f;
constexpr float k_CogCellWidth = 0.1666f;
constexpr float k_CogCellHeight = 0.25f;
constexpr float k_Pi = 3.14159265f;

// The anchor is measured in the panel's tilted frame, column and row pick a texture cell, and size
// is the full width before shrinking.
struct Cog {
  float anchorX, anchorY;
  int column, row;
  float size;
};

constexpr Cog k_Cogs[] = {
    {-55, 60, 2, 0, 140}, {80, 0, 4, 0, 140}, {80, -100, 1, 1, 100},
    {-110, -80, 5, 3, 100}, {45, 145, 4, 1, 90},
};
constexpr int k_CogCount = 5;
static_assert(std::size(k_Cogs) == k_CogCount);

// The offset is applied after the rotation, so it turns with the cog. Cog 0 swings between 25 and
// 45 degrees and its centre, 30 from the anchor, moves along an arc.
struct CogPose {
  float rotation, offsetX, offsetY;
};

// The cogs sway with the clock c; the fourth turns round continuously.
CogPose CogPoseOf(int cog, float c) {
  switch (cog) {
    case 0: return {35.0f + 10.0f * std::sin(c), 0, 30};
    case 1: return {-65.0f - 12.0f * std::sin(c), 0, 30};
    case 2: return {-10.0f, 10.0f * std::sin(c), 10.0f * std::sin(0.75f * c)};
    case 3: return {-10.0f * c, 3.0f * std::sin(c), 2.0f * std::sin(0.75f * c)};
    default: return {-25.0f * std::sin(c), 0, -35};
  }
}

void DrawPanelAndCogs() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPushMatrix();
  glTranslatef(170, 300, 0);
  glRotatef(k_PanelTilt, 0, 0, 1);

  // The panel grows by 5 percent while it fades out, from a half size of 130 to 136.5.
  float panelHalf = 130.0f * (1.0f + 0.05f * g_UiTransition);
  glColor4f(1, 1, 1, 1.0f - g_UiTransition);
  BindUiTexture(k_PanelTexture);
  DrawCentredQuad(panelHalf, panelHalf, 0, 0, 1, 1);

  // The cogs shrink with the dimming instead of fading: at 0.5 they're half size, and from 1 on
  // they're skipped, as a negative size would mirror them.
  float grow = 1.0f - g_UiDimming;
  if (grow > 0.0f) {
    glColor4f(1, 1, 1, 1);
    BindUiTexture(k_CogTexture);
    for (int i = 0; i < k_CogCount; ++i) {
      const Cog& cog = k_Cogs[i];
      CogPose pose = CogPoseOf(i, g_RotaryCogClock);
      float s0 = cog.column * k_CogCellWidth, t0 = cog.row * k_CogCellHeight;
      float half = 0.5f * cog.size * grow;
      glPushMatrix();
      glTranslatef(cog.anchorX, cog.anchorY, 0);
      glRotatef(pose.rotation, 0, 0, 1);
      glTranslatef(pose.offsetX, pose.offsetY, 0);
      DrawCentredQuad(half, half, s0, t0, s0 + k_CogCellWidth, t0 + k_CogCellHeight);
      glPopMatrix();
    }
  }

  // The frame goes over the cogs, so it comes last, and the panel's alpha has to be set again
  // after the cogs' opaque white. Blending stays on for the labels.
  glColor4f(1, 1, 1, 1.0f - g_UiTransition);
  BindUiTexture(k_FrameTexture);
  DrawCentredQuad(160, 160, 0, 0, 1, 1);
  glPopMatrix();
}

void DrawLabels(ScreenId screen, int32_t count, int32_t firstNumber) {
  // On these three screens the labels stay in place during a transition; elsewhere they slide by
  // up to 50 units.
  bool slides = screen != ScreenId::MainMenu && screen != ScreenId::Career &&
                screen != ScreenId::Garage;
  float slide = slides ? 50.0f * g_UiTransition : 0.0f;
  float shown = 1.0f - g_UiTransition;
  // The range reaches two items past both ends, and ListLabelOf decides which of those indices
  // have a label.
  for (int32_t i = -2; i <= count + 1; ++i) {
    ListLabel label;
    if (!ListLabelOf(screen, i, firstNumber, label)) continue;
    RotaryLabelLook look = RotaryLabelLookOf(i, g_ListCursor, g_ListRotation);
    if (look.highlighted) {
      g_TextColor = 1;
      // The pulse factor runs from 1 to 7, so the highlighted item never gets fainter than its
      // plain alpha.
      g_TextAlpha = shown * (4.0f + 3.0f * std::sin(5.0f * g_UiClock)) * look.alpha;
    } else {
      g_TextColor = 2;
      g_TextAlpha = shown * look.alpha;
    }
    g_TextPreRotation = k_PanelTilt;
    g_TextRotation = 0;
    // The drop is subtracted because y grows upward here: the next item, at 90 degrees, sits about
    // 44 below the reading line.
    PrintFont2(label.x, 223.0f - look.drop + slide, "%s", label.text);
  }
  g_TextPreRotation = 0;
  g_TextRotation = 0;
  g_TextColor = 0;
  g_TextAlpha = g_UiAlpha;
}

void DrawArrows() {
  glPushMatrix();
  glTranslatef(133, 435, 0);
  DrawRotaryArrow(false);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(205, 170, 0);
  DrawRotaryArrow(true);
  glPopMatrix();
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

void DrawTitle(ScreenId screen) {
  // A screen without a title returns null and prints nothing, but the text settings are still
  // reset below.
  if (const char* title = RotaryTitleOf(screen)) {
    g_TextColor = 2;
    g_TextAlpha = 1.0f - g_UiTransition;
    g_TextPreRotation = 3;
    PrintFont2(15, 530, "%s", title);
  }
  g_TextPreRotation = 0;
  g_TextAlpha = 1;
  g_TextColor = 0;
}

}  // namespace

void RotaryMenu(int32_t count, int32_t firstNumber) {
  UpdateRotaryMenu(count, g_FrameTicks.load(std::memory_order_relaxed));
  // Read after the input and kept for the frame, so labels and title belong to the same screen.
  ScreenId screen = g_Screen.load();
  DrawPanelAndCogs();
  DrawLabels(screen, count, firstNumber);
  DrawArrows();
  DrawTitle(screen);
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

void DrawRotaryArrow(bool next) {
  float ticks = g_FrameTicks.load(std::memory_order_relaxed);
  // The championship list ends at the last unlocked item, so its next arrow dims there even though
  // more items follow.
  int32_t lastItem =
      g_Screen.load() == ScreenId::Championship ? g_Career.champUnlocked : g_ListCount - 1;
  // The alpha moves as part of drawing, so a second draw of the same arrow in a frame would double
  // its speed.
  EaseArrowAlpha(next, lastItem, ticks);

  float k = 0.0f, s = 1.0f;
  // The sign of the swing picks the arrow that bounces: negative the previous one, positive the
  // next. The bounce is 0 at 0 and 90 degrees and peaks at 45, where k is 25 either way and the
  // scale 1.15.
  if ((!next && g_ListSwing < 0.0f) || (next && g_ListSwing > 0.0f)) {
    float b = std::sin(2.0f * std::fabs(g_ListSwing) * k_Pi / 180.0f);
    k = next ? 25.0f * b : -25.0f * b;
    s = 1.0f + 0.15f * b;
  }

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  BindUiTexture(k_ArrowTexture);
  glPushMatrix();
  glRotatef(k_PanelTilt, 0, 0, 1);

  float shown = (1.0f - g_UiTransition) * g_UiAlpha;
  // One texture serves both arrows; swapping the v range turns it upside down for the next arrow.
  float flipV0 = next ? 1.0f : 0.0f, flipV1 = next ? 0.0f : 1.0f;
  float y = next ? -17.0f : 17.0f;
  float drift = next ? 0.05f * k : -0.05f * k;
  glColor4f(1, 1, 1, shown * g_ListArrowAlpha[next ? 1 : 0]);
  float half = 22.0f * s;
  glPushMatrix();
  // The outer pair moves away from the middle as it bounces: at the peak the next arrow's y goes
  // from -17 to -48.25. The right half repeats the left with u reversed, which makes the shape
  // symmetrical.
  glTranslatef(-15.0f + drift, y - 1.25f * k, 0);
  DrawCentredQuad(half, half, 0.0f, flipV0, 0.5f, flipV1);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(15.0f - drift, y - 1.25f * k, 0);
  DrawCentredQuad(half, half, 0.5f, flipV0, 0.0f, flipV1);
  glPopMatrix();

  // The inner pair spreads by 7.5 on either side at the peak for both arrows. It ignores
  // g_ListArrowAlpha, so it stays lit when the outer pair dims at the list's end.
  float spread = next ? -0.3f * k : 0.3f * k;
  glColor4f(1, 1, 1, shown);
  glPushMatrix();
  glTranslatef(-15.0f + spread, 0, 0);
  DrawCentredQuad(22, 22, 0.5f, flipV0, 1.0f, flipV1);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(15.0f - spread, 0, 0);
  DrawCentredQuad(22, 22, 1.0f, flipV0, 0.5f, flipV1);
  glPopMatrix();

  glPopMatrix();
  glDisable(GL_BLEND);
}
