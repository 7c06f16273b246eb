#include "render/SunGlare.h"

#include <algorithm>
#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/Settings.h"
#include "core/UiTextures.h"
#include "render/Billboard.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/SkyDome.h"
#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"

uint32_t g_SunQuerySamples = 0;
float g_SunGlare = 0.0f;

namespace {

constexpr int32_t k_GlowTexture = 30;
constexpr float k_SunHeight = 4500.0f;  // the sun is seen this high, whatever the light's own height
constexpr float k_SunDistance = 1000.0f;
constexpr float k_TestSize = 10.0f;
constexpr float k_GlareSize = 800.0f;

void RaceProjection(float farPlane) {
  g_FarPlane = farPlane;
  SetViewportAndProjection(g_ScreenMode.width, g_ScreenMode.height);
  UpdateChaseCamera(0, true);
}

// Whether any sample of the test sprite passed the scene's depth in the last
// frame; sends this frame's test for the next one. Waiting for this frame's
// own answer would hold the main thread until everything drawn so far is
// drawn; the last frame's answer is long there. A test sprite that the view
// clips away whole passes no sample, so it is not sent and the next frame
// knows its answer, 0, without asking.
bool SunSeen(const neV3& eye, const Vec3d& sun) {
  if (g_SunQuery == 0) return false;
  GLuint samples = 0;
  if (g_SunQuerySent) glGetQueryObjectuivARB(g_SunQuery, GL_QUERY_RESULT_ARB, &samples);
  g_SunQuerySamples = samples;
  const float at[3] = {static_cast<float>(sun.x), static_cast<float>(sun.y), static_cast<float>(sun.z)};
  BillboardCorner test[4];
  float planes[6][4];
  CurrentFrustumPlanes(planes);
  g_SunQuerySent = BillboardCorners({eye.x, eye.y, eye.z}, {at[0], at[1], at[2]}, {k_TestSize, k_TestSize, k_TestSize},
                                    test) &&
                   BillboardViewReach(planes, test) != ViewReach::Outside;
  if (g_SunQuerySent) {
    glBlendFunc(GL_DST_ALPHA, GL_ONE);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glBeginQueryARB(GL_SAMPLES_PASSED_ARB, g_SunQuery);
    DrawBillboardQuad(test);
    glEndQueryARB(GL_SAMPLES_PASSED_ARB);
  }
  return samples > 0;
}

}  // namespace

float NextSunGlare(float glare, bool sunSeen, float ticks) {
  const float next = sunSeen ? glare + 0.02f * ticks : glare - 0.01f * ticks;
  return std::clamp(next, 0.0f, 1.0f);
}

void DrawSunGlare() {
  RaceProjection(g_SkyFarPlane);
  const neV3 eye = g_RenderCamEye;
  const Vec3d dir = Vec3dNormalize({g_LightPosition[0] - eye.x, k_SunHeight - eye.y, g_LightPosition[2] - eye.z});
  const Vec3d sun{eye.x + k_SunDistance * dir.x, eye.y + k_SunDistance * dir.y, eye.z + k_SunDistance * dir.z};

  glBindTexture(GL_TEXTURE_2D, UiTextureName(k_GlowTexture));
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  if (g_SunQuery == 0) g_SunQuerySamples = 0;
  const bool seen = SunSeen(eye, sun);
  g_SunGlare = NextSunGlare(g_SunGlare, seen, g_FrameTicks.load(std::memory_order_relaxed));

  // No glare adds nothing to the picture.
  if (g_SunGlare > 0.0f) {
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1.0f, 0.5f, 0.0f, g_SunGlare);
    for (int pass = 0; pass < 2; ++pass)
      DrawBillboard(eye.x, eye.y, eye.z, static_cast<float>(sun.x), static_cast<float>(sun.y),
                    static_cast<float>(sun.z), k_GlareSize, k_GlareSize, k_GlareSize);
  }

  RestoreSpriteState();
  RaceProjection(g_RaceFarPlane);
}
