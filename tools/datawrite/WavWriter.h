// 16-bit PCM RIFF WAV files with the canonical 44-byte header. Plain
// functions without shared state: any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// samples: interleaved frames of `channels` values (1 mono, 2 stereo).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int sampleRate);
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate);
