#include "render/ShaderSource.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The NAME of a line `#pragma include "NAME"`, empty for any other line.
std::string IncludedName(const std::string& line) {
  const std::string prefix = "#pragma include \"";
  if (line.rfind(prefix, 0) != 0) return {};
  const size_t end = line.find('"', prefix.size());
  return end == std::string::npos ? std::string() : line.substr(prefix.size(), end - prefix.size());
}

}  // namespace

std::optional<std::string> LoadShaderSource(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::istringstream lines(*text);
  std::string line, result;
  while (std::getline(lines, line)) {
    const std::string name = IncludedName(line);
    if (name.empty()) {
      result += line + '\n';
      continue;
    }
    const std::optional<std::string> included = ReadText(folder + name);
    if (!included) return std::nullopt;
    result += *included;
    if (!included->empty() && included->back() != '\n') result += '\n';
  }
  return result;
}
