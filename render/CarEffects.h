// The particle effects of the four race cars: flame and smoke at both
// exhaust pipes and dust thrown up at the wheels, moved to each car and drawn
// in the effects pass of the car drawing.
//
// Main thread, race frame. Reads the render copies of the car matrices and
// suspension, and the relaxed car fields (model, body kit, gear, wheelspin,
// exhaust boost); the pure pieces may run on any thread.
#pragma once

#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"
#include "physics/neMath.h"

inline constexpr int32_t k_BodyKitVariants = 4;
// Exhaust pipe by body family (model mod 6) and body-kit variant: the right
// pipe's x, y, z in the car's frame; the left pipe mirrors z.
extern const float k_ExhaustPipePositions[k_BodyFamilyCount][k_BodyKitVariants][3];

// Where and how one car's effects are drawn this frame.
struct CarEffectPlacement {
  Vector3 frontDustPush;  // added to the launch velocity of the front dust
  Vector3 rearDustPush;   // and of the rear dust
  Vector3 exhaustPush;    // of the exhaust's flame and smoke
  Vector3 wheels[4];      // world points: front right, front left, rear right, rear left
  Vector3 pipes[2];       // world points of the two pipes
  float flameScale = 1.0f;
};

// What a car's effects are placed from: its render copies and display fields.
struct CarEffectInputs {
  Matrix4 body;            // the render matrix (x forward)
  int32_t carId = 0;       // catalogue model
  int32_t bodyKit = 0;     // the design's kit; outside 0..3 the nearest row
  float wheelOffset[4] = {};
  neV3 velocity;           // the render copy of the body's velocity
  float wheelspin = 0.0f;
  int32_t gear = 0;
  float exhaustBoost = 1.0f;
};

// Pure: the pipe point in the car's frame (body shift and the small drop
// included); the kit is clamped into 0..3.
Vector3 ExhaustPipePoint(int32_t family, int32_t bodyKit);
// Pure: the four dust points in the car's frame from the model's wheel
// geometry row and the suspension offsets.
void WheelDustPoints(const float* wheelGeometry, const float wheelOffset[4], Vector3 out[4]);
// Pure: the whole placement; false for a model outside the catalogue, whose
// effects are not drawn.
bool PlaceCarEffects(const CarEffectInputs& in, CarEffectPlacement& out);

// Main thread, renderer start-up: loads "base/effects/firepipe.eff",
// "smokepipe.eff" and "dust.eff" into every car slot's emitters; a missing
// or unusable file leaves those emitters empty.
void LoadCarEffects();
// Moves and draws the effects of the four car slots with T = g_RenderTick,
// textures 54 (dust), 52 (smoke) and 55 (flame); leaves the colour white.
void DrawCarEffects();
// Particles the last DrawCarEffects sent (each pool counted at both points
// it is drawn at): what the race harness reports.
extern int32_t g_CarEffectParticlesDrawn;
