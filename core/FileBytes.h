// Whole-file reads for the resource decoders. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the file at path into out (raw bytes, no text translation). Fails for
// a null path, a file that cannot be opened or read, and a file larger than
// maxBytes, which is refused before anything is allocated.
bool ReadFileUpTo(const char* path, size_t maxBytes, std::vector<uint8_t>& out);
