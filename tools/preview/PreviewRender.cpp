/*
 * Draws preview shots with fixed-function OpenGL, passing everything between the routines through
 * GL state. A shot has to be begun first, because it clears its rectangle and sets the camera,
 * lights and depth test that the model and ground drawing rely on. Both drawing routines change
 * the material, and both leave texturing switched on when they return.
 */
#include <cmath>
#include <vector>

#include "tools/preview/Preview.h"

void BeginPreviewShot(int x, int y, int width, int height, const float eye[3], const float target[3],
                      float fovDegrees) {
  glViewport(x, y, width, height);
  // glClear ignores the viewport but obeys the scissor box, so the clear stays inside this
  // rectangle and shots already drawn elsewhere in the framebuffer survive.
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.58f, 0.68f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(fovDegrees, double(width) / double(height), 0.3, 400.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(eye[0], eye[1], eye[2], target[0], target[1], target[2], 0.0, 1.0, 0.0);

  // The sun high behind the camera's left shoulder, a cool sky fill from the other side.
  const GLfloat sun[4] = {-0.45f, 0.8f, 0.4f, 0.0f}, sunColour[4] = {0.95f, 0.92f, 0.85f, 1.0f};
  const GLfloat fill[4] = {0.6f, 0.3f, -0.7f, 0.0f}, fillColour[4] = {0.25f, 0.3f, 0.38f, 1.0f};
  const GLfloat ambient[4] = {0.32f, 0.33f, 0.36f, 1.0f}, white[4] = {0.6f, 0.6f, 0.6f, 1.0f};
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHT1);
  // GL transforms a light's position by the modelview matrix current at this call. Coming after
  // gluLookAt, the directions stay fixed to the world's axes; a fourth component of 0 makes the
  // light directional.
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, sunColour);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glLightfv(GL_LIGHT1, GL_POSITION, fill);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, fillColour);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  // Adds the highlight after texturing, so a dark texture does not dim it.
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_NORMALIZE);
}

void DrawPreviewModel(const PreviewModel& model, GLuint overrideTexture, float alpha) {
  const GLfloat diffuse[4] = {1.0f, 1.0f, 1.0f, alpha}, specular[4] = {0.45f, 0.45f, 0.45f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 40.0f);
  // Translucent triangles test depth but do not write it, so they cannot hide what is drawn after
  // them. Solid things behind them must be drawn first.
  if (alpha < 1.0f) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  for (const PreviewGroup& group : model.groups) {
    GLuint texture = overrideTexture;
    // A nonzero override wins for all groups. Otherwise the group's own material decides, and an
    // index outside the list leaves 0, which binds no loaded texture.
    if (!texture && group.material >= 0 && group.material < int(model.materials.size()))
      texture = model.materials[group.material].textureId;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_TRIANGLES);
    for (const PreviewTriangle& t : group.triangles)
      for (int k = 0; k < 3; ++k) {
        glNormal3fv(t.normal[k]);
        glTexCoord2f(t.s[k], t.t[k]);
        glVertex3fv(t.position[k]);
      }
    glEnd();
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void DrawPreviewGround(float y, float halfSize) {
  glDisable(GL_TEXTURE_2D);
  const GLfloat grey[4] = {0.42f, 0.42f, 0.43f, 1.0f}, dark[4] = {0.36f, 0.36f, 0.37f, 1.0f};
  const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
  const int cells = 8;
  // With halfSize 4 the step is 1, and the eight cells run from -4 to 4 on both axes.
  const float step = 2.0f * halfSize / float(cells);
  glBegin(GL_QUADS);
  glNormal3f(0.0f, 1.0f, 0.0f);
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, (i + j) % 2 ? grey : dark);
      const float x0 = -halfSize + step * float(i), z0 = -halfSize + step * float(j);
      // The corners run counter-clockwise seen from above, so with culling on the ground shows
      // only from above.
      glVertex3f(x0, y, z0);
      glVertex3f(x0, y, z0 + step);
      glVertex3f(x0 + step, y, z0 + step);
      glVertex3f(x0 + step, y, z0);
    }
  glEnd();
  glEnable(GL_TEXTURE_2D);
}

