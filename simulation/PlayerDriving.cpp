/*
 * Turns one tick of held keys into the player's drive force, steering and brake state, then
 * derives skids, revs, sound gains and particle settings. The nitro burns first because its boost
 * scales the pedal force. One of throttle, coast or brake then runs, and skids, revs, sounds and
 * particles follow in that order because later steps read what earlier ones wrote. The start hold
 * and the finish braking come last, so they overrule the pedals. The gear delay and the sound fade
 * carry over between ticks in PlayerRunState.
 */
#include <algorithm>
#include <cmath>

#include "core/Settings.h"
#include "core/SoundApi.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/ParticleEmitter.h"
#include "simulation/PlayerUpdate.h"

namespace {

constexpr float k_HalfTurn = 1.570796f;  // a velocity this far off the nose moves backward
constexpr float k_ShiftSeconds = 0.25f;
constexpr float k_EngineFadeLow = 0.65f;
constexpr float k_BrakeForce = 150.0f;
constexpr float k_FinishBrakeForce = 180.0f;
constexpr float k_ReverseForce = 135.0f;
constexpr float k_ReverseTopSpeed = 10.0f;
constexpr float k_SpinningBelow = 10.0f;

// A step up to at most high, or down to at least low.
void Raise(float& value, float step, float high) { value = std::min(value + step, high); }
void Lower(float& value, float step, float low) { value = std::max(value - step, low); }
void Raise(Relaxed<float>& value, float step, float high) { value = std::min(value + step, high); }

bool MovingBackward(const Car& car) {
  return std::fabs(HeadingDeltaNormalized(car.velocity, car.body->GetRotationM3()[0])) >= k_HalfTurn;
}

// Restarts the shift delay, and Throttle is not called again until it has run out. The jolt needs
// revs above 7000, still those of the previous tick, and an earlier jolt that has died away; from
// 2.0 it fades by 0.025 per tick unit, so it lasts about 80 units.
void ChangeGear(Car& car, PlayerRunState& run, int32_t gear) {
  car.gear = gear;
  run.shiftDelay = k_ShiftSeconds;
  SoundApi& sounds = GameSounds();
  if (g_SoundOn && !sounds.IsPlaying(SoundId::Gear)) sounds.Play(SoundId::Gear);
  run.engineSoundFade = k_EngineFadeLow;
  if (car.shiftJolt <= 0.01f && car.rpm > 7000.0f) car.shiftJolt = 2.0f;
}

// Returns the drive force factor of this tick: the nitro's boost while it burns.
float BurnNitro(Car& car, bool held, PlayerRunState& run, float tick) {
  SoundApi& sounds = GameSounds();
  bool playing = sounds.IsPlaying(SoundId::Nitro);
  float boost = 1.0f;
  car.exhaustBoost = 1.0f;
  if (!held) {
    if (playing && g_SoundOn) sounds.Stop(SoundId::Nitro);
    car.nitro = std::min(static_cast<float>(car.nitro), k_NitroFull);
    Lower(run.nitroFade, 0.01f * tick, 0.0f);
    return boost;
  }
  if (car.nitro > 0.0f) {
    car.nitro -= 0.3f * tick;
    boost = k_NitroBoost;
    car.exhaustBoost = 3.0f;
    Raise(run.nitroFade, 0.02f * tick, 1.0f);
    if (!playing && g_SoundOn) {
      sounds.Play(SoundId::Nitro);
      playing = true;
    }
  }
  // Tested after the burn instead of in an else: 0.2 left minus 0.3 gives -0.1, so this tick still
  // gets the boost, while the tank returns to 0 and even a sound started just above is stopped.
  if (car.nitro <= 0.0f) {
    car.nitro = 0.0f;
    Lower(run.nitroFade, 0.02f * tick, 0.0f);
    if (playing && g_SoundOn) sounds.Stop(SoundId::Nitro);
  }
  return boost;
}

void Throttle(Car& car, PlayerRunState& run, float boost, float tick) {
  const int32_t oldGear = car.gear;
  const int32_t gear = ThrottleGear(oldGear, car.speed);
  if (gear != oldGear) ChangeGear(car, run, gear);
  // A gear change just above restarts the delay, so the new gear's force waits; until then
  // DrivePlayerCar coasts or brakes instead of coming here.
  if (run.shiftDelay <= 0.0f) car.driveForce = ThrottleForce(gear, g_StatAcceleration * 1.35f, boost);
  Raise(run.engineSoundFade, 0.02f * tick, 1.0f);
  car.brakeLamp = 0.0f;
  car.reverseLamp = 0.0f;
  car.brakeHeld = 0;
  car.reverseArmed = 0;
  if (gear == 1 && run.shiftDelay <= 0.0f) car.wheelspin += 0.025f * tick;
}

void Coast(Car& car, PlayerRunState& run, float tick) {
  // Reverse needs the brake to be let go: brakeHeld stays 1 after the release, so once the car
  // rolls below 1 this arms reverse for the next press. Throttle clears both flags.
  if (car.brakeHeld == 1 && car.speed < 1.0f) car.reverseArmed = 1;
  Lower(run.engineSoundFade, 0.01f * tick, k_EngineFadeLow);
  car.driveForce = 0.0f;
  car.brakeLamp = 0.0f;
}

void BrakeOrReverse(Car& car, PlayerRunState& run, float boost, float tick) {
  car.brakeHeld = 1;
  car.driveForce = ForceAgainstMotion(car.speed, MovingBackward(car), k_BrakeForce);
  if (car.reverseArmed && car.gear != k_ReverseGear) ChangeGear(car, run, k_ReverseGear);
  if (!car.reverseArmed || run.shiftDelay > 0.0f) {
    // Braking aims for a skid that grows with speed: 3.5 gives 0.5, 6 or more gives 1. With little
    // side slip UpdateSkids takes off 0.025 in the same tick, which leaves a net gain of 0.01 per
    // tick unit.
    float skid = std::clamp((car.speed - 1.0f) * 0.2f, 0.0f, 1.0f);
    if (car.slideSkid < skid) car.slideSkid += 0.035f * tick;
    Lower(run.engineSoundFade, 0.01f * tick, k_EngineFadeLow);
    car.brakeLamp = 1.0f;
    car.reverseLamp = 0.0f;
    return;
  }
  // Above 10 the braking force from the top of the method stands, so reverse stops pushing there.
  if (car.speed > 0.0f && car.speed <= k_ReverseTopSpeed) car.driveForce = -k_ReverseForce * boost;
  car.wheelspin += 0.025f * tick;
  Raise(run.engineSoundFade, 0.02f * tick, 1.0f);
  car.brakeLamp = 0.0f;
  car.reverseLamp = 1.0f;
}

void UpdateSkids(Car& car, const PlayerKeys& keys, const PlayerRunState& run, float tick) {
  const bool launching = car.speed < k_SpinningBelow && run.shiftDelay <= 0.0f &&
                         ((keys.accelerate && car.gear == 1) || (keys.brake && car.gear == k_ReverseGear));
  if (launching)
    car.spinSkid += (1.0f - 0.1f * car.speed) * tick * 0.06f;
  else
    car.spinSkid -= 0.0125f * tick;
  if (car.lateralSlip <= 0.035f || car.speed <= 7.0f)
    car.slideSkid -= 0.025f * tick;
  else
    car.slideSkid += 0.025f * tick;
  // The steps above have no limits of their own, and FeedCarParticles uses the skids directly as
  // emitter lives.
  car.spinSkid = std::clamp(car.spinSkid, 0.0f, 1.0f);
  car.slideSkid = std::clamp(car.slideSkid, 0.0f, 1.0f);
}

void UpdateRevs(Car& car, const PlayerKeys& keys, float tick) {
  car.rpm = EngineRevs(car.gear, car.speed, car.wheelspin);
  const int32_t gear = car.gear;
  if ((!keys.accelerate && gear == 1) || (!keys.brake && gear == k_ReverseGear) ||
      (gear != 1 && gear != k_ReverseGear))
    car.wheelspin -= 0.01f * tick;
  car.wheelspin = std::clamp(static_cast<float>(car.wheelspin), 0.0f, 1.0f);
  const float shown = car.rpmShown;
  // Closes 7.5 % of the gap per tick unit: 1000 shown against 5000 real becomes 1300.
  car.rpmShown = shown + (car.rpm - shown) * 0.075f * tick;
}

void DriveSounds(const Car& car, const PlayerRunState& run) {
  SoundApi& sounds = GameSounds();
  sounds.SetGain(SkidSound(car.slot), std::min(car.slideSkid + car.spinSkid, 1.0f));
  EngineMix mix = EngineLayerMix(car.rpmShown, car.speed, run.engineSoundFade);
  for (int layer = 0; layer < 3; ++layer) {
    sounds.SetGain(EngineSound(layer), mix.gain[layer]);
    sounds.SetPitch(EngineSound(layer), mix.pitch);
  }
  if (!g_SoundOn) return;
  // Wind is silent up to speed 10 and full from 30; the ambient loop fades the other way and is
  // gone just below 7.
  if (sounds.IsPlaying(SoundId::Wind)) sounds.SetGain(SoundId::Wind, std::clamp(0.05f * car.speed - 0.5f, 0.0f, 1.0f));
  if (sounds.IsPlaying(SoundId::Ambient))
    sounds.SetGain(SoundId::Ambient, std::clamp(1.0f - 0.15f * car.speed, 0.0f, 1.0f));
}

void SetEmitter(ParticleEmitter& emitter, float life, bool respawn) {
  emitter.initialLife = life;
  emitter.respawn = respawn ? 1u : 0u;
}

void SetColour(ParticleEmitter& emitter, float r, float g, float b) {
  emitter.colour[0] = r;
  emitter.colour[1] = g;
  emitter.colour[2] = b;
}

}  // namespace

