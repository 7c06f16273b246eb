// The race tick's culling of the world for the race camera, the sun and the
// reflection cube faces, and the hand-over of its cell lists and of the sun's
// matrices. The renderer owns the world tree and the cameras, so the shell
// registers CullRaceWorld as the tick's culling (SetTickCulling); the rest of
// the tick's hand-over is simulation/Handover.h.
//
// Threads: the simulation side and the hand-over buffers are the worker's
// (CullRaceWorld, inside the tick); the render copies are the main thread's
// (TakeCullingHandover, the first step of the race frame). The lock-step keeps
// them apart, as for every hand-over.
#pragma once

#include <cstdint>

#include "render/Quadtree.h"
#include "simulation/TickRules.h"

// ---- Simulation side (worker) ------------------------------------------------------
extern CellList g_SimVisibleCells;                    // the race camera's cells
extern CellList g_SimShadowCells;                     // the sun's cells; empty with shadows off
extern CellList g_SimCubeFaceCells[k_CubeFaceCount];  // per reflection face, renewed in rotation
extern int32_t g_SimCubeFacesPerStep;                 // faces culled per tick: 1, 3 or 6
extern int32_t g_SimCubeFaceCursor;                   // the face culled last; carries over races

// ---- Hand-over buffers (worker, end of the culling) --------------------------------
extern CellList g_HandoverVisibleCells;
extern CellList g_HandoverShadowCells;
extern CellList g_HandoverCubeFaceCells[k_CubeFaceCount];
extern float g_HandoverLightProj[16];
extern float g_HandoverLightView[16];

// ---- Render copies (main thread); the light's are g_RenderLightProj/View -----------
extern CellList g_RenderVisibleCells;
extern CellList g_RenderShadowCells;
extern CellList g_RenderCubeFaceCells[k_CubeFaceCount];

// Copies the count and only the first count entries; the rest of `to` stays.
void CopyCellList(const CellList& from, CellList& to);

// Worker, inside the tick: culls for the camera (and stores each listed
// cell's distance from the last frame's eye), for the sun when shadows are
// on, and for this tick's reflection faces, then hands the lists and the
// sun's matrices over. Without a world tree every list stays empty.
void CullRaceWorld();
// Main thread, first of the race frame: the lists and the sun's matrices into
// their render copies.
void TakeCullingHandover();
