// The race's physics world: one simulator with the terrain, the four cars and
// the trackside objects, and the rule that turns measured frame time into
// physics steps.
//
// Threads: the worker thread only. The set-up runs inside the race-load job,
// the stepping inside the tick; the main thread never touches the simulator.
#pragma once

class neSimulator;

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

// Hands the collision model's triangles to the simulator as its terrain
// (material 0) and deletes the model; a missing or empty model gives no terrain.
void BuildTerrainMesh(neSimulator* simulator);

// Once per tick: the step rule on g_FrameSeconds, then, when the step runs,
// the player's and the opponents' logic and the physics advance.
void StepRacePhysics();
