/*
 * Collects the glows of the car lamps and draws them as additive billboards.
 * DrawVehicleLightFlares places a pair of glows for each light type, DrawLightFlare works out the
 * look of one, culls it and queues it, and DrawLightFlareBatch sends the queue grouped by equal
 * look and empties it. The vehicle matrix and the eye have to be set before queuing, and the batch
 * has to be drawn under the same view, because corners and culling planes are fixed at queuing
 * time.
 */
#include "render/LightFlares.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/CarConfig.h"
#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/UiTextures.h"
#include "render/Billboard.h"
#include "render/CarPlacement.h"
#include "render/View.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"

Vector3 g_FlarePos;
// Read by DrawVehicleLightFlares for each lamp point, so it must hold the matrix of the car passed
// in that call.
Matrix4 g_FlareVehicleMatrix;

namespace {

constexpr int32_t k_TailGlowTexture = 9;
constexpr int32_t k_GlowTexture = 30;
// Glows are depth tested, so a quad centred right on the lamp could be cut by the bodywork around
// it.
constexpr float k_PullTowardEye = 0.75f;
constexpr float k_LampDrop = 0.05f;

struct FlareRow {
  float r, g, b;
  float alphaScale;
  int32_t texture;
  float size;
};
// By light type; the brake and reversing alphas are scaled again by their lamp.
constexpr FlareRow k_FlareRows[] = {
    {0.9f, 0.9f, 1.0f, 1.0f, k_GlowTexture, 1.65f},
    {1.0f, 0.0f, 0.0f, 0.75f, k_TailGlowTexture, 0.85f},
    {1.0f, 0.0f, 0.0f, 1.0f, k_GlowTexture, 1.0f},
    {0.4f, 0.4f, 0.4f, 1.0f, k_GlowTexture, 0.85f},
};
static_assert(std::size(k_FlareRows) == k_LightPointCount);

// Two glows at each lamp point of each car.
constexpr int32_t k_MostFlares = k_CarCount * k_LightPointCount * 2;

struct FlareCorner {
  float x, y, z, s, t;
};
struct QueuedFlare {
  FlareLook look;
  GLuint texture;
  bool unclipped;  // wholly inside the view
  FlareCorner corners[4];
};

QueuedFlare g_Queued[k_MostFlares];
int32_t g_QueuedCount = 0;
float g_ViewPlanes[6][4];  // of the frame the queued glows belong to
// Large enough for a full queue in a single run, so the array pointers can be set once for the
// whole batch.
FlareCorner g_RunCorners[4 * k_MostFlares];
int32_t g_GlowsSent = 0, g_DrawsSent = 0;

// The driver takes a draw with one primitive to clip through another path,
// which can move the last bit of the others' pixels: a glow the view may
// clip keeps a draw of its own.
bool SharesDraw(const QueuedFlare& a, const QueuedFlare& b) {
  return a.unclipped && b.unclipped && a.texture == b.texture && a.look.r == b.look.r && a.look.g == b.look.g &&
         a.look.b == b.look.b && a.look.a == b.look.a;
}

}  // namespace

float FlareStrength(neV3 eye, neV3 point, neV3 facing) {
  const neV3 toEye(eye.x - point.x, 0.0f, eye.z - point.z);
  const neV3 flatFacing(facing.x, 0.0f, facing.z);
  const float a = HeadingDeltaNormalized(toEye, flatFacing);
  // Full strength holds up to an absolute value of about 0.67 for a, and nothing is left from
  // about 1.45. In between it falls with a square: 1.0 gives k 0.71, s 0.58 and a strength of
  // 0.33.
  const float k = std::clamp(std::fabs(a) * 0.6366f + 0.075f, 0.5f, 1.0f);
  const float s = 2.0f * (1.0f - k);
  return s * s;
}

FlareLook LightFlareLook(int32_t lightType, float strength, float brakeLamp, float reverseLamp) {
  const FlareRow& row = k_FlareRows[std::clamp(lightType, 0, k_LightPointCount - 1)];
  float alpha = row.alphaScale * strength;
  // The lamp value scales the alpha, so a brake lamp at 0 gives alpha 0 and DrawLightFlare queues
  // nothing for it.
  if (lightType == k_LightBrake) alpha *= brakeLamp;
  if (lightType == k_LightReverse) alpha *= reverseLamp;
  return {row.r, row.g, row.b, alpha, row.texture, row.size};
}

