#include "render/CourseMarkers.h"

#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/UiTextures.h"
#include "render/Billboard.h"
#include "render/View.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"

float g_MarkerPulsePhase = 0.0f;

namespace {

constexpr double k_TwoPi = 6.283185307179586;
constexpr int32_t k_MarkerTexture = 40;
constexpr int32_t k_SignTexture = 44;
constexpr float k_MarkerLift = 4.5f;
constexpr float k_MarkerSize = 3.0f;
constexpr float k_SignSide = 11.5f;
constexpr float k_SignLift = 4.0f;
constexpr float k_SignHalf = 1.5f;
constexpr float k_DegreesPerRadian = 57.2957f;

bool IsRightSign(WaypointType t) { return t == WaypointType::ArrowRight || t == WaypointType::CheckpointArrowRight; }
bool IsLeftSign(WaypointType t) { return t == WaypointType::ArrowLeft || t == WaypointType::CheckpointArrowLeft; }

// The signs of one side, in the course's order from the last waypoint down,
// after the signs gathered before; `inView` is set when one of them reaches
// into the view.
void GatherSigns(const Waypoint* waypoints, int32_t last, float q, bool right, const float planes[6][4],
                 SignQuad* out, int32_t& count, bool& inView) {
  for (int32_t i = last; i >= 0; --i) {
    const WaypointType type = waypoints[i].type;
    if (right ? !IsRightSign(type) : !IsLeftSign(type)) continue;
    SignQuad& sign = out[count];
    if (!ArrowSign(waypoints, last, i, q, sign)) continue;
    ++count;
    Vec3d corners[4];
    for (int c = 0; c < 4; ++c) corners[c] = {sign.corners[c].x, sign.corners[c].y, sign.corners[c].z};
    inView = inView || QuadViewReach(planes, corners) != ViewReach::Outside;
  }
}

SignQuad g_Signs[k_MaxWaypoints];

}  // namespace

float AdvanceMarkerPulse(float phase, float ticks) {
  const double next = std::fmod(static_cast<double>(phase) + 0.1 * ticks, k_TwoPi);
  if (!std::isfinite(next)) return 0.0f;
  return static_cast<float>(next < 0.0 ? next + k_TwoPi : next);
}

MarkerPulse MarkerPulseAt(float phase) {
  const float wave = std::sin(phase);
  return {0.1f * wave + 1.1f, 0.5f * wave + 0.5f};
}

bool ArrowSign(const Waypoint* waypoints, int32_t last, int32_t i, float q, SignQuad& out) {
  if (i < 0 || i > last) return false;
  const WaypointType type = waypoints[i].type;
  const bool right = IsRightSign(type);
  if (!right && !IsLeftSign(type)) return false;
  const neV3& w = waypoints[i].position;
  const neV3& next = waypoints[i == last ? 0 : i + 1].position;
  const neV3 d(next.x - w.x, next.y - w.y, next.z - w.z);
  // up x d lies flat: (d.z, 0, -d.x).
  Vector3 side(d.z, 0.0f, -d.x);
  if (side.Length() == 0.0f) return false;
  side.Normalize();
  const float away = right ? -k_SignSide : k_SignSide;
  const Vector3 foot(w.x + away * side.x, w.y + k_SignLift, w.z + away * side.z);
  // The quad's own x axis turned about the vertical by heading - 180 degrees.
  const float turn = (HeadingDeltaNormalized(neV3(1.0f, 0.0f, 0.0f), d) * k_DegreesPerRadian - 180.0f) / k_DegreesPerRadian;
  const float cx = std::cos(turn), sx = -std::sin(turn);
  const float h = k_SignHalf * q;
  static constexpr float k_Corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int c = 0; c < 4; ++c) {
    const float x = k_Corner[c][0] * h;
    out.corners[c] = {foot.x + x * cx, foot.y + k_Corner[c][1] * h, foot.z + x * sx};
  }
  return true;
}

void DrawCourseMarkers() {
  g_MarkerPulsePhase = AdvanceMarkerPulse(g_MarkerPulsePhase, g_FrameTicks.load(std::memory_order_relaxed));
  const MarkerPulse pulse = MarkerPulseAt(g_MarkerPulsePhase);
  const int32_t last = g_LastWaypoint;
  if (last < 0 || last >= k_MaxWaypoints) return;
  const neV3 eye = g_RenderCamEye;

  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  // What the view clips away whole is not sent: with nothing in view the
  // step draws nothing. The signs go out all in one draw or not at all: the
  // driver takes a draw with one primitive to clip through another path,
  // which can move the last bit of the others' pixels.
  float planes[6][4];
  CurrentFrustumPlanes(planes);
  const int32_t next = g_Cars[0].nextCheckpoint;
  if (next >= 0 && next <= last) {
    const neV3& c = g_Waypoints[next].position;
    const float size = k_MarkerSize * pulse.q;
    BillboardCorner corners[4];
    if (BillboardCorners({eye.x, eye.y, eye.z}, {c.x, c.y + k_MarkerLift, c.z}, {size, size, size}, corners) &&
        BillboardViewReach(planes, corners) != ViewReach::Outside) {
      glBindTexture(GL_TEXTURE_2D, UiTextureName(k_MarkerTexture));
      DrawBillboardQuad(corners);
    }
  }

  int32_t signs = 0;
  bool signInView = false;
  GatherSigns(g_Waypoints, last, pulse.q, true, planes, g_Signs, signs, signInView);
  GatherSigns(g_Waypoints, last, pulse.q, false, planes, g_Signs, signs, signInView);
  if (signInView) {
    glColor4f(1.0f, 0.75f * pulse.s + 0.25f, pulse.s, 1.0f);
    glBindTexture(GL_TEXTURE_2D, UiTextureName(k_SignTexture));
    glBegin(GL_QUADS);
    static constexpr float k_Tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int32_t n = 0; n < signs; ++n)
      for (int c = 0; c < 4; ++c) {
        glTexCoord2f(k_Tex[c][0], k_Tex[c][1]);
        glVertex3f(g_Signs[n].corners[c].x, g_Signs[n].corners[c].y, g_Signs[n].corners[c].z);
      }
    glEnd();
  }

  RestoreSpriteState();
}
