// The trackside objects of the race world in the opaque car pass: each body
// with its type's part model under the Light program, resting objects at
// their rest pose near the player, awake ones at the poses the last tick
// handed over (render/TracksideSelection.h chooses which).
//
// Main thread only, inside DrawOpaqueTracksideObjects (render/CarDrawing.h):
// the Light program bound, the race view on the modelview matrix, the
// reflection cube map on unit 1, the shadow map with its texture matrix on
// unit 3 and the random vectors on unit 4.
// Reads only render copies and the objects' relaxed fields.
#pragma once

#include "render/TracksideSelection.h"

// The race world's trackside objects as a scene to choose from: the given
// visible cells, the handed-over poses and resting objects nearer than
// restingDistSq.
TracksideScene RaceTracksideScene(const CellList* visibleCells, float restingDistSq = k_RestingObjectDrawDistSq);

// Binds the shared colour texture (21) on unit 0 and normal map (14) on unit
// 2, draws the selected bodies that reach into the view (the others would
// colour no pixel), and leaves unit 2 off and unit 0 active with 2D
// texturing on.
void DrawTracksideObjects();

// For the race harness's figures: the bodies the last call selected, and how
// many of them reached into the view and were sent.
const DrawnBodyList& TracksideBodiesDrawn();
int32_t TracksideBodiesInView();
