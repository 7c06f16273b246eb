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
#include "simulation/Car.h"
#include "simulation/Handover.h"

Vector3 g_FlarePos;
Matrix4 g_FlareVehicleMatrix;

namespace {

constexpr int32_t k_TailGlowTexture = 9;
constexpr int32_t k_GlowTexture = 30;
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

}  // namespace

float FlareStrength(neV3 eye, neV3 point, neV3 facing) {
  const neV3 toEye(eye.x - point.x, 0.0f, eye.z - point.z);
  const neV3 flatFacing(facing.x, 0.0f, facing.z);
  const float a = HeadingDeltaNormalized(toEye, flatFacing);
  const float k = std::clamp(std::fabs(a) * 0.6366f + 0.075f, 0.5f, 1.0f);
  const float s = 2.0f * (1.0f - k);
  return s * s;
}

FlareLook LightFlareLook(int32_t lightType, float strength, float brakeLamp, float reverseLamp) {
  const FlareRow& row = k_FlareRows[std::clamp(lightType, 0, k_LightPointCount - 1)];
  float alpha = row.alphaScale * strength;
  if (lightType == k_LightBrake) alpha *= brakeLamp;
  if (lightType == k_LightReverse) alpha *= reverseLamp;
  return {row.r, row.g, row.b, alpha, row.texture, row.size};
}

void DrawLightFlare(neV3 facing, int32_t car, int32_t lightType) {
  if (car < 0 || car >= k_CarCount) return;
  const neV3 eye = g_RenderCamEye;
  const neV3 point(g_FlarePos.x, g_FlarePos.y, g_FlarePos.z);
  const Car& record = g_Cars[car];
  const FlareLook look = LightFlareLook(lightType, FlareStrength(eye, point, facing), record.brakeLamp,
                                        record.reverseLamp);
  // No alpha adds nothing to the picture.
  if (!(look.a > 0.0f)) return;
  const Vec3d toEye = Vec3dNormalize(Vec3dSub({eye.x, eye.y, eye.z}, {point.x, point.y, point.z}));
  const float half = 0.5f * look.size;
  glColor4f(look.r, look.g, look.b, look.a);
  glBindTexture(GL_TEXTURE_2D, UiTextureName(look.texture));
  DrawBillboard(eye.x, eye.y, eye.z, point.x + k_PullTowardEye * static_cast<float>(toEye.x),
                point.y + k_PullTowardEye * static_cast<float>(toEye.y),
                point.z + k_PullTowardEye * static_cast<float>(toEye.z), half, half, half);
}

void DrawVehicleLightFlares(const Vector3& forward, int32_t car) {
  if (car < 0 || car >= k_CarCount) return;
  const int32_t model = g_Cars[car].carId;
  if (model < 0 || model >= k_CarModelCount) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);

  const int32_t family = model % k_BodyFamilyCount;
  const float shift = k_CarBodyOffsetX[family];
  const neV3 ahead(forward.x, forward.y, forward.z);
  const neV3 behind(-forward.x, -forward.y, -forward.z);
  for (int32_t i = 0; i < k_LightPointCount; ++i) {
    const float* o = g_OpticsTable[family][0][i];
    const neV3 facing = i == k_LightHead ? ahead : behind;
    for (float side : {1.0f, -1.0f}) {
      g_FlarePos = g_FlareVehicleMatrix.TransformPoint(shift + o[0], o[1] - k_LampDrop, side * o[2]);
      DrawLightFlare(facing, car, i);
    }
  }

  RestoreSpriteState();
}
