#include "frontend/Widgets.h"

#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/OptionArrows.h"
#include "frontend/RowCursors.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"

namespace {

constexpr int k_ArrowTexture = 4;    // the arrow in one quarter
constexpr int k_SpinnerTexture = 4;  // the quarters the option arrows leave free
constexpr int k_RowBarTexture = 35;

void DrawRowBar(const RowCursorLayout& layout) {
  glPushMatrix();
  glTranslatef(layout.barX, layout.barY - 40.0f * static_cast<float>(g_MenuRow), 0);
  glRotatef(3, 0, 0, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_RowBarTexture);
  DrawCentredQuad(240, 15, 0, 0, 1, 1);
  glDisable(GL_BLEND);
  glPopMatrix();
}

}  // namespace

void DrawLoadingSpinner(float x, float y, float phase, float alpha) {
  glPushMatrix();
  glTranslatef(x, y, 0);
  glColor4f(1, 1, 1, alpha);
  BindUiTexture(k_SpinnerTexture);

  glPushMatrix();
  glRotatef(-150.0f * phase, 0, 0, 1);
  float ring = 34.0f + 2.0f * std::sin(3.0f * phase);
  DrawCentredQuad(ring, ring, 0.0f, 0.5f, 0.5f, 1.0f);
  glPopMatrix();

  DrawCentredQuad(30, 30, 0.5f, 0.5f, 1.0f, 1.0f);

  glRotatef(-50.0f * phase, 0, 0, 1);
  DrawCentredQuad(30, 30, 0.0f, 0.0f, 0.5f, 0.5f);
  glPopMatrix();
}

void OptionArrowButton(float x, float y, int32_t widgetId, bool right) {
  const float scale = UpdateOptionArrow(x, y, widgetId, right, g_FrameTicks.load());
  glPushMatrix();
  glTranslatef(x, y, 0);
  glRotatef(3, 0, 0, 1);
  glScalef(scale, scale, 1);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, g_UiAlpha);
  BindUiTexture(k_ArrowTexture);
  if (right)
    DrawCentredQuad(45, 45, 0.5f, 0.0f, 1.0f, 0.5f);
  else
    DrawCentredQuad(45, 45, 1.0f, 0.0f, 0.5f, 0.5f);
  glDisable(GL_BLEND);
  glPopMatrix();
}

void OptionsRowCursor() {
  UpdateRowCursor(k_OptionsRowLayout);
  DrawRowBar(k_OptionsRowLayout);
}

void PaintAreaRowCursor() {
  UpdateRowCursor(k_PaintRowLayout);
  DrawRowBar(k_PaintRowLayout);
}
