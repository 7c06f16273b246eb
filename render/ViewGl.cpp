// The view functions that talk to GL; main thread only.
#include "core/Gl.h"
#include "render/View.h"

void SetViewportAndProjection(int32_t width, int32_t height) {
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  PerspectiveParams p = DrawingProjection(width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(p.fovY, p.aspect, p.nearZ, p.farZ);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CurrentFrustumPlanes(float planes[6][4]) {
  Matrix4 projection, view;
  glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
  glGetFloatv(GL_MODELVIEW_MATRIX, view.m);
  ExtractFrustumPlanes(projection, view, planes);
}

void StoreInverseViewMatrix() {
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // A camera view is rigid: its inverse is the transposed rotation and the
  // translation turned back through it.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) g_InverseViewMatrix[r + 4 * c] = m[c + 4 * r];
    g_InverseViewMatrix[r + 12] = -(m[4 * r] * m[12] + m[4 * r + 1] * m[13] + m[4 * r + 2] * m[14]);
    g_InverseViewMatrix[3 + 4 * r] = 0.0f;
  }
  g_InverseViewMatrix[15] = 1.0f;
}
