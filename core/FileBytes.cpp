/*
 * Loads file bytes into vectors and checks names for parts that would climb out of a folder.
 */
#include "core/FileBytes.h"

#include <cstdio>

bool ReadFileStart(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.resize(maxBytes);
  // Shrinks the vector to what was actually read, so its size tells the caller how much arrived.
  bytes.resize(std::fread(bytes.data(), 1, maxBytes, file));
  std::fclose(file);
  return true;
}

bool ReadFileUpTo(const char* path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  if (!path) return false;
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  bool ok = false;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    // The negative test catches a failed ftell before the cast could turn it into a huge size.
    if (size >= 0 && static_cast<unsigned long>(size) <= maxBytes && std::fseek(file, 0, SEEK_SET) == 0) {
      out.resize(static_cast<size_t>(size));
      ok = std::fread(out.data(), 1, out.size(), file) == out.size();
    }
  }
  std::fclose(file);
  if (!ok) out.clear();
  return ok;
}

bool IsNameInsideFolder(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  // Walks the parts between slashes: "a/../b" fails at its second part, while "a..b" is one part
  // and passes.
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}
