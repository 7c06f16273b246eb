/*
 * Reads a file's bytes, then copies them into a zero-terminated buffer, dropping carriage returns
 * on the way.
 */
#include "render/TextFile.h"

#include <cstdint>
#include <vector>

#include "core/FileBytes.h"

std::unique_ptr<char[]> LoadTextFile(const char* path) {
  std::vector<uint8_t> text;
  if (!ReadFileUpTo(path, k_MaxTextFileBytes, text)) return nullptr;
  auto result = std::make_unique<char[]>(text.size() + 1);
  size_t length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A carriage return standing alone or ending the file is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result[length++] = static_cast<char>(text[i]);
  }
  result[length] = '\0';
  return result;
}
