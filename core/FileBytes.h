// Reading the game's files as raw little-endian bytes. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Reads at most `maxBytes` from the start of the file; a short file gives
// fewer bytes. False when the file cannot be opened.
bool ReadFileStart(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);

// Reads the whole file at path into out (raw bytes, no text translation), for
// the resource decoders. Fails for a null path, a file that cannot be opened
// or read, and a file larger than maxBytes, which is refused before anything
// is allocated.
bool ReadFileUpTo(const char* path, size_t maxBytes, std::vector<uint8_t>& out);

// Whether a name that one game file gives for another (a model's texture, a
// shader's include) stays inside the naming file's folder: not empty, no
// leading slash, no backslash and no ".." part.
bool IsNameInsideFolder(const std::string& name);

// The 4-byte value at `offset` (the machine is little-endian, as the files are).
inline int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}
inline float F32At(const std::vector<uint8_t>& bytes, size_t offset) {
  float value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}
