// Textures of the car parts that are not painted: glass, lamps and lenses,
// spoilers, frames, the driver, and the wheels' tyres, rims, callipers and
// discs. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <string>

// Folders end with a slash.
bool WriteCarPartTextures(const std::string& familyFolder);
bool WriteWheelTextures(const std::string& wheelFolder);
