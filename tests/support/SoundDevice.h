// A sound device and context for tests that make sources: OpenAL Soft's
// default device, which headless runs (ALSOFT_DRIVERS=null) make silent.
#pragma once

#include <gtest/gtest.h>

#include "core/SoundApi.h"

#include <string>
#include <vector>

// Opens the device and makes a context current for each test; tears both
// down afterwards (the test releases its own sounds first).
class SoundDeviceTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Writes a mono 16-bit WAV of the given length (a quiet tone) and returns its path.
std::string WriteTestWav(const std::string& path, float seconds);

// Records every call the simulation makes on its sounds, in order.
class RecordingSounds final : public SoundApi {
 public:
  struct Call {
    std::string op;  // "play", "stop", "pause", "gain", "pitch", "place", "playing", "listener"
    SoundId id;
    float value;     // gain or pitch
    SoundVector position, velocity;
    SoundVector forward, up;  // the listener's
  };
  std::vector<Call> calls;
  bool playing[k_SoundIdCount] = {};  // what IsPlaying answers

  void Play(SoundId id) override { calls.push_back({"play", id, 0, {}, {}, {}, {}}); }
  void Stop(SoundId id) override { calls.push_back({"stop", id, 0, {}, {}, {}, {}}); }
  void Pause(SoundId id) override { calls.push_back({"pause", id, 0, {}, {}, {}, {}}); }
  void SetGain(SoundId id, float gain) override { calls.push_back({"gain", id, gain, {}, {}, {}, {}}); }
  void SetPitch(SoundId id, float pitch) override { calls.push_back({"pitch", id, pitch, {}, {}, {}, {}}); }
  void Place(SoundId id, SoundVector p, SoundVector v) override {
    calls.push_back({"place", id, 0, p, v, {}, {}});
  }
  bool IsPlaying(SoundId id) override {
    calls.push_back({"playing", id, 0, {}, {}, {}, {}});
    return playing[static_cast<int>(id)];
  }
  void PlaceListener(SoundVector position, SoundVector velocity, SoundVector forward, SoundVector up) override {
    calls.push_back({"listener", SoundId::Music, 0, position, velocity, forward, up});
  }
};
