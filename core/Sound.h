// One sound of the game: a sound-library source with its own buffer, filled
// from one PCM WAV file. Global instances need no construction.
//
// Threads: effects are loaded and released on the main thread at start-up and
// exit; the music is loaded and released on the worker while the main thread
// may play or pause it. The source name is the hand-over word: Load publishes
// a complete source with release order, Release withdraws it before deleting
// it, and every operation reads it with acquire order and does nothing while
// it is 0. A call that still holds the name of a source just deleted is
// refused by the sound library; since nothing but the music creates sources
// after start-up, a reused name can only be the music's new source.
// Callers test the sound and music settings before Play; Sound itself does not.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// Where a source sits: placed in the world by the race, or riding on the
// listener for sounds the game never places (menus, music, ambience), which
// keep their level wherever the race camera left the listener.
enum class SoundPlacement : uint8_t { World, Listener };

// The largest WAV file read (the longest music loop is about 8 MB).
inline constexpr size_t k_MaxWavFileBytes = size_t{64} << 20;

class Sound {
 public:
  // Reads the WAV file, makes a source and a buffer and uploads the samples;
  // pitch 1, gain 1, looping as asked, reference distance 12, rolloff 1, and
  // the source sends to the listener room. A file that cannot be read, or is
  // larger than k_MaxWavFileBytes, gives a silent source with an empty buffer. A source the sound already held is
  // replaced only once the new one is complete, so one source is left.
  void Load(const char* wavPath, bool loop, SoundPlacement placement = SoundPlacement::World);
  // Deletes the source and the buffer; the sound is silent until loaded again.
  void Release();

  void Play();  // a paused source resumes where it stopped, a playing one restarts
  void Stop();
  void Pause();
  void SetGain(float gain);
  void SetPitch(float pitch);
  void SetPositionVelocity(float px, float py, float pz, float vx, float vy, float vz);
  bool IsPlaying() const;

  // The source's name, 0 while none, for the rare direct sound-library call.
  uint32_t SourceId() const { return source_.load(std::memory_order_acquire); }

 private:
  std::atomic<uint32_t> source_{0};
  uint32_t buffer_ = 0;  // touched only by the thread that loads and releases
};
