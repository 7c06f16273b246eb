/*
 * Builds the whole bitmap in memory, headers first and then pixels, and hands the bytes to the
 * shared file writer.
 */
#include "tools/datawrite/BmpWriter.h"

#include "tools/datawrite/Bytes.h"

std::vector<uint8_t> EncodeBmp(int width, int height, const std::vector<uint8_t>& pixels) {
  // Rounds up to a multiple of four: a width of 5 needs 15 bytes and takes 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
  const uint32_t headerBytes = 14 + 40;
  ByteWriter out;
  out.Raw("BM", 2);
  out.U32(headerBytes + imageBytes);
  out.U32(0);  // reserved
  out.U32(headerBytes);
  out.U32(40);  // info header size
  out.I32(width);
  out.I32(height);  // positive: bottom row first
  out.U16(1);       // planes
  out.U16(24);
  out.U32(0);  // no compression
  out.U32(imageBytes);
  out.I32(2835);  // 72 dots per inch
  out.I32(2835);
  out.U32(0);  // no palette
  out.U32(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Input and file both start with the bottom row, so no flip is needed; pixels must hold
      // width x height x 3 bytes.
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
      // The file wants blue, green, red.
      out.U8(p[2]);
      out.U8(p[1]);
      out.U8(p[0]);
    }
    for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) out.U8(0);
  }
  return out.Take();
}

bool WriteBmp(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels) {
  return WriteFileBytes(path, EncodeBmp(width, height, pixels));
}
