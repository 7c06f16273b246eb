// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work, and nothing here may be relied on
// beyond the values it starts with.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"
#include "physics/neMath.h"

class MeshModel;

// ==== The particle emitters =======================================================

// What a car's update asks of one particle effect. The worker writes them once
// per tick; the particle drawing reads them on the main thread.
struct EmitterInputs {
  std::atomic<float> initialLife{0.0f};
  std::atomic<float> colour[3] = {0.0f, 0.0f, 0.0f};
  std::atomic<uint32_t> respawn{0};  // 1 while new particles are to be born
};
static_assert(std::atomic<uint32_t>::is_always_lock_free);
// Wheel dust by car slot (sliding) and slot + 4 (sliding or spinning); the
// exhaust's fire and smoke by car slot.
extern EmitterInputs g_WheelDustEmitters[8];
extern EmitterInputs g_ExhaustFireEmitters[4];
extern EmitterInputs g_ExhaustSmokeEmitters[4];

// ==== The race scene passes: reflection cube map, shadow map =====================

void UpdateCarReflectionCubeMap(bool race);
void RenderShadowMap();

// ==== The trackside object and skid mark drawing ====================================

// Main thread, inside the opaque car pass with its texture units bound.
void DrawTracksideObjects();
// Main thread, in the opaque scene pass with alpha writes off.
void DrawSkidMarks();

// ==== Car effects, course markers, light flares, sky and sun glare ==================

void DrawCarEffects();
void DrawCourseMarkers();
extern Matrix4 g_FlareVehicleMatrix;  // the car whose flares are drawn next
// forward: the car's x axis in the world, normalised.
void DrawVehicleLightFlares(const Vector3& forward, int32_t car);
extern float g_SkyFarPlane;  // the far plane the sky dome is drawn with
void DrawSkyDome(float brightness);
void DrawSunGlare();

// ==== The garage frame and its cameras ===========================================

void DrawGarageFrame();

