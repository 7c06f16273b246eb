// The trackside object part models: each part in its body's own frame,
// shaped to the collision boxes of its type (simulation/ObjectPartBoxes.h),
// with texture coordinates into the object atlas. Generator only.
#pragma once

#include "tools/datawrite/Ms3dWriter.h"

// The model of one part; an empty model for the parts that have no file.
Ms3dModelOut ObjectPartModel(int type, int part);
