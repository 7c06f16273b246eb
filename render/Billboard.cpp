/*
 * Turns a sprite's centre and size into a quad facing the eye, judges that quad against the view's
 * planes and sends it to GL. BillboardBasis gives two axes, BillboardCorners places four corners
 * along them and BillboardViewReach tests those corners, so a caller can drop a quad before
 * DrawBillboardQuad. Batched sprites go through DrawSpriteVertices, which takes finished vertices
 * and uses none of that maths. Nothing is kept between calls.
 */
#include "render/Billboard.h"

#include <cmath>

#include "core/Gl.h"
#include "render/Culling.h"

bool BillboardBasis(Vec3d eye, Vec3d centre, BillboardAxes& out) {
  const Vec3d d = Vec3dNormalize(Vec3dSub(eye, centre));
  const Vec3d up{0.0, 1.0, 0.0};
  out.r = Vec3dCross(d, up);
  out.u = Vec3dCross(d, out.r);
  return Vec3dLength(out.r) > 0.0;
}

bool BillboardCorners(Vec3d eye, Vec3d centre, Vec3d size, BillboardCorner out[4]) {
  BillboardAxes axes;
  if (!BillboardBasis(eye, centre, axes)) return false;
  // With the eye on +z, d = (0, 0, 1), r = (-1, 0, 0) and u = (0, -1, 0), so the corners below
  // come out left, top, right and bottom. The quad stands on a corner, and size is half a
  // diagonal.
  const auto at = [&](const Vec3d& axis, double sign) {
    return Vec3d{centre.x + sign * size.x * axis.x, centre.y + sign * size.y * axis.y,
                 centre.z + sign * size.z * axis.z};
  };
  out[0] = {0.0f, 0.0f, at(axes.r, 1.0)};
  out[1] = {1.0f, 0.0f, at(axes.u, -1.0)};
  out[2] = {1.0f, 1.0f, at(axes.r, -1.0)};
  out[3] = {0.0f, 1.0f, at(axes.u, 1.0)};
  return true;
}

ViewReach QuadViewReach(const float planes[6][4], const Vec3d corners[4]) {
  constexpr double k_Margin = 0.05;
  constexpr double k_FarMargin = 5.0;
  bool inside = true;
  for (int p = 0; p < k_FrustumPlaneCount; ++p) {
    const float* q = planes[p];
    // The planes need not be normalised, as the margins are scaled instead: a normal of length 2
    // turns 0.05 into 0.1.
    const double unit = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
    const double within = (p == k_PlaneFar ? k_FarMargin : k_Margin) * unit;
    bool allOutside = true;
    for (int c = 0; c < 4; ++c) {
      const Vec3d& v = corners[c];
      const double side = q[0] * v.x + q[1] * v.y + q[2] * v.z + q[3];
      // allOutside is kept per plane, so corners beyond different planes do not make the quad
      // Outside. A corner right on a plane passes neither test.
      allOutside = allOutside && side < -k_Margin * unit;
      inside = inside && side > within;
    }
    if (allOutside && p != k_PlaneFar) return ViewReach::Outside;
  }
  return inside ? ViewReach::Inside : ViewReach::Crossing;
}

ViewReach BillboardViewReach(const float planes[6][4], const BillboardCorner corners[4]) {
  const Vec3d points[4] = {corners[0].position, corners[1].position, corners[2].position, corners[3].position};
  return QuadViewReach(planes, points);
}

void DrawSpriteVertices(GLenum mode, const SpriteVertex* vertices, int32_t count) {
  // With a buffer bound GL would read the pointers below as offsets into it.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(SpriteVertex), &vertices->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(SpriteVertex), &vertices->s);
  glColorPointer(4, GL_FLOAT, sizeof(SpriteVertex), &vertices->r);
  glDrawArrays(mode, 0, count);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void DrawBillboard(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float sizeX,
                   float sizeY, float sizeZ) {
  BillboardCorner corners[4];
  if (BillboardCorners({eyeX, eyeY, eyeZ}, {centreX, centreY, centreZ}, {sizeX, sizeY, sizeZ}, corners))
    DrawBillboardQuad(corners);
}

void DrawBillboardQuad(const BillboardCorner corners[4]) {
  glBegin(GL_QUADS);
  for (int c = 0; c < 4; ++c) {
    glTexCoord2f(corners[c].s, corners[c].t);
    glVertex3d(corners[c].position.x, corners[c].position.y, corners[c].position.z);
  }
  glEnd();
}

void RestoreSpriteState() {
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glEnable(GL_CULL_FACE);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
