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
// The six bodies' rows (model mod 6), constant: what the generator shapes the
// cars around.
constexpr float k_BodyWheelGeometry[k_BodyFamilyCount][k_WheelGeometryCount] = {
    {4.56f, 4.56f, 0.075f, 0.055f, 1.0f, 1.06f},   {4.335f, 4.335f, 0.075f, 0.055f, 1.0f, 1.06f},
    {4.625f, 4.625f, 0.105f, 0.085f, 1.0f, 1.06f}, {3.965f, 3.965f, 0.085f, 0.06f, 1.0f, 1.06f},
    {4.34f, 4.34f, 0.085f, 0.06f, 1.0f, 1.06f},    {4.25f, 4.25f, 0.065f, 0.03f, 1.0f, 1.06f}};
// By catalogue model.
extern float g_CarWheelGeometry[k_CarModelCount][k_WheelGeometryCount];

// Fills the table from the six bodies' wheel geometry (model mod 6).
void InitCarWheelGeometry();
