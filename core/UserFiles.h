// Where the player's settings and career files live: the folder "Velocade" in
// the user's documents folder, with the copies in "base" of the working
// directory as the defaults for a first start. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

std::string UserFolder();

// Reads at most `maxBytes` of the per-user file `name`, else of its default
// copy "base/name". False when neither opens; a short file gives fewer bytes.
bool ReadUserFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes);

// Creates the per-user folder with any missing parents and replaces the file
// safely. False when nothing was written; the old file then stays as it was.
bool WriteUserFile(const std::string& name, const void* data, size_t size);
