// Shader files pull shared pieces in by an include line, resolved beside them.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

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

// An include names a piece beside the shader; one that would reach outside
// the folder is refused before anything is read.
TEST(ShaderSource, IncludeNamesStayInTheShaderFolder) {
  const struct {
    const char* line;
    bool resolves;
  } cases[] = {{"#pragma include \"Piece.glsl\"", true},       {"#pragma include \"sub/Piece.glsl\"", true},
               {"#pragma include \"../Piece.glsl\"", false},   {"#pragma include \"sub/../../Piece.glsl\"", false},
               {"#pragma include \"/etc/Piece.glsl\"", false}, {"#pragma include \"sub\\\\Piece.glsl\"", false},
               {"#pragma include \"..\"", false},              {"#pragma include \"\"", false}};
  for (const auto& c : cases) {
    std::vector<std::string> asked;
    const auto reader = [&asked](const std::string& name) -> std::optional<std::string> {
      asked.push_back(name);
      return std::string("piece\n");
    };
    const std::optional<std::string> text = ResolveShaderIncludes(std::string(c.line) + "\nmain\n", reader);
    EXPECT_EQ(text.has_value(), c.resolves) << c.line;
    EXPECT_EQ(asked.size(), c.resolves ? 1u : 0u) << c.line;
    if (c.resolves) {
      EXPECT_EQ(*text, "piece\nmain\n") << c.line;
    }
  }
}

// Many include lines of one large piece must not build a text without bound.
TEST(ShaderSource, ExpandedTextIsCapped) {
  const std::string piece(k_MaxShaderSourceBytes / 4, 'x');
  const auto reader = [&piece](const std::string&) -> std::optional<std::string> { return piece; };
  std::string text;
  for (int i = 0; i < 3; ++i) text += "#pragma include \"Piece.glsl\"\n";
  EXPECT_TRUE(ResolveShaderIncludes(text, reader));
  for (int i = 0; i < 2; ++i) text += "#pragma include \"Piece.glsl\"\n";
  EXPECT_FALSE(ResolveShaderIncludes(text, reader));
}
