// Writes the fuzzers' starting corpus: fuzz_seeds FOLDER BASE makes one
// folder per target under FOLDER. The image and model seeds are small files
// from the shared format writers; the data files are the generated ones from
// BASE (the build's base folder), except the quadtree, whose generated file
// is far too large to mutate: a small world from the shared writer stands in.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/ModelFixtures.h"
#include "tools/datawrite/BmpWriter.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/Ms3dWriter.h"
#include "tools/datawrite/QuadtreeWriter.h"
#include "tools/datawrite/TgaWriter.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::vector<uint8_t> bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
  }
  return bytes;
}

// Copies base/NAME into FOLDER/target/; false when the file is missing or empty.
bool CopyGenerated(const fs::path& base, const std::string& name, const fs::path& top, const char* target) {
  const std::vector<uint8_t> bytes = FileBytes(base / name);
  return !bytes.empty() && WriteFileBytes((top / target / fs::path(name).filename()).string(), bytes);
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t at) {
  int32_t value = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// The quadtree target reads one group count per world model from its first
// bytes, then the file, whose cells 0 .. lastCell are kept: a few cells
// mutate far faster than the whole tree.
bool WriteQuadtreeSeed(const fs::path& path, const WorldMeshes& world, int32_t lastCell) {
  std::vector<uint8_t> bytes;
  for (const Ms3dModelOut* model : world) bytes.push_back(static_cast<uint8_t>(model ? model->groups.size() : 0));
  std::vector<uint8_t> file = EncodeQuadtree(world);
  size_t end = 4;
  for (int32_t cell = 0; cell <= lastCell; ++cell) {
    end += 16;  // centre and half-size
    for (int m = 0; m < 5; ++m) {
      const int32_t lists = I32At(file, end);
      end += 4;
      for (int32_t j = 0; j < lists; ++j) end += 4 + size_t(I32At(file, end)) * 168;
    }
  }
  if (end > file.size()) return false;
  file.resize(end);
  std::memcpy(file.data(), &lastCell, 4);
  bytes.insert(bytes.end(), file.begin(), file.end());
  return WriteFileBytes(path.string(), bytes);
}

// The textured quad moved into the corner cells 0 and 1 of the tree.
Ms3dModelOut CornerQuad() {
  Ms3dModelOut quad = TexturedQuadModel();
  for (Ms3dVertexOut& v : quad.vertices) {
    v.position[0] = -1490.0f + 70.0f * v.position[0];
    v.position[2] = -1490.0f + 120.0f * v.position[2];
  }
  return quad;
}

// The shader target takes the text before its first zero byte as the shader
// and the rest as what every include gives.
bool WriteShaderSeeds(const fs::path& shaders, const fs::path& folder) {
  const std::vector<uint8_t> piece = FileBytes(shaders / "SunShadow.glsl");
  bool ok = !piece.empty();
  for (const auto& entry : fs::directory_iterator(shaders)) {
    if (entry.path().extension() != ".glsl") continue;
    std::vector<uint8_t> bytes = FileBytes(entry.path());
    bytes.push_back(0);
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    ok &= WriteFileBytes((folder / entry.path().filename()).string(), bytes);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER BASE\n");
    return 2;
  }
  const std::string top = argv[1];
  const fs::path base = argv[2];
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

  const Ms3dModelOut quad = CornerQuad();
  ok &= WriteQuadtreeSeed(fs::path(top) / "quadtree" / "quad.qt", {&quad, nullptr, &quad, nullptr, nullptr}, 3);
  for (const char* course : {"world/races/1.ai", "world/races/17.ai", "world/races/30.ai"})
    ok &= CopyGenerated(base, course, top, "course");
  ok &= CopyGenerated(base, "optica.ini", top, "tables") && CopyGenerated(base, "cars.ini", top, "tables");
  ok &= CopyGenerated(base, "menu.inf", top, "settings") && CopyGenerated(base, "career.inf", top, "career");
  ok &= CopyGenerated(base, "font1.ini", top, "fontwidths") && CopyGenerated(base, "font2.ini", top, "fontwidths");
  for (const char* effect : {"effects/firepipe.eff", "effects/smokepipe.eff", "effects/dust.eff"})
    ok &= CopyGenerated(base, effect, top, "effect");
  ok &= WriteShaderSeeds(base / "shaders", fs::path(top) / "shaderinclude");
  return ok ? 0 : 1;
}
