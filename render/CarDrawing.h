// The four race cars in the scene passes, in the shadow map and as blob
// shadows, assembled every frame from their render copies through the shared
// placement (render/CarPlacement.h).
//
// Main thread only, main context current. Reads the render copies of the
// frame, the Relaxed car fields (steering, lamps, brake glow, model) and the
// race timer and flags as whole atomic values. Allocates nothing; every
// function restores the state it changes.
#pragma once

#include <cstdint>

#include "render/CarPlacement.h"
#include "simulation/Handover.h"

class MeshModel;

enum CarPass : int32_t {
  k_CarPassOpaque = 0,   // wheels and body parts, trackside objects
  k_CarPassGlass = 1,    // car glass and lamp glass, into the alpha image
  k_CarPassEffects = 2,  // exhaust and dust, course markers, light flares
};

// The race view on the modelview matrix; any other pass number draws nothing.
// Passes 0 and 1 skip a car whose bounding sphere lies outside the drawing
// frustum.
void DrawRaceCars(int32_t pass);
// The opaque pass's two halves, each binding and restoring its own units, for
// a scene that draws the cars before the world they hide: the cars' wheels,
// body parts and brake glows; the trackside objects. Pass 0 draws the one,
// then the other.
void DrawOpaqueCarModels();
void DrawOpaqueTracksideObjects();
// The shadow map's pass: the shadow light's view on the modelview matrix, no
// program bound. Sends positions alone.
void DrawCarsDepthOnly();
// One placed car of `slot`'s models into a depth pass: rims and body parts,
// positions alone; with `hubs` also each wheel's brake disc and support (the
// garage's car, whose hubs the turned front wheels show to the sun).
void DrawPlacedCarPositions(const PlacedCar& placed, int32_t slot, bool hubs);
// A dark quad under each car that follows its four wheels, multiplying the
// image (alpha writes are the caller's), then one under each heavy vehicle
// handed over with a body.
void DrawBlobShadows();

// Pure: the blob-shadow strip under a car, corner by corner: texture
// coordinate and position in the car's frame, each corner at the height of
// the nearest wheel's suspension.
struct BlobCorner {
  float s, t;
  float x, y, z;
};
void BlobShadowCorners(const float wheelOffset[4], BlobCorner out[4]);
// The same under a heavy vehicle: longer and wider, by its body type; false
// for a type that has no shadow.
bool HeavyBlobShadowCorners(const HeavyVehicleView& view, BlobCorner out[4]);

// Whether the blob shadows are drawn at a shadow-map size: with shadows off
// and at the smallest map, whose shadows are too coarse for a car.
bool BlobShadowsDrawn(int32_t shadowMapSize);

// One placed car's parts, shared by the race passes and the garage: the
// Light program bound, the car units bound (BindCarUnits), the view on the
// modelview matrix. Each part gets its own light step from the very matrix it
// is drawn with. A model that is not loaded is skipped.
struct CarLamps {
  float front, brake, reverse;  // 0..1
};
// The car units: random vectors on 4, the shadow map on 3, interface texture
// `normalMapTexture` on 2, the reflection cube map on 1, unit 0 active.
void BindCarUnits(int32_t normalMapTexture);
// Per wheel: the rim at its scale, then `brakeDisk` (may be null) and the
// wheel support in the unrolled seat.
void DrawCarWheels(const PlacedCar& placed, int32_t slot, const MeshModel* brakeDisk);
// The body with the slot's paint, hood and kit with theirs, spoiler, frame,
// the optics at the lamp levels and the driver when shown.
void DrawCarBody(const PlacedCar& placed, int32_t slot, const CarLamps& lamps, bool driverShown);
// The lamp glass and the car glass as glass; ends with GlassNow, GlassAlpha
// and RefInt at 0, so no later draw of the Light program turns glassy.
void DrawCarGlassParts(const PlacedCar& placed, int32_t slot);

// The pose a car slot is drawn in this frame.
CarPose RaceCarPose(int32_t slot);
