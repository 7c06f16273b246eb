// The sound table behind the simulation's sound door.
#include "core/SoundApi.h"

#include <AL/al.h>

#include <atomic>

#include "core/SoundTable.h"

namespace {

// Keeps no state of its own: each call on a sound looks up its Sound by id and passes the call on,
// so a sound without a source ignores it.
class TableSounds final : public SoundApi {
 public:
  void Play(SoundId id) override { SoundOf(id).Play(); }
  void Stop(SoundId id) override { SoundOf(id).Stop(); }
  void Pause(SoundId id) override { SoundOf(id).Pause(); }
  void SetGain(SoundId id, float gain) override { SoundOf(id).SetGain(gain); }
  void SetPitch(SoundId id, float pitch) override { SoundOf(id).SetPitch(pitch); }
  void Place(SoundId id, SoundVector p, SoundVector v) override {
    SoundOf(id).SetPositionVelocity(p.x, p.y, p.z, v.x, v.y, v.z);
  }
  bool IsPlaying(SoundId id) override { return SoundOf(id).IsPlaying(); }
  void PlaceListener(SoundVector position, SoundVector velocity, SoundVector forward,
                     SoundVector up) override {
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, velocity.z);
    // The library takes both directions as one array of six floats, forward first and then up.
    const float orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
  }
};

TableSounds g_TableSounds;
// Null stands for the sound table, so the game needs no set-up call. Relaxed order is enough
// because the pointer is set before other threads use the sounds.
std::atomic<SoundApi*> g_GameSounds{nullptr};

}  // namespace

SoundApi& GameSounds() {
  SoundApi* sounds = g_GameSounds.load(std::memory_order_relaxed);
  return sounds ? *sounds : g_TableSounds;
}

void SetGameSounds(SoundApi* sounds) { g_GameSounds.store(sounds, std::memory_order_relaxed); }
