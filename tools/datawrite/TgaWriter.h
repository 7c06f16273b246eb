// Uncompressed true-colour TGA files as the game reads them: type 2, no ID
// field, origin 0, rows bottom first, pixels stored B, G, R(, A). Plain
// functions without shared state: any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height x channels bytes in R, G, B(, A) order, bottom row
// first. channels is 3 or 4.
std::vector<uint8_t> EncodeTga(int width, int height, int channels, const std::vector<uint8_t>& pixels);
bool WriteTga(const std::string& path, int width, int height, int channels,
              const std::vector<uint8_t>& pixels);
