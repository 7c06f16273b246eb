// The cars' data set under base/cars/: six body families with all their part
// models, textures and paint sources, the wheels, and the vinyls.
// Generator thread only.
#pragma once

#include <string>

// Writes everything under baseFolder + "/cars/". False when a file cannot be
// written. The output depends on nothing but the code.
bool GenerateCarData(const std::string& baseFolder);
