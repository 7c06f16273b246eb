/*
 * Reads a shader file and splices the files it names into its text, line by line, in a single
 * pass. LoadShaderSource supplies a reader that looks in the shader's own folder, and
 * ResolveShaderIncludes does the splicing through that reader. An unreadable file or a refused
 * name gives nothing rather than a partial text.
 */
#include "render/ShaderSource.h"

#include <sstream>

#include "core/FileBytes.h"
#include "render/TextFile.h"

namespace {

std::optional<std::string> ReadText(const std::string& path) {
  const std::unique_ptr<char[]> text = LoadTextFile(path.c_str());
  if (!text) return std::nullopt;
  return std::string(text.get());
}

// The NAME of a line `#pragma include "NAME"`, nothing for any other line.
std::optional<std::string> IncludedName(const std::string& line) {
  const std::string prefix = "#pragma include \"";
  // The directive has to start the line; an indented one stays ordinary text. The prefix has 17
  // characters, so with the NAME a.glsl the closing quote is at 23 and the NAME is 6 long.
  if (line.rfind(prefix, 0) != 0) return std::nullopt;
  const size_t end = line.find('"', prefix.size());
  if (end == std::string::npos) return std::nullopt;
  return line.substr(prefix.size(), end - prefix.size());
}

}  // namespace

std::optional<std::string> ResolveShaderIncludes(const std::string& text, const ShaderIncludeReader& readInclude) {
  std::istringstream lines(text);
  std::string line, result;
  while (std::getline(lines, line)) {
    const std::optional<std::string> name = IncludedName(line);
    if (!name) {
      result += line + '\n';
    } else {
      if (!IsNameInsideFolder(*name)) return std::nullopt;
      const std::optional<std::string> included = readInclude(*name);
      if (!included) return std::nullopt;
      result += *included;
      // Without this the next line of the shader would run onto an included text that lacks a
      // final newline.
      if (!included->empty() && included->back() != '\n') result += '\n';
    }
    if (result.size() > k_MaxShaderSourceBytes) return std::nullopt;
  }
  return result;
}

std::optional<std::string> LoadShaderSource(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return ResolveShaderIncludes(*text, [&folder](const std::string& name) { return ReadText(folder + name); });
}
