// One race tick and the race-wide flags around it. The tick measures its own
// frame time, moves the cars, the physics, the trackside objects and the chase
// camera, culls the world for the camera, the sun and the reflection faces,
// and hands everything the race frame draws over (simulation/Handover.h).
#pragma once

#include <atomic>
#include <cstdint>

// Worker thread only: one simulation tick, when the lock-step allows it.
void SimulationStep();

// Set when the player has finished the race (worker writes, main thread reads).
extern std::atomic<uint8_t> g_RaceFinished;
// Heavy vehicles on the track: twice the heavy-vehicle setting (set at start-up).
extern int32_t g_HeavyVehicleCount;

// Worker: the checkpoint sound's fade; -1.5 at start-up and never reset, so
// only the first race after start-up begins with it silent.
extern float g_PointSoundFade;

// The tick's culling of the world (camera, sun, reflection faces) and the
// hand-over of its lists. The renderer owns the world tree and the cameras, so
// the shell registers its culling here before the worker starts; until then
// the tick culls nothing. Any thread; the worker reads it once per tick.
using TickCullingFn = void (*)();
void SetTickCulling(TickCullingFn cull);
