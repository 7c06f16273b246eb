// Stand-ins for pieces whose owners have not landed yet. Each goes when its
// real header arrives; nothing here is meant to stay.
#pragma once

#include <cstdint>

// Interface textures (owned by core/Texture.h and core/UiTextures.h).
struct Texture {
  uint32_t id = 0xFFFFFFFF;
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;
};
extern Texture g_UiTextures[61];
