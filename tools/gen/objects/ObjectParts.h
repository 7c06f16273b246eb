// The trackside object part models: each part in its body's own frame, shaped
// to the collision boxes of its type (core/ObjectPartBoxes.h), with texture
// coordinates into the object atlas. Any job's thread; nothing here is shared
// between jobs.
#pragma once

#include "tools/datawrite/Ms3dWriter.h"

// The model of one part; an empty model for the parts that have no file.
Ms3dModelOut ObjectPartModel(int type, int part);
