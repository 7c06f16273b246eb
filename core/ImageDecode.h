// Image file decoding, bytes to pixels, apart from any GL upload so the
// readers are tested and fuzzed without a window. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels as GL takes them: R, G, B(, A) bytes, rows tightly packed, the first
// row the bottom of the image.
struct DecodedImage {
  int width = 0;
  int height = 0;
  int components = 0;  // 3 or 4
  std::vector<uint8_t> pixels;
};

// Uncompressed true-colour TGA: the fixed 12 bytes 00 00 02 00 .. 00 (no ID
// field, no colour map, origin 0), a non-zero width and height, 24 or 32 bits
// per pixel and every pixel present. The descriptor byte is ignored; rows stay
// in file order. False leaves out untouched.
bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out);

// Windows bitmap, any layout the decoder understands, always turned into
// three components. Larger than k_MaxBmpPixels, or announcing more pixels
// than eight per file byte (a one-bit pixel still takes room), it is refused
// before anything is decoded. False leaves out untouched.
bool DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out);

// The largest image file read into memory; anything bigger is refused unread.
inline constexpr size_t k_MaxImageFileBytes = 64u << 20;
// The most pixels a BMP may decode to (4096 x 4096, 48 MB of pixels): a small
// compressed file must not make the decoder claim gigabytes.
inline constexpr uint64_t k_MaxBmpPixels = uint64_t{4096} * 4096;
