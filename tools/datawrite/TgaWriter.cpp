#include "tools/datawrite/TgaWriter.h"

#include "tools/datawrite/Bytes.h"

std::vector<uint8_t> EncodeTga(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  ByteWriter out;
  out.U8(0);  // no ID field
  out.U8(0);  // no colour map
  out.U8(2);  // uncompressed true colour
  for (int i = 0; i < 5; ++i) out.U8(0);  // no colour map: its five fields stay zero
  out.U16(0);                             // x origin
  out.U16(0);                             // y origin
  out.U16(static_cast<uint16_t>(width));
  out.U16(static_cast<uint16_t>(height));
  out.U8(static_cast<uint8_t>(channels * 8));
  out.U8(channels == 4 ? 8 : 0);  // alpha bits, bottom-left origin
  const size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &pixels[i * channels];
    out.U8(p[2]);
    out.U8(p[1]);
    out.U8(p[0]);
    if (channels == 4) out.U8(p[3]);
  }
  return out.Take();
}

bool WriteTga(const std::string& path, int width, int height, int channels,
              const std::vector<uint8_t>& pixels) {
  return WriteFileBytes(path, EncodeTga(width, height, channels, pixels));
}
