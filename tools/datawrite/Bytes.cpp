/*
 * Writes a byte buffer to a file, replacing old contents.
 */
#include "tools/datawrite/Bytes.h"

#include <filesystem>
#include <fstream>

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // The error code is not checked here: if the folder is still missing, opening the file fails and
  // returns false.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}
