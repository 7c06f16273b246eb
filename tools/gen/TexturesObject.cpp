/*
 * Does no work: the folder is ignored and true returned.
 */
#include "tools/gen/Generate.h"

bool MakeObjectTextures(const std::string&) { return true; }
