// Shader files pull shared pieces in by an include line, resolved beside them.
#include <gtest/gtest.h>

#include <fstream>

#include "render/ShaderSource.h"
#include "tests/support/TestFiles.h"

namespace {
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
}  // namespace

TEST(ShaderSource, IncludeLinesTakeTheNamedFileOfTheSameFolder) {
  TempFolder folder;
  Write(folder.File("Piece.glsl"), "float Piece() { return 1.0; }");  // no final newline
  Write(folder.File("Main.glsl"),
        "#version 120\n#pragma optimize(on)\n#pragma include \"Piece.glsl\"\nvoid main() {}\n");
  EXPECT_EQ(LoadShaderSource(folder.File("Main.glsl")),
            "#version 120\n#pragma optimize(on)\nfloat Piece() { return 1.0; }\nvoid main() {}\n");
}

TEST(ShaderSource, MissingFileOrIncludeGivesNothing) {
  TempFolder folder;
  EXPECT_FALSE(LoadShaderSource(folder.File("Absent.glsl")));
  Write(folder.File("Main.glsl"), "#pragma include \"Absent.glsl\"\n");
  EXPECT_FALSE(LoadShaderSource(folder.File("Main.glsl")));
}
