// The race's physics world: one simulator with the terrain, the four cars and
// the trackside objects, and the rule that turns measured frame time into
// physics steps.
//
// Threads: the worker thread only. The set-up runs inside the race-load job,
// the stepping inside the tick; the main thread never touches the simulator.
#pragma once

#include <cstdint>

#include "physics/neMath.h"

class neSimulator;
struct Waypoint;

// The race's simulator; null outside races. The garage loader destroys it.
extern neSimulator* g_Simulator;
// Seconds of the last tick's smoothed step; 0 at program start, kept between races.
extern float g_PhysicsStep;

// A step at or above 1/17 s simulates nothing; steps are capped there too.
inline constexpr float k_PhysicsStepCap = 0.05882353f;
// The physics runs this much faster than the measured time, in four sub-steps.
inline constexpr float k_PhysicsTimeScale = 2.5f;
inline constexpr int k_PhysicsSubSteps = 4;

struct PhysicsStep {
  float seconds;  // the new smoothed step
  bool runs;      // whether this tick simulates at all
};

// The step follows the frame time by at most 20 % per tick, from a previous
// step of 0 it takes the frame time as it is; then it is capped, and only a
// step below the cap runs. A frame over 0.1 s arrives as 0 and shrinks it.
PhysicsStep NextPhysicsStep(float previousStep, float frameSeconds);

// The start grid from the course: forward along the start straight, side to
// the left of it, and the four car slots in two files 6 apart, the player
// (slot 0) last, 10 behind the first waypoint, slot 3 first, 5 beyond it.
struct StartGrid {
  neV3 forward;  // horizontal, unit length
  neV3 side;     // up x forward
  neV3 slots[4];
};
// Forward points from the first waypoint to the first later one that stands
// elsewhere on the ground; without one, along +x.
StartGrid StartGridOf(const Waypoint* waypoints, int32_t count);

// Builds the race's physics world, replacing any earlier one: the simulator,
// its materials, the four cars on the start grid with their race state
// cleared, the terrain from the collision model, the bodies of the placed
// trackside objects, the collision table and callback; points the chase
// camera along the grid, and starts the race's twelve loops at gain 0 when
// sound is on. Needs the course, the collision model and the placed objects.
void SetupRacePhysics();

// Hands the collision model's triangles to the simulator as its terrain
// (material 0) and deletes the model; a missing or empty model gives no terrain.
void BuildTerrainMesh(neSimulator* simulator);

// Once per tick: the step rule on g_FrameSeconds, then, when the step runs,
// the player's and the opponents' logic and the physics advance.
void StepRacePhysics();
