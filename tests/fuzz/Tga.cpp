// Any bytes through the TGA decoder: it must reject or decode, never touch
// memory outside the input or overflow.
#include <cstdlib>

#include "core/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedImage image;
  if (DecodeTga(data, size, image) &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.components)
    std::abort();
  return 0;
}
