/*
 * Builds a complete WAV image in memory, header first and samples after, and hands it to the file
 * writer in one piece.
 */
#include "tools/datawrite/WavWriter.h"

#include "tools/datawrite/Bytes.h"

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  ByteWriter out;
  out.Raw("RIFF", 4);
  // The RIFF size leaves out its own 8-byte chunk head: 44,100 data bytes give 44,136.
  out.U32(36 + dataBytes);
  out.Raw("WAVE", 4);
  out.Raw("fmt ", 4);
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(static_cast<uint16_t>(channels));
  out.U32(static_cast<uint32_t>(sampleRate));
  // Bytes per second: 44,100 Hz stereo gives 176,400.
  out.U32(static_cast<uint32_t>(sampleRate * channels * 2));
  out.U16(static_cast<uint16_t>(channels * 2));
  out.U16(16);
  out.Raw("data", 4);
  out.U32(dataBytes);
  out.Raw(samples.data(), dataBytes);
  return out.Take();
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate) {
  return WriteFileBytes(path, EncodeWav(samples, channels, sampleRate));
}
