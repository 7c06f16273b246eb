/*
 * Turns TGA and BMP file bytes into tightly packed pixels for GL. Both decoders check the
 * announced dimensions against the bytes supplied before they allocate pixels, and fill the
 * caller's image only once nothing can be refused any more. TGA is unpacked here by hand, while
 * BMP goes through stb_image and is then flipped.
 */
#include "core/ImageDecode.h"

#include <algorithm>
#include <cstring>

// The BMP reader alone, compiled into this file with internal linkage so it
// neither clashes with the copy in the system's stb library nor brings the
// other formats' readers into the game.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
// A limit per side, on top of the pixel count: 16384 x 1024 is exactly k_MaxBmpPixels and passes
// both.
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

constexpr uint8_t k_TgaFixedHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr size_t k_TgaHeaderBytes = 18;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out) {
  if (!data || size < k_TgaHeaderBytes) return false;
  if (std::memcmp(data, k_TgaFixedHeader, sizeof k_TgaFixedHeader) != 0) return false;
  const int width = ReadU16(data + 12);
  const int height = ReadU16(data + 14);
  const int depth = data[16];
  if (width == 0 || height == 0 || (depth != 24 && depth != 32)) return false;
  const int bytesPerPixel = depth / 8;
  // Computed in 64 bits, since 65535 x 65535 x 4 would overflow 32.
  const uint64_t pixelBytes = uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) * bytesPerPixel;
  // The subtraction cannot wrap, because size was checked against the header above. Bytes after
  // the pixels are ignored.
  if (pixelBytes > size - k_TgaHeaderBytes) return false;

  std::vector<uint8_t> pixels(data + k_TgaHeaderBytes, data + k_TgaHeaderBytes + pixelBytes);
  // The file stores blue first, so red and blue trade places; green and any alpha stay put.
  for (size_t i = 0; i < pixels.size(); i += bytesPerPixel) std::swap(pixels[i], pixels[i + 2]);
  out.width = width;
  out.height = height;
  out.components = bytesPerPixel;
  out.pixels = std::move(pixels);
  return true;
}

bool DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out) {
  // The size limit also makes the cast to int below lossless.
  if (!data || size == 0 || size > k_MaxImageFileBytes) return false;
  const int length = static_cast<int>(size);
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels) || width <= 0 || height <= 0) return false;
  const uint64_t pixelCount = uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height);
  // A 100-byte file may announce at most 800 pixels.
  if (pixelCount > uint64_t{size} * 8 || pixelCount > k_MaxBmpPixels) return false;
  // The last argument forces three components; channels receives the file's own count and is not
  // used for the layout.
  stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 3);
  if (!decoded) return false;

  // The reader hands rows top first; GL wants the bottom row first.
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> pixels(rowBytes * height);
  // With a height of 3, row 0 takes decoded row 2, row 1 stays in the middle and row 2 takes row
  // 0.
  for (int row = 0; row < height; ++row)
    std::memcpy(&pixels[rowBytes * row], decoded + rowBytes * (height - 1 - row), rowBytes);
  stbi_image_free(decoded);
  out.width = width;
  out.height = height;
  out.components = 3;
  out.pixels = std::move(pixels);
  return true;
}
