/*
 * Writes a sibling ".tmp" file, then renames it over the target only if every step succeeded.
 */
#include "core/SafeFileWrite.h"

#include <cstdio>

#include <unistd.h>

bool SafeWriteFile(const std::string& path, const void* data, size_t size) {
  const std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(data, 1, size, file) == size;
  // The call stands left of && so that it runs even after an earlier failure; the file is thus
  // closed either way.
  written = std::fflush(file) == 0 && written;
  written = fsync(fileno(file)) == 0 && written;  // on the disk before the old file goes
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}
