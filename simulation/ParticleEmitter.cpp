/*
 * Runs a fixed pool of particles held as parallel arrays, where one index is one particle
 * throughout. Loading or setting an effect sizes and seeds the arrays; each update then moves the
 * particles in whole steps and, while respawn is set, relaunches those whose life has run below
 * zero. Rebirth reuses the particle's index, so an update never grows the pool.
 */
#include "simulation/ParticleEmitter.h"

#include "core/FileBytes.h"
#include "core/Random.h"
#include "core/VecMath.h"

ParticleEmitter g_ExhaustFireEmitters[4];
ParticleEmitter g_ExhaustSmokeEmitters[4];
ParticleEmitter g_WheelDustEmitters[8];

namespace {

// "mod" keeps the sign of the left side; r is never negative here.
int32_t RandomMod(uint32_t& state, int32_t modulus) { return NextRand(state) % modulus; }

}  // namespace

// A tick of 5 gives 2 + 1 = 3 steps; from 12.5 on it stays at 6.
int32_t ParticleSteps(float tick) {
  int32_t n = FloatToInt(0.4f * tick);
  if (n < 0) n = 0;
  if (n > 5) n = 5;
  return n + 1;
}

bool ParticleEmitter::Load(const char* path) {
  std::vector<uint8_t> bytes;
  EffectValues values;
  const bool usable = ReadFileStart(path, k_EffectFileBytes, bytes) && ParseEffect(bytes.data(), bytes.size(), values);
  // A failed load still goes through Set with default values, so an earlier effect does not
  // linger.
  Set(usable ? values : EffectValues{});
  return usable;
}

void ParticleEmitter::Set(const EffectValues& values) {
  // Must precede Init, which takes the count, size and life from effect_.
  effect_ = values;
  initialLife = values.initialLife;
  Init();
}

void ParticleEmitter::Init() {
  const size_t n = static_cast<size_t>(effect_.count > 0 ? effect_.count : 0);
  alive_.assign(n, 1);
  // Life 0 is not yet dead, as the tests below ask for less than 0: each particle takes its first
  // step even while respawn is off.
  life_.assign(n, 0.0f);
  fade_.resize(n);
  for (int axis = 0; axis < 3; ++axis) {
    position_[axis].assign(n, 0.0f);
    velocity_[axis].assign(n, 0.0f);
  }
  size_.assign(n, effect_.initialSize);
  speed_.assign(n, effect_.initialLife);
  for (size_t i = 0; i < n; ++i) fade_[i] = RandomFade();
  for (auto& channel : colour) channel = 1.0f;
}

float ParticleEmitter::RandomFade() {
  // The modulus must not be 0; the remainder runs from 0 to modulus - 1 before it is scaled and
  // shifted.
  return static_cast<float>(RandomMod(random_, effect_.fadeModulus)) / effect_.fadeDivisor + effect_.fadeBase;
}

void ParticleEmitter::Rebirth(size_t i, float vx, float vy, float vz) {
  life_[i] = initialLife;
  fade_[i] = RandomFade();
  const float push[3] = {vx, vy, vz};
  for (int axis = 0; axis < 3; ++axis) {
    position_[axis][i] = 0.0f;
    // A range of 100 with an offset of 50 gives -50 to 49 on that axis, plus the caller's push.
    velocity_[axis][i] =
        static_cast<float>(RandomMod(random_, effect_.range[axis])) - effect_.offset[axis] + push[axis];
  }
  size_[i] = effect_.initialSize;
  speed_[i] = 1.0f;
}

void ParticleEmitter::Update(float tick, float vx, float vy, float vz) {
  const int32_t steps = ParticleSteps(tick);
  // Read once, so a change by the worker halfway through does not split the pool.
  const bool reborn = respawn.Load() != 0;
  const EffectValues& e = effect_;
  for (size_t i = 0; i < alive_.size(); ++i) {
    if (!alive_[i]) continue;
    for (int32_t step = 0; step < steps; ++step) {
      // A dead particle that may not be reborn is invisible and comes back
      // only by a rebirth, which sets everything anew: nothing to move.
      if (life_[i] < 0.0f && !reborn) break;
      if (speed_[i] > 0.0f) speed_[i] -= e.speedDecay;
      for (int axis = 0; axis < 3; ++axis) {
        velocity_[axis][i] += e.acceleration[axis];
        position_[axis][i] += velocity_[axis][i] * e.velocityScale[axis] * speed_[i];
      }
      life_[i] -= fade_[i] * e.fadeScale;
      if (size_[i] < e.maxSize) size_[i] += e.sizeGrowth;
      // A particle reborn here takes the remaining steps of this update with its new launch
      // velocity.
      if (life_[i] < 0.0f && reborn) Rebirth(i, vx, vy, vz);
    }
  }
}

size_t ParticleEmitter::Capacity() const {
  size_t total = alive_.capacity() + life_.capacity() + fade_.capacity() + size_.capacity() + speed_.capacity();
  for (int axis = 0; axis < 3; ++axis) total += position_[axis].capacity() + velocity_[axis].capacity();
  return total;
}
