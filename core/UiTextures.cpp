#include "core/UiTextures.h"

#include <cstdio>

Texture g_UiTextures[k_UiTextureCount];

std::string UiTextureFile(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "base/textures/tex%02d.tga", index);
  return name;
}

int UiTextureFilterMode(int index) { return index == 44 || index == 45 ? 1 : 0; }

void LoadUiTexturesLate() {
  for (int n = k_FirstLateUiTexture; n < k_UiTextureCount; ++n)
    g_UiTextures[n].LoadFromTga(UiTextureFile(n).c_str(), UiTextureFilterMode(n));
}

void DestroyUiTextures() {
  for (Texture& texture : g_UiTextures) texture.Release();
}
