#include "core/FileBytes.h"

#include <cstdio>

bool ReadFileStart(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.resize(maxBytes);
  bytes.resize(std::fread(bytes.data(), 1, maxBytes, file));
  std::fclose(file);
  return true;
}
