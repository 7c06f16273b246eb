// Sound sources filled from WAV files through freealut.
#include "core/Sound.h"

#include <AL/al.h>
#include <AL/alut.h>

#include <cstdlib>
#include <vector>

#include "core/FileBytes.h"
#include "platform/AudioReverb.h"

namespace {

// The samples of one WAV file; pcm is null when the file could not be read,
// and then the other fields are 0 too, never left over from an earlier file.
struct WavSamples {
  void* pcm = nullptr;
  ALenum format = 0;
  ALsizei size = 0;
  ALfloat frequency = 0.0f;
};

// freealut's loaders need the library initialised; without a context of its
// own, so the game's device and context stay the game's.
bool AlutReady() {
  static const bool ready = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE;
  return ready;
}

// The file is read here, within the cap, and freealut only decodes the bytes.
WavSamples ReadWav(const char* path) {
  WavSamples wav;
  std::vector<uint8_t> file;
  if (!AlutReady() || !ReadFileUpTo(path, k_MaxWavFileBytes, file) || file.empty()) return wav;
  wav.pcm = alutLoadMemoryFromFileImage(file.data(), static_cast<ALsizei>(file.size()), &wav.format, &wav.size,
                                        &wav.frequency);
  if (!wav.pcm || wav.size <= 0 || wav.frequency <= 0.0f) {
    std::free(wav.pcm);
    wav = WavSamples{};
  }
  return wav;
}

void DeleteNames(ALuint source, ALuint buffer) {
  if (source) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  if (buffer) alDeleteBuffers(1, &buffer);
}

}  // namespace

void Sound::Load(const char* wavPath, bool loop, SoundPlacement placement) {
  WavSamples wav = ReadWav(wavPath);
  ALuint source = 0;
  ALuint buffer = 0;
  alGenSources(1, &source);
  alGenBuffers(1, &buffer);
  if (wav.pcm && source && buffer) {
    alBufferData(buffer, wav.format, wav.pcm, wav.size, static_cast<ALsizei>(wav.frequency));
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  }
  std::free(wav.pcm);
  if (source) {
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_REFERENCE_DISTANCE, 12.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcei(source, AL_SOURCE_RELATIVE, placement == SoundPlacement::Listener ? AL_TRUE : AL_FALSE);
    AudioReverbConnectSource(source);
  }
  ALuint oldBuffer = buffer_;
  buffer_ = buffer;
  DeleteNames(source_.exchange(source, std::memory_order_acq_rel), oldBuffer);
}

void Sound::Release() {
  ALuint buffer = buffer_;
  buffer_ = 0;
  DeleteNames(source_.exchange(0, std::memory_order_acq_rel), buffer);
}

void Sound::Play() {
  if (ALuint source = SourceId()) alSourcePlay(source);
}

void Sound::Stop() {
  if (ALuint source = SourceId()) alSourceStop(source);
}

void Sound::Pause() {
  if (ALuint source = SourceId()) alSourcePause(source);
}

void Sound::SetGain(float gain) {
  if (ALuint source = SourceId()) alSourcef(source, AL_GAIN, gain);
}

void Sound::SetPitch(float pitch) {
  if (ALuint source = SourceId()) alSourcef(source, AL_PITCH, pitch);
}

void Sound::SetPositionVelocity(float px, float py, float pz, float vx, float vy, float vz) {
  if (ALuint source = SourceId()) {
    alSource3f(source, AL_POSITION, px, py, pz);
    alSource3f(source, AL_VELOCITY, vx, vy, vz);
  }
}

bool Sound::IsPlaying() const {
  ALuint source = SourceId();
  if (!source) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}
