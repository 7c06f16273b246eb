#include "core/UserFiles.h"

#include <cstdio>

#include "core/SafeFileWrite.h"
#include "platform/Platform.h"

namespace {

bool ReadFilePrefix(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.resize(maxBytes);
  bytes.resize(std::fread(bytes.data(), 1, maxBytes, file));
  std::fclose(file);
  return true;
}

// Makes every missing folder along the path, outermost first.
void MakeFolderPath(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    PlatformMakeFolder(path.substr(0, slash));
  PlatformMakeFolder(path);
}

}  // namespace

std::string UserFolder() { return PlatformDocumentsFolder() + "/Velocade"; }

bool ReadUserFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes) {
  return ReadFilePrefix(UserFolder() + "/" + name, maxBytes, bytes) ||
         ReadFilePrefix("base/" + name, maxBytes, bytes);
}

bool WriteUserFile(const std::string& name, const void* data, size_t size) {
  const std::string folder = UserFolder();
  MakeFolderPath(folder);
  return SafeWriteFile(folder + "/" + name, data, size);
}
