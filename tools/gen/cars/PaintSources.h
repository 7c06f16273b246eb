// The paint sources of a car family (zone masks and reflection masks of the
// body, body kits 0..3 and hoods 0..5) and the textures laid over the paint
// (the body's, the hoods' and the kits' own textures with their normal maps),
// all drawn in the layout of PaintLayout.h. Any job's thread; nothing here is
// shared between jobs.
#pragma once

#include <string>

#include "core/CarConfig.h"
#include "tools/gen/cars/CarShape.h"

inline constexpr int k_PaintedKitCount = 4;

// Which paint zone a texel of each target belongs to (-1: none, left to the
// texture laid on top). Coordinates in 0..1 of the target.
int BodyPaintZone(const CarProfile& profile, float s, float t);
int HoodPaintZone(int hood, float s, float t);
int KitPaintZone(float s, float t);

// Writes every mask, reflection mask and overlay texture into folder (ending
// with a slash). False when a file cannot be written.
bool WriteCarPaintSources(const CarProfile& profile, const std::string& folder);
