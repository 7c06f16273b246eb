/*
 * Runs the player's whole update for one tick and counts laps at the checkpoints. Velocity and
 * speed are taken from the body first because both halves read them, and the checkpoint test comes
 * after the driving. Without a course of two waypoints only the driving runs.
 */
#include "simulation/PlayerUpdate.h"

#include "core/DataTables.h"
#include "core/Settings.h"
#include "core/SoundApi.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceProgress.h"
#include "simulation/SimulationTick.h"

PlayerRunState g_PlayerRun;

void CompleteLap(Car& car) {
  ++car.lap;
  // The best lap starts the race at 0, which no real time beats, so the first full lap, ending
  // when the count reaches 2, is taken outright.
  if (car.lapTime.CompareValue() <= car.bestLap.CompareValue() || car.lap == 2) car.bestLap = car.lapTime;
  car.lapTime.Reset();
}

void UpdatePlayerLaps(Car& car, RaceFlags flags) {
  const int32_t checkpoint = WrapWaypoint(car.nextCheckpoint, g_LastWaypoint + 1);
  const neV3 position = car.body->GetPos();
  if (!(VecDistance(position, g_Waypoints[checkpoint].position) < k_WaypointReach)) return;
  if (g_SoundOn) {
    SoundApi& sounds = GameSounds();
    sounds.Place(SoundId::Checkpoint, {position.x, position.y, position.z},
                 {car.velocity.x, car.velocity.y, car.velocity.z});
    sounds.Play(SoundId::Checkpoint);
  }
  // After the finish the line counts no more laps, so the finish overlay's
  // timer is never restarted.
  if (checkpoint == 0 && !flags.finished) {
    CompleteLap(car);
    // With 4 laps the fifth pass finishes, as the first one only starts lap 1.
    if (car.lap > g_RaceLaps) {
      car.lap = g_RaceLaps;
      MarkPlayerFinished();
    }
  }
  car.nextCheckpoint = NextCheckpointAfter(g_Waypoints, g_LastWaypoint, checkpoint);
}

void Car::UpdatePlayer(float tick) {
  if (body == nullptr) return;
  const RaceFlags flags{g_RaceNotStarted.load(std::memory_order_acquire) != 0,
                        g_RaceFinished.load(std::memory_order_relaxed) != 0};
  const bool onCourse = g_LastWaypoint >= 1;
  velocity = body->GetVelocity();
  speed = VecLength(velocity);

  if (onCourse) UpdatePlayerRaceSide(*this, g_PlayerRun, flags, tick);
  DrivePlayerCar(*this, ReadPlayerKeys(), g_PlayerRun, flags, tick);
  if (onCourse) UpdatePlayerLaps(*this, flags);
  // Set after the pedals, which also write the lamp; PlayerFinished is read anew because flags
  // predates a finish marked in this tick.
  if (flags.notStarted || PlayerFinished()) brakeLamp = 1.0f;
}
