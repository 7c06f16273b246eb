// Painted body, hood and kit textures for the preview, composed by the game's
// own paint compositor from the generated sources, so the preview shows the
// paint as the game makes it. The preview's one thread, with its GL context.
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

// Textures for the family's body, hood and kit under base/cars/, composed
// once per design and kept for the rest of the run; callable inside a shot,
// whose state it leaves as it was.
PreviewPaintTextures BakePreviewPaint(const std::string& base, int family, int hood, int kit,
                                      const PreviewPaint& paint);
