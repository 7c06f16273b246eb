// PNG pictures of what has been drawn, for the tools that show the game's
// output for review (the preview, the race harness's shots). Main thread,
// GL context current.
#pragma once

#include <string>

#include "core/Gl.h"

// Saves the bottom-left width x height pixels of the current read buffer as
// an RGB PNG, top row first; false when the file cannot be written.
bool SaveFramebufferPng(const std::string& path, int width, int height);
// The same for the width x height pixels from (x, y), counted from the bottom left.
bool SaveFramebufferRegionPng(const std::string& path, int x, int y, int width, int height);
// The six faces (size square) of an RGB cube-map texture unfolded as a cross
// of 4 x 3 faces: -X, +Z, +X, -Z across the middle, +Y above and -Y below +Z,
// each as seen from inside the cube; the rest black.
bool SaveCubeMapCrossPng(const std::string& path, GLuint cubeMap, int size);
