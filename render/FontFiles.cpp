// The font width files.
#include "render/Font.h"
#include "render/TextFile.h"

void LoadFontWidths(const char* path, int32_t font) {
  float* widths = font == 1 ? g_Font1Widths : font == 2 ? g_Font2Widths : nullptr;
  if (!widths || !path) return;
  const std::unique_ptr<char[]> text = LoadTextFile(path);
  // The limit comes from the same font's shape: 17 / 15, about 1.13, for font 1 and 60 / 27, about
  // 2.22, for font 2.
  if (text) ParseFontWidths(text.get(), MaxFontWidth(font == 1 ? k_Font1Shape : k_Font2Shape), widths);
}
