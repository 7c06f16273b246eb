/*
 * Reports success without writing anything; the base folder is ignored.
 */
#include "tools/gen/Generate.h"

bool MakeEffectTextures(const std::string&) { return true; }
