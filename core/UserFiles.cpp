/*
 * Reads a player file from the user's folder, falling back to the copy in base, and writes to the
 * user's folder alone, so the defaults stay unchanged.
 */
#include "core/UserFiles.h"

#include "core/FileBytes.h"
#include "core/SafeFileWrite.h"
#include "platform/Platform.h"

namespace {

// Makes every missing folder along the path, outermost first.
void MakeFolderPath(const std::string& path) {
  // Starting at 1 skips a leading slash: "/a/b" makes "/a" here and "/a/b" after the loop.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    PlatformMakeFolder(path.substr(0, slash));
  PlatformMakeFolder(path);
}

}  // namespace

std::string UserFolder() { return PlatformDocumentsFolder() + "/Velocade"; }

bool ReadUserFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes) {
  return ReadFileStart(UserFolder() + "/" + name, maxBytes, bytes) ||
         ReadFileStart("base/" + name, maxBytes, bytes);
}

bool WriteUserFile(const std::string& name, const void* data, size_t size) {
  const std::string folder = UserFolder();
  MakeFolderPath(folder);
  return SafeWriteFile(folder + "/" + name, data, size);
}