void DrawLightFlare(neV3 facing, int32_t car, int32_t lightType) {
  // A full queue drops further glows until the next batch empties it.
  if (car < 0 || car >= k_CarCount || g_QueuedCount >= k_MostFlares) return;
  const neV3 eye = g_RenderCamEye;
  const neV3 point(g_FlarePos.x, g_FlarePos.y, g_FlarePos.z);
  const Car& record = g_Cars[car];
  const FlareLook look = LightFlareLook(lightType, FlareStrength(eye, point, facing), record.brakeLamp,
                                        record.reverseLamp);
  // No alpha adds nothing to the picture.
  if (!(look.a > 0.0f)) return;
  const Vec3d toEye = Vec3dNormalize(Vec3dSub({eye.x, eye.y, eye.z}, {point.x, point.y, point.z}));
  const float half = 0.5f * look.size;
  const float centre[3] = {point.x + k_PullTowardEye * static_cast<float>(toEye.x),
                           point.y + k_PullTowardEye * static_cast<float>(toEye.y),
                           point.z + k_PullTowardEye * static_cast<float>(toEye.z)};
  BillboardCorner corners[4];
  if (!BillboardCorners({eye.x, eye.y, eye.z}, {centre[0], centre[1], centre[2]}, {half, half, half}, corners)) return;
  // The planes are taken once, with the first glow of a batch, and serve all that follow it.
  if (g_QueuedCount == 0) CurrentFrustumPlanes(g_ViewPlanes);
  const ViewReach reach = BillboardViewReach(g_ViewPlanes, corners);
  if (reach == ViewReach::Outside) return;
  QueuedFlare& flare = g_Queued[g_QueuedCount];
  flare.unclipped = reach == ViewReach::Inside;
  for (int c = 0; c < 4; ++c) {
    const Vec3d& p = corners[c].position;
    flare.corners[c] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), corners[c].s,
                        corners[c].t};
  }
  flare.look = look;
  flare.texture = UiTextureName(look.texture);
  // Raised only once the slot is filled, so the early returns above leave no half-written glow in
  // the queue.
  ++g_QueuedCount;
}

void DrawVehicleLightFlares(const Vector3& forward, int32_t car) {
  if (car < 0 || car >= k_CarCount) return;
  const int32_t model = g_Cars[car].carId;
  if (model < 0 || model >= k_CarModelCount) return;
  const int32_t family = model % k_BodyFamilyCount;
  const float shift = k_CarBodyOffsetX[family];
  const neV3 ahead(forward.x, forward.y, forward.z);
  const neV3 behind(-forward.x, -forward.y, -forward.z);
  for (int32_t i = 0; i < k_LightPointCount; ++i) {
    const float* o = g_OpticsTable[family][0][i];
    const neV3 facing = i == k_LightHead ? ahead : behind;
    for (float side : {1.0f, -1.0f}) {
      // The table holds one side of the car; the other is its mirror image in z. The offsets are
      // in the car's own space, so shift and drop are applied before the transform.
      g_FlarePos = g_FlareVehicleMatrix.TransformPoint(shift + o[0], o[1] - k_LampDrop, side * o[2]);
      DrawLightFlare(facing, car, i);
    }
  }
}

void DrawLightFlareBatch() {
  g_GlowsSent = g_DrawsSent = 0;
  if (g_QueuedCount == 0) {
    // The empty batch restores the same state as a full one, so callers need not know whether
    // anything was queued.
    RestoreSpriteState();
    return;
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  // With a buffer bound, the pointers below would be taken as offsets into it instead of addresses
  // in memory.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(FlareCorner), &g_RunCorners[0].x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(FlareCorner), &g_RunCorners[0].s);

  // A colour array, even of equal values, is interpolated across each
  // triangle and can differ from the constant colour in the last bit; so each
  // run keeps one glColor for all its glows.
  bool sent[k_MostFlares] = {};
  for (int32_t first = 0; first < g_QueuedCount; ++first) {
    if (sent[first]) continue;
    const QueuedFlare& lead = g_Queued[first];
    int32_t corners = 0;
    // Additive blending without depth writes does not depend on order, so a later glow may join an
    // earlier run. A queue of looks A, B, A, all unclipped, goes out as two draws: the first and
    // third glow together, then the second.
    for (int32_t n = first; n < g_QueuedCount; ++n) {
      if (sent[n] || (n != first && !SharesDraw(g_Queued[n], lead))) continue;
      sent[n] = true;
      for (const FlareCorner& c : g_Queued[n].corners) g_RunCorners[corners++] = c;
    }
    glColor4f(lead.look.r, lead.look.g, lead.look.b, lead.look.a);
    glBindTexture(GL_TEXTURE_2D, lead.texture);
    // The vertices are read from g_RunCorners during this call, so the next run may overwrite
    // them.
    glDrawArrays(GL_QUADS, 0, corners);
    g_GlowsSent += corners / 4;
    ++g_DrawsSent;
  }

  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  RestoreSpriteState();
  // An empty queue also makes the next glow take fresh view planes.
  g_QueuedCount = 0;
}

int32_t LightFlaresSent() { return g_GlowsSent; }

int32_t LightFlareDrawsSent() { return g_DrawsSent; }
