/*
 * Draws the finish texts over the race once the player has finished. Each frame first moves the
 * race timer on. The time from before that step then sets how far the glow, the banner and the
 * texts have come in.
 */
#include "frontend/RaceFinishOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/UiDraw.h"
#include "frontend/Widgets.h"
#include "render/Font.h"
#include "render/RenderTargets.h"
#include "simulation/RaceFinish.h"

namespace {

constexpr int32_t k_TitleColor = 2;  // white
constexpr int32_t k_PlaceColor = 1;  // light blue
constexpr float k_TextTilt = 3.0f;

void DrawFinishTexts(float timer) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The glow stops rising at 0.75 after about 2 s; the banner's last argument reaches its limit of
  // 1 after 0.5 s.
  glColor4f(1, 1, 1, std::min(0.38f * timer, 0.75f));
  DrawRectangleTextureOverScreen(g_GlowTex, static_cast<float>(g_GlowTexWidth),
                                 static_cast<float>(g_GlowTexHeight));
  glColor4f(1, 1, 1, 1);
  DrawPopupBanner(400, 340, 0, 1, 1, 3, 2.0f * std::min(timer, 0.5f));

  g_TextColor = k_TitleColor;
  g_TextAlpha = timer;
  g_TextPreRotation = k_TextTilt;
  PrintFont2(15, 530, "FINISH");
  g_TextColor = k_PlaceColor;
  // Swings between 7 and 1, first reaching 1 after about 0.63 s.
  g_TextAlpha = 3.0f * std::cos(5.0f * timer) + 4.0f;
  PrintFont2(330, 288, "%i PLACE!", PlayerPlace());
  // The text settings are globals, so they are put back for whatever prints next.
  g_TextPreRotation = 0.0f;
  g_TextColor = 0;
  g_TextAlpha = 1.0f;
  glDisable(GL_BLEND);
}

}  // namespace

void DrawRaceFinishOverlay() {
  if (!PlayerFinished()) return;
  const float timer = AdvanceRaceFinish(g_FrameTicks.load(std::memory_order_relaxed));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  BeginInterfaceProjection();
  if (timer > 0.0f) DrawFinishTexts(timer);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
