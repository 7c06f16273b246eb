// Terrain-following pieces of the world's layers: strips along x or z, cut at
// the terrain knots so they lie exactly on the terrain, and the roads of the
// street plan, laid as ribbons along their centre lines (cut at the knots too
// where they run along an axis; their curves and diagonals stay on level
// ground). Any job's thread; nothing here is shared between jobs.
#pragma once

#include "tools/gen/world/WorldMesh.h"

// A horizontal strip beside the axis-aligned segment a -> b (heights ignored),
// from `near` to `far` to the right of a -> b (negative: to the left), `lift`
// above the terrain. Texture: u across from 0 at `near` to uAcross at `far`,
// v along by vScale per unit of the world coordinate that changes along it.
void GroundStrip(WorldMeshBuilder& mesh, int material, GenVec a, GenVec b, float nearSide, float farSide, float lift,
                 float uAcross, float vScale);
// An upright strip standing on the terrain along a -> b, `lateral` to its right,
// from bottomLift to bottomLift + height above the terrain, showing to the
// right of a -> b. u along by uScale per unit (from the world coordinate), v up
// from 0 to vTop.
void StandingStrip(WorldMeshBuilder& mesh, int material, GenVec a, GenVec b, float lateral, float bottomLift,
                   float height, float uScale, float vTop);
// An axis-aligned rectangle on the terrain, lift above it, texture by world
// position (u = x * scale, v = z * scale).
void GroundPatch(WorldMeshBuilder& mesh, int material, float minX, float minZ, float maxX, float maxZ, float lift,
                 float scale);

// The terrain over the whole world (the collision model's ground group, the
// drivable surface) and the drawn ground of main_map (material by what each
// spot of ground belongs to).
void BuildCollisionTerrain(WorldMeshBuilder& mesh);
void BuildGround(WorldMeshBuilder& map);
// Roads, junctions and kerbs (painted near the junctions and round the curves)
// into the road layer, tarmac and pavements into the map layer.
void BuildRoads(WorldMeshBuilder& road, WorldMeshBuilder& map);
