// The interface textures, "base/textures/tex00.tga" to "tex60.tga" by index.
// Entries 0 to 8 are loaded by the renderer initialisation on the main
// thread, 9 to 60 by the worker's initial load; the main thread draws with
// them once that load has handed over.
#pragma once

#include <string>

#include "core/Texture.h"

inline constexpr int k_UiTextureCount = 61;
inline constexpr int k_FirstLateUiTexture = 9;

extern Texture g_UiTextures[k_UiTextureCount];

std::string UiTextureFile(int index);  // "base/textures/texNN.tga"
int UiTextureFilterMode(int index);
// The GL name of entry `index` to bind: 0 for an entry that holds no texture.
uint32_t UiTextureName(int index);    // Texture::LoadFromTga filter mode: 1 for 44 and 45, else 0

// Worker thread, initial load, loader context current; before LoadObjectModels.
void LoadUiTexturesLate();
// Main thread, while the render context is still current, once at shutdown;
// entries with no texture are passed over.
void DestroyUiTextures();
