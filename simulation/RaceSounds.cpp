/*
 * Places the listener and the race's sounds in the world, and stops, pauses or resumes the looped
 * ones as a group. Positions and velocities are read from the rigid bodies at the moment of the
 * call, so a sound sits where the last physics step left its body. The impact slots are the shared
 * state: a filled slot is followed here until its sound ends or it has no body, then emptied for
 * the next hit.
 */
#include "simulation/RaceSounds.h"

#include <algorithm>
#include <iterator>

#include "core/SoundApi.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"

ImpactSoundSlot g_ImpactSoundSlots[4][4];

namespace {

// The race's looped sounds; the pause keeps the nitro sound, which it never
// resumes, so it is the last entry.
constexpr SoundId k_RaceLoops[] = {
    SkidSound(0),          SkidSound(1),          SkidSound(2),          SkidSound(3),
    EngineSound(0),        EngineSound(1),        EngineSound(2),        OpponentEngineSound(0),
    OpponentEngineSound(1), OpponentEngineSound(2), SoundId::CityEngine, SoundId::Wind,
    SoundId::Ambient,      SoundId::Nitro};
static_assert(std::size(k_RaceLoops) == 14);
// The pause count is the table's size less one, so another sound in last place would be left
// running instead of the nitro.
static_assert(k_RaceLoops[std::size(k_RaceLoops) - 1] == SoundId::Nitro);
constexpr size_t k_PausedLoopCount = std::size(k_RaceLoops) - 1;

// The player's sounds that ride on its car.
constexpr SoundId k_PlayerCarSounds[] = {EngineSound(0), EngineSound(1), EngineSound(2),
                                         SoundId::Gear,  SoundId::Nitro, SoundId::Wind};

constexpr float k_ImpactGainPerSpeed = 0.075f;
constexpr float k_ImpactGainBase = 0.15f;
// The floor is the gain at speed 1: 0.075 x 1 + 0.15 = 0.225.
constexpr float k_ImpactGainFloor = 0.225f;

SoundVector ToSound(const neV3& v) { return {v.x, v.y, v.z}; }

}  // namespace

void ClearImpactSounds() {
  for (auto& row : g_ImpactSoundSlots)
    for (ImpactSoundSlot& slot : row) slot = ImpactSoundSlot{};
}

float ImpactGain(float speed) {
  const float gain = k_ImpactGainPerSpeed * speed + k_ImpactGainBase;
  // Speed 0.5 gives 0.1875, under the floor, so 0; speed 5 gives 0.525; speed 20 gives 1.65, held
  // to 1.
  return gain < k_ImpactGainFloor ? 0.0f : std::min(gain, 1.0f);
}

void PlaceListener(const neV3& eye, const neV3& velocity, const neV3& forward) {
  neV3 facing = forward;
  facing.Normalize();
  // Written as a negated test so that a NaN length, which fails every comparison, also takes the
  // +x fallback.
  if (!(facing.Length() > 0.5f)) facing.Set(1.0f, 0.0f, 0.0f);
  GameSounds().PlaceListener(ToSound(eye), ToSound(velocity), ToSound(facing), {0.0f, 1.0f, 0.0f});
}

void PlaceRaceSounds() {
  SoundApi& sounds = GameSounds();
  for (int slot = 0; slot < k_CarCount; ++slot) {
    const neRigidBody* body = g_Cars[slot].body;
    if (!body) continue;
    const SoundVector position = ToSound(body->GetPos()), velocity = ToSound(body->GetVelocity());
    // Slot 0 is the player; opponents in slots 1 to 3 use engine sounds 0 to 2.
    if (slot == 0)
      for (SoundId id : k_PlayerCarSounds) sounds.Place(id, position, velocity);
    else
      sounds.Place(OpponentEngineSound(slot - 1), position, velocity);
    sounds.Place(SkidSound(slot), position, velocity);
  }
}

void FollowImpactSounds() {
  SoundApi& sounds = GameSounds();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      ImpactSoundSlot& slot = g_ImpactSoundSlots[row][column];
      if (!slot.active) continue;
      const SoundId id = ImpactSound(row, column);
      // The sound must already be playing when its slot is first seen here, or the slot is freed
      // at once. Emptying it also drops the body pointer.
      if (!slot.body || !sounds.IsPlaying(id)) {
        slot = ImpactSoundSlot{};
        continue;
      }
      const neV3 velocity = slot.body->GetVelocity();
      sounds.Place(id, ToSound(slot.body->GetPos()), ToSound(velocity));
      sounds.SetGain(id, ImpactGain(velocity.Length()));
    }
  }
}

void StopRaceSounds() {
  for (SoundId id : k_RaceLoops) GameSounds().Stop(id);
}

void PauseRaceSounds() {
  for (size_t i = 0; i < k_PausedLoopCount; ++i) GameSounds().Pause(k_RaceLoops[i]);
}

void ResumeRaceSounds() {
  // Play goes to each of the 13, whether or not it was sounding before the pause.
  for (size_t i = 0; i < k_PausedLoopCount; ++i) GameSounds().Play(k_RaceLoops[i]);
}
