// The race world under base/world/: the five drawn layers and their textures,
// the drivable terrain, the quadtree file, the thirty courses and their
// trackside object layouts. Generator only.
#pragma once

#include <string>

// False when a file could not be written.
bool GenerateWorldData(const std::string& baseFolder);
