// The painters of the object atlas, split by kind. Any job's thread; nothing
// here is shared between jobs.
#pragma once

#include "tools/gen/objects/ObjectAtlas.h"
#include "tools/gen/objects/ObjectSurface.h"

// The tile's cells as a frame whose design units are the metres of the
// faces it covers.
Frame ObjectTileFrame(ObjectTile tile);

// Materials: metal, paint, timber, crates, drums, the booth.
void PaintObjectMaterials(SurfaceCanvas& canvas);
// Pictures: billboards, sign faces, tall signs, barrier boards.
void PaintObjectSigns(SurfaceCanvas& canvas);
