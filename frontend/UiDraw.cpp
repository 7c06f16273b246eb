/*
 * Sets up the interface projection and draws textured quads in it. The Begin and End calls must
 * pair up, because the projection matrix is pushed in one and popped in the other; the quad
 * helpers all end in the eight-coordinate DrawQuad.
 */
#include "frontend/UiDraw.h"

#include "core/Gl.h"
#include "core/UiTextures.h"

// The model-view matrix is not reset, so whatever it holds on entry also moves the interface.
void BeginInterfaceProjection() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, k_InterfaceWidth, 0.0, k_InterfaceHeight, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
}

void EndInterfaceProjection() {
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void BindUiTexture(int index) {
  glBindTexture(GL_TEXTURE_2D, UiTextureName(index));
}

// Corners run counter-clockwise when x0 < x1 and y0 < y1; swapping s0 and s1 mirrors the picture
// without changing that order.
void DrawQuad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1) {
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(x0, y0);
  glTexCoord2f(s1, t0);
  glVertex2f(x1, y0);
  glTexCoord2f(s1, t1);
  glVertex2f(x1, y1);
  glTexCoord2f(s0, t1);
  glVertex2f(x0, y1);
  glEnd();
}

void DrawQuad(float x0, float y0, float x1, float y1) { DrawQuad(x0, y0, x1, y1, 0, 0, 1, 1); }

void DrawCentredQuad(float hw, float hh, float s0, float t0, float s1, float t1) {
  DrawQuad(-hw, -hh, hw, hh, s0, t0, s1, t1);
}

void DrawRectangleTextureOverScreen(uint32_t texture, float texelsWide, float texelsHigh) {
  if (texture != 0) {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    // Rectangle textures are addressed in texels, not 0..1.
    DrawQuad(0, 0, k_InterfaceWidth, k_InterfaceHeight, 0, 0, texelsWide, texelsHigh);
  }
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
}
