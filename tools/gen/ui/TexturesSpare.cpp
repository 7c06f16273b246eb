// Entries 2, 3, 11, 15, 28, 31, 33, 37, 47, 48, 50 and 57 are loaded but never
// drawn: each gets a small neutral stand-in so every file the loader asks for exists.
#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

bool MakeSpareTextures(const std::string& base) {
  for (int n : {2, 3, 11, 15, 28, 31, 33, 37, 47, 48, 50, 57}) {
    Image image(16, 16);
    PaintShape(image, WholeFrame(image, 0, 0, 1, 1), [](Vec2 p) { return SdBox(p, {0.5f, 0.5f}, {0.5f, 0.5f}); },
               palette::k_Steel);
    if (!SaveTga(image, UiTexturePath(base, n))) return false;
  }
  return true;
}
