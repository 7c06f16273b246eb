// Painted body, hood and kit textures for the preview, composed on the CPU the
// way the game's paint compositor composes them: seven zone colours through
// their masks, the vinyls, then the model's own texture on top. The preview's
// one thread, with its GL context.
#pragma once

#include <string>

#include "tools/preview/Preview.h"

struct PreviewPaint {
  float colour[7][3];
  int topVinyl = 0, sideVinyl = 0;
};

struct PreviewPaintTextures {
  GLuint body = 0, hood = 0, kit = 0;
};

// Textures for the family's body, hood and kit under base/cars/.
PreviewPaintTextures BakePreviewPaint(const std::string& base, int family, int hood, int kit,
                                      const PreviewPaint& paint);
