/*
 * Gives each test its own OpenAL device and current context, and writes short sine files for it to
 * load.
 */
#include "tests/support/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "platform/AudioReverb.h"
#include "tools/datawrite/WavWriter.h"

void SoundDeviceTest::SetUp() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ASSERT_NE(device, nullptr) << "no sound device (headless runs set ALSOFT_DRIVERS=null)";
  ALCcontext* context = alcCreateContext(device, nullptr);
  ASSERT_NE(context, nullptr);
  alcMakeContextCurrent(context);
  // Reading the error clears it, so a test's first check starts fresh.
  alGetError();
}

void SoundDeviceTest::TearDown() {
  AudioReverbRelease();
  ALCcontext* context = alcGetCurrentContext();
  // TearDown runs even when SetUp failed before a context was current.
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

std::string WriteTestWav(const std::string& path, float seconds) {
  const int rate = 22050;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(1000.0 * std::sin(i * 0.05));
  WriteWav(path, samples, 1, rate);
  return path;
}
