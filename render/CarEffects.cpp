/*
 * Each frame, DrawCarEffects copies one car's state into inputs, and PlaceCarEffects turns them
 * into world points and push velocities. The car's particle pools are advanced with those pushes,
 * then queued at the points. Queued particles of all cars go out in one batch at the end, so
 * nothing appears before that call. LoadCarEffects has to fill the shared emitters first, or there
 * is nothing to advance or queue.
 */
#include "render/CarEffects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/CarWheelGeometry.h"
#include "core/Gl.h"
#include "core/UiTextures.h"
#include "render/CarPlacement.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/ParticleEmitter.h"

const float k_ExhaustPipePositions[k_BodyFamilyCount][k_BodyKitVariants][3] = {
    {{-3.446f, -0.5f, -0.664f}, {-3.331f, -0.417f, -0.808f}, {-3.248f, -0.566f, -0.775f}, {-3.032f, -0.552f, -0.843f}},
    {{-3.296f, -0.51f, -0.681f}, {-3.214f, -0.454f, -0.804f}, {-3.182f, -0.569f, -0.765f}, {-3.122f, -0.56f, -0.846f}},
    {{-3.372f, -0.508f, -0.7f}, {-3.29f, -0.444f, -0.842f}, {-3.264f, -0.541f, -0.789f}, {-3.238f, -0.56f, -0.845f}},
    {{-2.905f, -0.539f, -0.667f}, {-2.786f, -0.456f, -0.808f}, {-2.835f, -0.564f, -0.791f}, {-3.14f, -0.582f, -0.843f}},
    {{-3.321f, -0.52f, -0.664f}, {-3.191f, -0.443f, -0.79f}, {-3.145f, -0.561f, -0.765f}, {-3.315f, -0.422f, -0.837f}},
    {{-3.066f, -0.526f, -0.675f}, {-2.971f, -0.471f, -0.798f}, {-2.966f, -0.562f, -0.777f}, {-2.822f, -0.554f, -0.838f}},
};
static_assert(std::size(k_ExhaustPipePositions) == k_BodyFamilyCount);
static_assert(std::size(k_ExhaustPipePositions[0]) == k_BodyKitVariants);

int32_t g_CarEffectParticlesDrawn = 0;

