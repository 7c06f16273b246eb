/*
 * Turns the rings of skid segments into one vertex array and draws it with a single blended call.
 * DrawSkidMarks takes the current view's planes and lets AppendSkidQuads pack each wheel's
 * remaining quads behind those of the wheel before; SkidRecordAt and SkidFade give it the place
 * and the fade of each age. All rings share g_SkidVertices, whose size covers every ring full.
 */
#include "render/SkidMarks.h"

#include <algorithm>
#include <cmath>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/UiTextures.h"
#include "render/CarPlacement.h"
#include "render/View.h"

namespace {

constexpr int32_t k_SkidTexture = 45;
constexpr float k_FadePerAge = 0.0025f;

// Filled afresh every frame; static so the frame allocates nothing.
SkidVertex g_SkidVertices[k_MaxSkidVertices];

SkidVertex Corner(float s, float t, float alpha, const SkidPoint& p) { return {s, t, 1, 1, 1, alpha, p.x, p.y, p.z}; }

// Whether the quad of four corners reaches inside the planes: the sphere
// around their middle through the farthest corner.
bool QuadInView(const float (*planes)[4], const SkidVertex* corners) {
  Vector3 middle;
  for (int i = 0; i < 4; ++i) {
    middle.x += 0.25f * corners[i].x;
    middle.y += 0.25f * corners[i].y;
    middle.z += 0.25f * corners[i].z;
  }
  float radiusSq = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const float dx = corners[i].x - middle.x, dy = corners[i].y - middle.y, dz = corners[i].z - middle.z;
    radiusSq = std::max(radiusSq, dx * dx + dy * dy + dz * dz);
  }
  return SphereInFrustum(planes, middle, std::sqrt(radiusSq));
}

}  // namespace

int32_t SkidRecordAt(int32_t head, int32_t age) {
  // The remainder keeps the sign of the dividend: head 0 at age 0 gives -1, which the next line
  // turns into the last record.
  const int32_t index = (head - 1 - age) % k_SkidRingLength;
  return index < 0 ? index + k_SkidRingLength : index;
}

// Age 100, for example, gives 1 - 0.25 = 0.75.
float SkidFade(int32_t age) { return 1.0f - k_FadePerAge * static_cast<float>(age); }

int32_t AppendSkidQuads(const SkidSegment ring[k_SkidRingLength], int32_t head, SkidVertex* out,
                        const float (*planes)[4]) {
  int32_t written = 0;
  for (int32_t age = 0; age < k_SkidRingLength; ++age) {
    const SkidSegment& segment = ring[SkidRecordAt(head, age)];
    // Each opacity is read once, so the test and the corners use the same values even if the
    // worker rewrites the segment meanwhile.
    const float newAlpha = segment.newAlpha, oldAlpha = segment.oldAlpha;
    if (newAlpha <= 0.0f && oldAlpha <= 0.0f) continue;
    const float fade = SkidFade(age);
    out[written++] = Corner(0, 1, fade * newAlpha, segment.newLeft);
    out[written++] = Corner(1, 1, fade * newAlpha, segment.newRight);
    out[written++] = Corner(1, 0, fade * oldAlpha, segment.oldRight);
    out[written++] = Corner(0, 0, fade * oldAlpha, segment.oldLeft);
    // The quad is tested after it is written, so out needs room for its four corners even when the
    // view rejects them; the next quad then overwrites them.
    if (planes && !QuadInView(planes, out + written - 4)) written -= 4;
  }
  return written;
}

void DrawSkidMarks() {
  const ProbedDrawCall probe("skid_marks");
  if (!probe.drawn) return;
  float planes[6][4];
  CurrentFrustumPlanes(planes);
  int32_t vertices = 0;
  for (int32_t slot = 0; slot < k_CarCount; ++slot)
    for (int32_t wheel = 0; wheel < k_CarWheelCount; ++wheel)
      vertices += AppendSkidQuads(g_SkidMarks[slot][wheel], g_Cars[slot].skidHeadRender[wheel],
                                  g_SkidVertices + vertices, planes);
  if (vertices == 0) return;

  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, g_UiTextures[k_SkidTexture].GlName());
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // The pointers are memory addresses, so no array buffer may be bound here; the stride steps over
  // one whole SkidVertex.
  glVertexPointer(3, GL_FLOAT, sizeof(SkidVertex), &g_SkidVertices[0].x);
  glColorPointer(4, GL_FLOAT, sizeof(SkidVertex), &g_SkidVertices[0].r);
  glTexCoordPointer(2, GL_FLOAT, sizeof(SkidVertex), &g_SkidVertices[0].s);
  glDrawArrays(GL_QUADS, 0, vertices);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  // Drawing with a colour array leaves the current colour undefined, so white is set again.
  glColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}
