// Where each catalogue model's wheels sit: the table the car drawing, the car
// body's physics and the generator share. The worker fills it once at
// start-up (through the catalogue tables) while the main thread only draws
// the title; afterwards both threads only read it.
#pragma once

#include "core/CarConfig.h"

// Per model: front and rear axle distance from the body centre, front and rear
// track additions, front and rear wheel scale.
enum class WheelGeometry { FrontAxle, RearAxle, FrontTrackAdd, RearTrackAdd, FrontScale, RearScale };
constexpr int k_WheelGeometryCount = 6;
extern float g_CarWheelGeometry[k_CarModelCount][k_WheelGeometryCount];

// Fills the table from the six bodies' wheel geometry (model mod 6).
void InitCarWheelGeometry();
