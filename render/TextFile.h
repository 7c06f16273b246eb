// The whole-file text reader that serves the shader sources and the font
// width files. Every text the game reads is small, so a file above the cap
// is refused before anything is allocated: a damaged or swapped file cannot
// exhaust memory. Pure file reading; any thread.
#pragma once

#include <cstddef>
#include <memory>

inline constexpr size_t k_MaxTextFileBytes = size_t{1} << 20;

// The whole text of a file, zero-terminated, with the carriage return of each
// CR LF dropped; null when the file cannot be opened or read, or holds more
// than k_MaxTextFileBytes.
std::unique_ptr<char[]> LoadTextFile(const char* path);
