// The font width files and the whole-file text reader.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/FileBytes.h"
#include "render/Font.h"

namespace {

// Reads one line into line (at most 127 characters; the rest of a longer
// line is passed over) without its line feed and carriage returns. False at
// the end of the file, with line empty.
bool ReadLine(std::FILE* file, char (&line)[128]) {
  size_t length = 0;
  int c = std::fgetc(file);
  if (c == EOF) {
    line[0] = '\0';
    return false;
  }
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (c != '\r' && length < sizeof line - 1) line[length++] = static_cast<char>(c);
  }
  line[length] = '\0';
  return true;
}

}  // namespace

void LoadFontWidths(const char* path, int32_t font) {
  float* widths = font == 1 ? g_Font1Widths : font == 2 ? g_Font2Widths : nullptr;
  if (!widths || !path) return;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return;
  char line[128];
  for (int c = 0; c < 256; ++c) {
    ReadLine(file, line);
    widths[c] = ReadLine(file, line) ? std::strtof(line, nullptr) : 0.0f;
  }
  std::fclose(file);
}

std::unique_ptr<char[]> LoadTextFile(const char* path) {
  std::vector<uint8_t> text;
  if (!ReadFileUpTo(path, std::numeric_limits<size_t>::max(), text)) return nullptr;
  auto result = std::make_unique<char[]>(text.size() + 1);
  size_t length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result[length++] = static_cast<char>(text[i]);
  }
  result[length] = '\0';
  return result;
}
