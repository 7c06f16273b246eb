// The rules behind the mesh drawing and material loading of MeshModel, kept
// apart from GL so they are tested without a window. Pure; any thread.
#pragma once

#include <string>

// The file a material names inside a model's texture folder; empty for a name
// that would leave the folder (IsNameInsideFolder: empty, "..", a leading
// slash or a backslash) and for a path too long to open (over 255 characters).
std::string MaterialTexturePath(const std::string& folder, const std::string& name);
// Names containing ".tga" (exactly, in lower case) go to the TGA loader; every
// other name is read as a BMP.
bool IsTgaTextureName(const std::string& name);
// Translucent materials (transparency up to 0.5) blink in the menus: their t
// moves by half the texture while the menu pulse is negative.
float PulseTextureOffset(float transparency, float pulseSine);