void FeedCarParticles(const Car& car, float boost) {
  const int32_t slot = car.slot;
  if (slot < 0 || slot >= k_CarCount) return;
  SetEmitter(g_WheelDustEmitters[slot], car.slideSkid, car.slideSkid > 0.0f);
  const float skid = std::min(car.slideSkid + car.spinSkid, 1.0f);
  SetEmitter(g_WheelDustEmitters[slot + 4], skid, skid > 0.0f);
  if (boost > 1.0f) {
    SetColour(g_ExhaustFireEmitters[slot], 0.1f, 0.2f, 0.9f);
    SetEmitter(g_ExhaustFireEmitters[slot], 1.0f, true);
  } else {
    SetColour(g_ExhaustFireEmitters[slot], 1.0f, 0.25f, 0.0f);
    SetEmitter(g_ExhaustFireEmitters[slot], car.shiftJolt * 0.25f, true);
  }
  SetEmitter(g_ExhaustSmokeEmitters[slot], car.shiftJolt, true);
}

void DrivePlayerCar(Car& car, const PlayerKeys& keys, PlayerRunState& run, RaceFlags flags, float tick) {
  // The lamp still holds the previous tick's state here. The glow needs 125 tick units to build up
  // and twice that to fade.
  if (car.brakeLamp <= 0.0f || car.speed <= 3.0f)
    car.brakeGlow = std::max(car.brakeGlow - 0.004f * tick, 0.0f);
  else
    Raise(car.brakeGlow, 0.008f * tick, 1.0f);
  car.shiftJolt = std::max(car.shiftJolt - 0.025f * tick, 0.0f);

  const float boost = BurnNitro(car, keys.nitro, run, tick);
  run.shiftDelay -= 0.01f * tick;
  // Throttle wins when both pedals are held, except during a shift, when the brake applies.
  if (keys.accelerate && run.shiftDelay <= 0.0f)
    Throttle(car, run, boost, tick);
  else if (!keys.brake)
    Coast(car, run, tick);
  else
    BrakeOrReverse(car, run, boost, tick);

  car.steer = SteerAfterTick(car.steer, keys.steerLeft, keys.steerRight, tick);
  UpdateSkids(car, keys, run, tick);
  UpdateRevs(car, keys, tick);
  DriveSounds(car, run);
  FeedCarParticles(car, boost);

  // Comes after the pedals, so the keys still move revs and sounds on the grid while the body is
  // stopped anew every tick.
  if (flags.notStarted) {
    car.driveForce = 0.01f;
    car.steer = 0.0f;
    car.body->SetVelocity(neV3(0.0f, 0.0f, 0.0f));
    car.body->SetAngularMomentum(neV3(0.0f, 0.0f, 0.0f));
  }
  if (flags.finished) {
    car.driveForce = ForceAgainstMotion(car.speed, MovingBackward(car), k_FinishBrakeForce);
    car.steer = 0.0f;
  }
}
