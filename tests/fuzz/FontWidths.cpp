// Any bytes as a width file of either font: every one of the 256 widths comes
// out a number within 0 .. one cell's advance.
#include <string>

#include "render/Font.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const FontShape* shape : {&k_Font1Shape, &k_Font2Shape}) {
    const float most = MaxFontWidth(*shape);
    float widths[256];
    ParseFontWidths(text.c_str(), most, widths);
    for (float w : widths) Require(w >= 0.0f && w <= most);
  }
  return 0;
}
