// One particle effect of a car: a fixed pool of particles described by an
// effect file ("base/effects/*.eff"), moved once per race frame by the time
// of the simulation tick and drawn as camera-facing quads. The car logic
// says how strong the effect is (initialLife), its colour and whether dead
// particles are reborn (respawn); the renderer loads, moves and draws it.
//
// Threads: Load, Init, Update and Draw run on the main thread (the renderer's
// start-up and the race frame). The worker's car update writes initialLife,
// colour and respawn every tick while the main thread may be reading them:
// whole 32-bit relaxed values, so a particle reborn between two writes takes
// the old or the new one. Nothing else is shared.
//
// The pool and its motion are plain logic (no GL); Draw lives with the
// renderer (render/ParticleDraw.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Gl.h"
#include "simulation/EffectFile.h"
#include "simulation/Relaxed.h"

// Pure: the motion steps an update of `tick` hundredths of a second takes,
// 1 to 6, so a long frame never makes an update expensive.
int32_t ParticleSteps(float tick);

class ParticleEmitter {
 public:
  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter&) = delete;
  ParticleEmitter& operator=(const ParticleEmitter&) = delete;

  // Reads the effect file and seeds the pool; a file that cannot be read or
  // holds no usable effect leaves the emitter empty (it moves and draws
  // nothing). Returns whether the effect was taken.
  bool Load(const char* path);
  // Takes parsed values and seeds the pool (Init).
  void Set(const EffectValues& values);
  // Sizes the pool once for `count` particles and seeds every particle: no
  // life, a random fade, at the origin, still, initial size, speed initialLife.
  // The colour becomes white.
  void Init();
  // Moves every particle through ParticleSteps(tick) steps; (vx, vy, vz) is
  // added to the launch velocity of each particle reborn in this call.
  void Update(float tick, float vx, float vy, float vz);
  // Sends every living particle at origin + its position, facing the eye, as
  // one batch of two triangles per particle with half-extent size x scale,
  // and returns how many it sent. GL state as the renderer's passes expect.
  int32_t Draw(float originX, float originY, float originZ, float eyeX, float eyeY, float eyeZ, GLuint texture,
               float scale) const;
  // As Draw, but the quads join the open batch when it holds the same texture
  // and blending, so pools drawn one after another alike cost one draw; an
  // open batch of another look is sent first. DrawParticleBatch sends the rest.
  int32_t Queue(float originX, float originY, float originZ, float eyeX, float eyeY, float eyeZ, GLuint texture,
                float scale) const;

  const EffectValues& Effect() const { return effect_; }
  int32_t Count() const { return effect_.count; }
  // The pool's arrays, read by the drawing and by tests.
  const std::vector<float>& Life() const { return life_; }
  const std::vector<float>& Size() const { return size_; }
  const std::vector<float>& Position(int axis) const { return position_[axis]; }
  const std::vector<float>& Velocity(int axis) const { return velocity_[axis]; }
  // The pool's reserved room, summed over its arrays (for bounded-pool checks).
  size_t Capacity() const;

  // Written by the car logic (worker) every tick.
  Relaxed<float> initialLife;
  Relaxed<float> colour[3] = {1.0f, 1.0f, 1.0f};
  Relaxed<uint32_t> respawn{1};

 private:
  float RandomFade();
  void Rebirth(size_t i, float vx, float vy, float vz);

  EffectValues effect_;
  uint32_t random_ = 1;  // the particles' own random sequence (main thread)
  std::vector<uint8_t> alive_;
  std::vector<float> life_;  // also the particle's alpha
  std::vector<float> fade_;
  std::vector<float> position_[3];
  std::vector<float> velocity_[3];
  std::vector<float> size_;
  std::vector<float> speed_;
};

// The emitters of the four car slots: exhaust fire and smoke by slot, wheel
// dust by slot at the front wheels and slot + 4 at the rear wheels.
extern ParticleEmitter g_ExhaustFireEmitters[4];
extern ParticleEmitter g_ExhaustSmokeEmitters[4];
extern ParticleEmitter g_WheelDustEmitters[8];

// Main thread: sends the open batch of ParticleEmitter::Queue, if any.
void DrawParticleBatch();
