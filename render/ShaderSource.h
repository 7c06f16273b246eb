// Shader text as the driver is given it. A line `#pragma include "NAME"` in a
// shader file stands for the whole text of base/shaders/NAME, so pieces that
// several programs share (the sun's shadow lookup) are written once.
// Pure file reading; any thread.
#pragma once

#include <optional>
#include <string>

// The file's text with every include line replaced by the named file of the
// same folder; nothing when the file or one of its includes cannot be read.
// Included files are not expanded again.
std::optional<std::string> LoadShaderSource(const std::string& path);
