/*
 * Returns success at once, leaving the base folder untouched.
 */
#include "tools/gen/Generate.h"

bool MakeMenuTextures(const std::string&) { return true; }
