// Little-endian byte building and file writing shared by the format writers.
// Every writer here is a plain function of its arguments with no shared
// state, so any thread may call them (tests, the generator, the tools).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
  void U16(uint16_t v) { Raw(&v, 2); }
  void I32(int32_t v) { Raw(&v, 4); }
  void U32(uint32_t v) { Raw(&v, 4); }
  void F32(float v) { Raw(&v, 4); }
  // A fixed-size, zero-padded text field; text longer than the field is cut
  // so that the field always ends with a zero byte.
  void FixedString(const std::string& text, size_t size) {
    size_t n = text.size() < size ? text.size() : size - 1;
    Raw(text.data(), n);
    bytes_.insert(bytes_.end(), size - n, 0);
  }
  void Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;  // the build machine is little-endian, as the files are
};

// Writes the bytes to path, creating missing parent folders. False on failure.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
