/*
 * Keeps the interface textures in one global array and derives file name, filter mode and GL name
 * from the index.
 */
#include "core/UiTextures.h"

#include <cstdio>

Texture g_UiTextures[k_UiTextureCount];

std::string UiTextureFile(int index) {
  char name[32];
  // Two digits with a leading zero: index 7 gives tex07.tga.
  std::snprintf(name, sizeof name, "base/textures/tex%02d.tga", index);
  return name;
}

int UiTextureFilterMode(int index) { return index == 44 || index == 45 ? 1 : 0; }

uint32_t UiTextureName(int index) {
  const uint32_t id = g_UiTextures[index].id;
  return id == Texture::k_NoTexture ? 0 : id;
}

void LoadUiTexturesLate() {
  // A failed load leaves its entry empty and the loop goes on.
  for (int n = k_FirstLateUiTexture; n < k_UiTextureCount; ++n)
    g_UiTextures[n].LoadFromTga(UiTextureFile(n).c_str(), UiTextureFilterMode(n));
}

void DestroyUiTextures() {
  for (Texture& texture : g_UiTextures) texture.Release();
}
