// Shader text as the driver is given it. A line `#pragma include "NAME"` in a
// shader file stands for the whole text of base/shaders/NAME, so pieces that
// several programs share (the sun's shadow lookup) are written once.
// Pure text and file reading; any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The whole shader text the driver is given is no longer than one text file.
inline constexpr size_t k_MaxShaderSourceBytes = size_t{1} << 20;

// The text of one file an include line names; nothing when it cannot be read.
using ShaderIncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

// text with every include line replaced by what readInclude gives for its
// NAME; included texts are not expanded again. Nothing when a NAME leaves the
// shader's folder (IsNameInsideFolder), an include cannot be read, or the
// result would be longer than k_MaxShaderSourceBytes.
std::optional<std::string> ResolveShaderIncludes(const std::string& text, const ShaderIncludeReader& readInclude);

// The file's text (LoadTextFile) with its includes taken from the same
// folder; nothing when the file or one of its includes cannot be read.
std::optional<std::string> LoadShaderSource(const std::string& path);
