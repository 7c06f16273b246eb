// The narrow door through which the race simulation drives its sounds, so the
// sound rules of the cars, the collisions and the camera can be checked with a
// recording stand-in instead of the sound device.
//
// Threads: the real sounds may be driven from the main thread and the worker
// (each thread its own sounds, the music as Sound says). SetGameSounds belongs
// to tests, before any thread uses the sounds.
#pragma once

#include <cstdint>

// Every sound of the game, in the order of the sound table; groups name their
// first member and are reached through the helpers below.
enum class SoundId : uint8_t {
  Engine = 0,           // the player's engine, three layers
  OpponentEngine = 3,   // engines of cars 1, 2 and 3
  CityEngine = 6,
  CrashLight = 7,
  CrashHeavy = 8,
  Impact = 9,           // 4 x 4, row by row
  Skid = 25,            // one per car slot
  Checkpoint = 29,
  Gear = 30,
  Nitro = 31,
  Wind = 32,
  Signal = 33,          // three, never played
  Ambient = 36,
  Menu1 = 37,
  Menu2,
  Menu3,
  Menu4,
  Menu5,
  Menu6,
  Menu7,
  Menu8,
  Menu9,
  Menu10,
  Music,
};
inline constexpr int k_SoundIdCount = static_cast<int>(SoundId::Music) + 1;

constexpr SoundId EngineSound(int layer) { return SoundId(int(SoundId::Engine) + layer); }
constexpr SoundId OpponentEngineSound(int opponent) {  // opponent 0..2 is car slot 1..3
  return SoundId(int(SoundId::OpponentEngine) + opponent);
}
constexpr SoundId ImpactSound(int row, int column) {
  return SoundId(int(SoundId::Impact) + row * 4 + column);
}
constexpr SoundId SkidSound(int slot) { return SoundId(int(SoundId::Skid) + slot); }

struct SoundVector {
  float x, y, z;
};

class SoundApi {
 public:
  virtual ~SoundApi() = default;
  virtual void Play(SoundId id) = 0;
  virtual void Stop(SoundId id) = 0;
  virtual void Pause(SoundId id) = 0;
  virtual void SetGain(SoundId id, float gain) = 0;
  virtual void SetPitch(SoundId id, float pitch) = 0;
  virtual void Place(SoundId id, SoundVector position, SoundVector velocity) = 0;
  virtual bool IsPlaying(SoundId id) = 0;
  // The listener: where it is, how it moves, where it looks and which way is up.
  virtual void PlaceListener(SoundVector position, SoundVector velocity, SoundVector forward,
                             SoundVector up) = 0;
};

// The sounds the game drives: the sound table unless a test has put its own.
SoundApi& GameSounds();
// Puts a test's sounds in place; null puts the sound table back.
void SetGameSounds(SoundApi* sounds);
