// Any bytes through the BMP decoder.
#include <cstdlib>

#include "core/ImageDecode.h"

// An accepted image has three components and width * height * 3 values, 18 for 3 by 2.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedImage image;
  if (DecodeBmp(data, size, image) &&
      (image.components != 3 || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 3))
    std::abort();
  return 0;
}
