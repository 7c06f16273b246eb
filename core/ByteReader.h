// Reading little-endian values from a byte range held in memory, for the
// decoders of outside files: every read checks what is left and fails
// instead of reading past the end. Plain value; any thread.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : at_(data), left_(size) {}

  size_t Left() const { return left_; }
  bool Has(uint64_t bytes) const { return bytes <= left_; }
  bool Skip(size_t bytes) {
    if (!Has(bytes)) return false;
    at_ += bytes;
    left_ -= bytes;
    return true;
  }
  bool Raw(void* to, size_t bytes) {
    if (!Has(bytes)) return false;
    std::memcpy(to, at_, bytes);
    return Skip(bytes);
  }
  bool I8(int8_t& v) { return Raw(&v, 1); }
  bool U16(uint16_t& v) { return Raw(&v, 2); }
  bool I32(int32_t& v) { return Raw(&v, 4); }
  bool Floats(float* to, size_t count) { return Raw(to, count * sizeof(float)); }
  // Floats that must all be finite: a NaN position or normal is refused here
  // rather than becoming a bad index in code that reads the mesh.
  bool FiniteFloats(float* to, size_t count) {
    if (!Floats(to, count)) return false;
    for (size_t i = 0; i < count; ++i)
      if (!std::isfinite(to[i])) return false;
    return true;
  }
  // A zero-terminated text in a fixed field; false when the field has no terminator.
  bool FixedText(std::string& to, size_t fieldBytes) {
    if (!Has(fieldBytes)) return false;
    const void* end = std::memchr(at_, 0, fieldBytes);
    if (!end) return false;
    to.assign(reinterpret_cast<const char*>(at_), static_cast<const uint8_t*>(end) - at_);
    return Skip(fieldBytes);
  }

 private:
  const uint8_t* at_;
  size_t left_;
};
