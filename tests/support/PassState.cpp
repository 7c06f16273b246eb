/*
 * Sets a known projection, runs the pass, then reads the GL state back and compares it.
 */
#include "tests/support/PassState.h"

#include <gtest/gtest.h>

#include "core/Gl.h"

void ExpectPassRestoresState(void (*pass)(), const char* name) {
  // Takes an error left from earlier, so it is not blamed on the pass.
  glGetError();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Not an identity, so a pass that merely loads one on its way out fails the projection check.
  glOrtho(0, 10, 0, 10, -1, 1);
  float entry[16], projection[16], modelview[16];
  glGetFloatv(GL_PROJECTION_MATRIX, entry);
  glMatrixMode(GL_MODELVIEW);
  pass();
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  // Starts at -1 so that a query that writes nothing cannot pass for framebuffer 0.
  GLint framebuffer = -1, mode = 0, unit = 0, viewport[4] = {};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(framebuffer, 0) << name;
  EXPECT_EQ(mode, GL_MODELVIEW) << name;
  EXPECT_EQ(unit, GL_TEXTURE0) << name;
  EXPECT_EQ(viewport[2], 800) << name;
  EXPECT_EQ(viewport[3], 600) << name;
  for (int i = 0; i < 16; ++i) {
    EXPECT_FLOAT_EQ(projection[i], entry[i]) << name << " projection " << i;
    // Indices 0, 5, 10 and 15 are the diagonal.
    EXPECT_FLOAT_EQ(modelview[i], i % 5 == 0 ? 1.0f : 0.0f) << name << " modelview " << i;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
}
