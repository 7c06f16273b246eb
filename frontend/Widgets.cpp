#include "frontend/Widgets.h"

#include <cmath>

#include "core/Gl.h"
#include "frontend/UiDraw.h"

namespace {

constexpr int k_SpinnerTexture = 4;  // the quarters the option arrows leave free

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
