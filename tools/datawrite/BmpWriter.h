// Uncompressed 24-bit Windows bitmaps: BITMAPFILEHEADER, BITMAPINFOHEADER,
// rows bottom first, each padded to a multiple of four bytes. Plain functions
// without shared state: any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height x 3 bytes in R, G, B order, bottom row first.
std::vector<uint8_t> EncodeBmp(int width, int height, const std::vector<uint8_t>& pixels);
bool WriteBmp(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels);
