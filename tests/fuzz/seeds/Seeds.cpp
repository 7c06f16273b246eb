// Writes a few valid files of each decoded format as the fuzzers' starting
// corpus: fuzz_seeds FOLDER makes FOLDER/tga, FOLDER/bmp and FOLDER/ms3d.
#include <cstdio>
#include <string>

#include "tests/support/ModelFixtures.h"
#include "tools/datawrite/BmpWriter.h"
#include "tools/datawrite/Ms3dWriter.h"
#include "tools/datawrite/TgaWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::string top = argv[1];
  bool ok = true;
  for (int channels : {3, 4}) {
    std::vector<uint8_t> pixels(3 * 2 * channels, 77);
    ok &= WriteTga(top + "/tga/" + std::to_string(channels) + ".tga", 3, 2, channels, pixels);
  }
  for (int width : {1, 3, 4}) ok &= WriteBmp(top + "/bmp/" + std::to_string(width) + ".bmp", width, 2,
                                              std::vector<uint8_t>(width * 2 * 3, 99));
  ok &= WriteMs3d(top + "/ms3d/empty.sbm", Ms3dModelOut{});
  for (int version : {3, 4}) {
    Ms3dModelOut quad = TexturedQuadModel();
    quad.version = version;
    ok &= WriteMs3d(top + "/ms3d/quad" + std::to_string(version) + ".sbm", quad);
  }
  return ok ? 0 : 1;
}
