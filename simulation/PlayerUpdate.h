// The player's car, tick by tick: Car::UpdatePlayer (simulation/Car.h) runs
// the race side (clocks, place on the course, position, awards, recovery),
// then the driving side (nitro, pedals and gearbox, steering, skids, revs,
// sounds, particle inputs, start hold, finish braking), then the checkpoints,
// laps and finish. The halves are declared here so each is tested alone.
//
// Threads: the worker thread only, inside the tick before the physics
// advances. g_PlayerRun belongs to it; the renderer's view set-up, which runs
// in the same tick, reads its nitro fade.
#pragma once

#include <cstdint>

#include "simulation/PlayerControls.h"

class Car;

// The player update's state that lives from race to race within a run of
// the program; a test starts a fresh run by assigning {}.
struct PlayerRunState {
  bool referencesTaken = false;   // the first update of the run has set the two references
  int32_t overtakeRefPosition = 4;  // Super Outrun counts places gained against it
  float speedCheckRef = 0.0f;     // the speed at the last crash check
  float flipTimer = 0.0f;         // seconds on the side or the roof
  float shiftDelay = 0.0f;        // seconds of the gear change left; no drive meanwhile
  float engineSoundFade = 0.65f;  // 0.65..1, the engine layers' gain factor
  float nitroFade = 0.0f;         // 0..1, how strongly the nitro widens the view
};
extern PlayerRunState g_PlayerRun;

// The race flags as one update reads them.
struct RaceFlags {
  bool notStarted;
  bool finished;
};

// Steps before the driving: clocks, the nearest waypoint, progress and Cut
// The Track, the race position and its awards, the crash check, the flip
// timer and the recovery. Needs a course of at least two waypoints and the
// car's body; `velocity` and `speed` already taken from the body.
void UpdatePlayerRaceSide(Car& car, PlayerRunState& run, RaceFlags flags, float tick);
// The driving side on the car's inputs, lamps, skids, revs and sounds.
void DrivePlayerCar(Car& car, const PlayerKeys& keys, PlayerRunState& run, RaceFlags flags, float tick);
// The particle effects' inputs of any car for this tick: wheel dust from its
// skids, the exhaust's fire from the gear change's jolt, blue while the
// nitro's boost (above 1) burns, and its smoke.
void FeedCarParticles(const Car& car, float boost);
// A pass of the line: one more lap, the finished lap's time kept as the best
// when it is not longer or it is the first complete lap, and a fresh lap clock.
void CompleteLap(Car& car);
// The checkpoint within reach: its sound, the lap count, the best lap and the
// finish, and the next checkpoint. Needs a course of at least two waypoints.
void UpdatePlayerLaps(Car& car, RaceFlags flags);
