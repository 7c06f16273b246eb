// The props the industrial area is dressed with, each a few boxes, walls or
// cylinders standing on the terrain (a prop on a ramp reaches down to the
// lowest ground under it). A prop a car cannot pass through also puts its
// outer faces into `solid`, the collision model's group of upright faces
// (CollisionGroup::Solid); null leaves it drawn only. Any job's thread;
// nothing here is shared between jobs.
#pragma once

#include "tools/gen/world/WorldMesh.h"

// The groups of the collision model (physic.sbm): the drivable ground, and
// the faces of what stands on it.
namespace CollisionGroup {
enum : int { Ground, Solid, Count };
}

struct Footprint {
  float minX, minZ, maxX, maxZ;
};

// Lowest and highest terrain over the footprint.
float GroundLow(const Footprint& f);
float GroundHigh(const Footprint& f);

// A hall with clad or brick walls and a flat roof; roller doors on the side
// facing `doorSide` (0 -x, 1 +x, 2 -z, 3 +z).
void Warehouse(WorldMeshBuilder& map, WorldMeshBuilder* solid, const Footprint& f, float height, int wallMaterial, int doorSide,
               int doorCount);
// A small building with a pitched roof, ridge along its longer side.
void Shed(WorldMeshBuilder& map, WorldMeshBuilder* solid, const Footprint& f, float wallHeight, float roofRise, int wallMaterial);
// A shipping container, 12.2 long, on the ground or on the one below it; the
// roof only when nothing stands on it.
void ShippingContainer(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec centreBottom, float yaw, int colour, bool roof = true);
// A tank on its plinth; solid out to the plinth's edge.
void StorageTank(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec centreBottom, float radius, float height);
// A tall chimney; solid all round.
void Chimney(WorldMeshBuilder& map, WorldMeshBuilder* solid, GenVec centreBottom, float radius, float height);
// A free-standing wall, both faces, along the axis-aligned segment a -> b.
void GroundWall(WorldMeshBuilder& map, WorldMeshBuilder* solid, int material, GenVec a, GenVec b, float height, float thickness);
// A street lamp: a pole at `foot`, its arm and lamp toward `reach` (horizontal).
void LampPost(WorldMeshBuilder& map, GenVec foot, GenVec reach);
// Two crossed upright cut-out quads: trees and weeds.
void CrossedQuads(WorldMeshBuilder& see, int material, GenVec foot, float height, float width, float turn);
// A pallet stack, crate pile or concrete block: a box on the terrain; solid
// with its top, so a car that meets a low one climbs onto it.
void GroundBox(WorldMeshBuilder& map, WorldMeshBuilder* solid, int material, GenVec foot, float sx, float sy, float sz, float yaw,
               float texScale);
