/*
 * Writes no files, ignores the base folder and reports success.
 */
#include "tools/gen/Generate.h"

bool MakeHudTextures(const std::string&) { return true; }
