// The painters of the object atlas, split by kind. Generator only.
#pragma once

#include "tools/gen/ObjectAtlas.h"
#include "tools/gen/ObjectSurface.h"

// The tile's cells as a frame whose design units are the metres of the
// faces it covers.
Frame ObjectTileFrame(ObjectTile tile);

// Materials: metal, paint, timber, crates, drums, the booth.
void PaintObjectMaterials(SurfaceCanvas& canvas);
// Pictures: billboards, sign faces, tall signs, barrier boards.
void PaintObjectSigns(SurfaceCanvas& canvas);
