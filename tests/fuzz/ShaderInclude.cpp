// Any bytes through the include resolver: before the first zero byte the
// shader, after it the text every include gives. The resolver asks only for
// names inside the shader's folder, never builds more than the cap, and
// leaves no include line it could still resolve: resolving its result again
// changes nothing.
#include <cstring>
#include <string>

#include "core/FileBytes.h"
#include "render/ShaderSource.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  const size_t split = strnlen(text, size);
  const std::string shader(text, split);
  const std::string piece = split < size ? std::string(text + split + 1, size - split - 1) : std::string();
  const ShaderIncludeReader reader = [&piece](const std::string& name) -> std::optional<std::string> {
    Require(IsNameInsideFolder(name));
    if (name.front() == '-') return std::nullopt;  // a piece that cannot be read
    return piece;
  };
  const std::optional<std::string> result = ResolveShaderIncludes(shader, reader);
  if (!result) return 0;
  Require(result->size() <= k_MaxShaderSourceBytes);
  if (piece.find("#pragma include") == std::string::npos) Require(ResolveShaderIncludes(*result, reader) == result);
  return 0;
}
