// Replacing a file without ever leaving it half written.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a temporary file in the same folder, flushes it to the
// disk and renames it over `path`. True when the new contents are in place;
// on any failure the temporary file is removed and `path` stays exactly as it
// was. Any thread, but never two calls on one path at once.
bool SafeWriteFile(const std::string& path, const void* data, size_t size);