namespace {

constexpr int32_t k_DustTexture = 54;
constexpr int32_t k_SmokeTexture = 52;
constexpr int32_t k_FlameTexture = 55;
// Dust pushes are unit directions times this, so the car's speed changes their direction but not
// their strength.
constexpr float k_DustPushScale = 100.0f;
constexpr float k_ExhaustPush = -120.0f;  // backward, times the boost (at most 2)
constexpr float k_PipeDrop = 0.05f;
// The same 0.77 / 1.67 ratio places the wheels in PlaceCar. Change both together, or the dust
// drifts away from the axles.
constexpr float k_WheelBase = 1.67f;
constexpr float k_DustInset = 0.77f;
constexpr float k_DustSide = 1.1f;

Vector3 Scaled(const Vector3& v, float k) { return {v.x * k, v.y * k, v.z * k}; }
Vector3 Sum(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

int32_t DrawAt(const ParticleEmitter& emitter, const Vector3& at, const neV3& eye, int32_t texture, float scale) {
  return emitter.Queue(at.x, at.y, at.z, eye[0], eye[1], eye[2], UiTextureName(texture), scale);
}

}  // namespace

// Adds the shift PlaceCar gives the body parts, so the pipe stays on the drawn body. Family 0 with
// kit 0 gives x = -3.446 - 0.2852 = -3.7312 and y = -0.5 - 0.05 = -0.55. Both indices are clamped,
// so any input reads a real row.
Vector3 ExhaustPipePoint(int32_t family, int32_t bodyKit) {
  const int32_t f = std::clamp(family, 0, k_BodyFamilyCount - 1);
  const float* p = k_ExhaustPipePositions[f][std::clamp(bodyKit, 0, k_BodyKitVariants - 1)];
  return {p[0] + k_CarBodyOffsetX[f], p[1] - k_PipeDrop, p[2]};
}

// Axle distances are positive in the geometry row, and the rear one is negated here because x
// points forward. An axle value of 1.67 lands at 0.77. The sideways distance is fixed and ignores
// the model's track.
void WheelDustPoints(const float* g, const float h[4], Vector3 out[4]) {
  const float front = g[static_cast<int>(WheelGeometry::FrontAxle)] / k_WheelBase * k_DustInset;
  const float rear = -(g[static_cast<int>(WheelGeometry::RearAxle)] / k_WheelBase) * k_DustInset;
  out[0] = {front, -h[0], -k_DustSide};
  out[1] = {front, -h[1], k_DustSide};
  out[2] = {rear, -h[2], k_DustSide};
  out[3] = {rear, -h[3], -k_DustSide};
}

bool PlaceCarEffects(const CarEffectInputs& in, CarEffectPlacement& out) {
  // Must come before the geometry row is indexed. On false, out is left as it was.
  if (in.carId < 0 || in.carId >= k_CarModelCount) return false;
  const Matrix4& m = in.body;
  Vector3 fwd(m.m[0], m.m[1], m.m[2]);
  fwd.Normalize();

  // Dust flies against the motion. At a speed of 1 or less the direction is zero, so a car
  // creeping or standing gets no push from its movement.
  Vector3 v(-in.velocity[0], -in.velocity[1], -in.velocity[2]);
  if (v.Length() > 1.0f)
    v.Normalize();
  else
    v = {};
  Vector3 d = v;
  // Spinning wheels throw dust backward in first gear and forward in reverse. At a standstill in
  // first gear the rear push is 100 straight back, while the front push stays zero.
  if (in.wheelspin > 0.0f) {
    if (in.gear == 1) d = Sum(v, Scaled(fwd, -1.0f));
    if (in.gear == -1) d = Sum(v, fwd);
  }
  // Brings the sum back to unit length: rolling straight ahead with wheelspin adds two backward
  // unit vectors, and the push must still be 100, not 200.
  d.Normalize();
  out.frontDustPush = Scaled(v, k_DustPushScale);
  out.rearDustPush = Scaled(d, k_DustPushScale);
  // The push stops growing at boost 2, while the flame's scale below keeps following the boost. A
  // boost of 3 pushes at -240 but draws the flame at scale 3.
  out.exhaustPush = Scaled(fwd, k_ExhaustPush * std::min(in.exhaustBoost, 2.0f));
  out.flameScale = in.exhaustBoost;

  Vector3 local[4];
  WheelDustPoints(g_CarWheelGeometry[in.carId], in.wheelOffset, local);
  for (int i = 0; i < 4; ++i) out.wheels[i] = m.TransformPoint(local[i].x, local[i].y, local[i].z);
  const Vector3 pipe = ExhaustPipePoint(in.carId % k_BodyFamilyCount, in.bodyKit);
  out.pipes[0] = m.TransformPoint(pipe.x, pipe.y, pipe.z);
  out.pipes[1] = m.TransformPoint(pipe.x, pipe.y, -pipe.z);
  return true;
}

void LoadCarEffects() {
  // Every pool is loaded, since each car's pools advance separately with that car's own pushes.
  for (ParticleEmitter& emitter : g_ExhaustFireEmitters) emitter.Load("base/effects/firepipe.eff");
  for (ParticleEmitter& emitter : g_ExhaustSmokeEmitters) emitter.Load("base/effects/smokepipe.eff");
  for (ParticleEmitter& emitter : g_WheelDustEmitters) emitter.Load("base/effects/dust.eff");
}

// The tick and eye are read once, so all cars advance and face the camera by the same values.
void DrawCarEffects() {
  const float tick = g_RenderTick;
  const neV3& eye = g_RenderCamEye;
  int32_t drawn = 0;
  for (int32_t c = 0; c < k_CarCount; ++c) {
    const Car& car = g_Cars[c];
    CarEffectInputs in;
    in.body = g_RenderCarMatrix[c];
    in.carId = car.carId;
    in.bodyKit = car.design.bodyKit;
    std::copy(std::begin(car.wheelOffsetRender), std::end(car.wheelOffsetRender), in.wheelOffset);
    in.velocity = car.velocityRender;
    in.wheelspin = car.wheelspin;
    in.gear = car.gear;
    in.exhaustBoost = car.exhaustBoost;
    CarEffectPlacement at;
    // Skips the updates as well as the drawing, so this slot's particles stand still until it
    // holds a catalogue model again.
    if (!PlaceCarEffects(in, at)) continue;

    // The dust array holds the front pools of cars 0..3 first, then their rear pools at 4..7.
    ParticleEmitter& frontDust = g_WheelDustEmitters[c];
    ParticleEmitter& rearDust = g_WheelDustEmitters[c + 4];
    // One update per pool and frame. Updating again for the second wheel would run the particles
    // at double speed.
    frontDust.Update(tick, at.frontDustPush.x, at.frontDustPush.y, at.frontDustPush.z);
    rearDust.Update(tick, at.rearDustPush.x, at.rearDustPush.y, at.rearDustPush.z);
    // Each pool is drawn at both points of its pair, the same particles moved.
    drawn += DrawAt(frontDust, at.wheels[0], eye, k_DustTexture, 1.0f);
    drawn += DrawAt(frontDust, at.wheels[1], eye, k_DustTexture, 1.0f);
    drawn += DrawAt(rearDust, at.wheels[2], eye, k_DustTexture, 1.0f);
    drawn += DrawAt(rearDust, at.wheels[3], eye, k_DustTexture, 1.0f);

    ParticleEmitter& fire = g_ExhaustFireEmitters[c];
    ParticleEmitter& smoke = g_ExhaustSmokeEmitters[c];
    fire.Update(tick, at.exhaustPush.x, at.exhaustPush.y, at.exhaustPush.z);
    smoke.Update(tick, at.exhaustPush.x, at.exhaustPush.y, at.exhaustPush.z);
    for (const Vector3& pipe : at.pipes) {
      drawn += DrawAt(smoke, pipe, eye, k_SmokeTexture, 1.0f);
      drawn += DrawAt(fire, pipe, eye, k_FlameTexture, at.flameScale);
    }
  }
  // Outside the loop, so the particles of all four cars share one batch.
  DrawParticleBatch();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // Set only once the total is complete; the count covers particles queued, not pools.
  g_CarEffectParticlesDrawn = drawn;
}
