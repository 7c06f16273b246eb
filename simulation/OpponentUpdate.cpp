/*
 * Drives one opponent for one tick: it reads the body's state, works out progress, pace and
 * steering, then settles gear, force, lamps, sounds and stuck timers. Later steps overwrite the
 * drive force of earlier ones, from engine pull through braking and following to the grid hold,
 * the finish brake and the hit stun, so their order decides which wins. The stuck timers, the
 * waypoint indices and the reversing flag carry over from tick to tick in the car, and the weave
 * phase is shared by the opponents.
 */
#include "simulation/OpponentUpdate.h"

#include <algorithm>
#include <cmath>

#include "core/CarConfig.h"
#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "core/SoundApi.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/OpponentRules.h"
#include "simulation/PlayerControls.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceProgress.h"
#include "simulation/SimulationTick.h"

float g_AiWeavePhase = 0.0f;

namespace {

constexpr float k_HalfTurn = 1.570796f;  // a velocity this far off the nose moves backward
constexpr float k_PaceToPull = 1.4f;     // the player's acceleration rating to the opponents' engine
constexpr float k_ReversePull = 160.0f;
constexpr float k_FinishBrakeForce = 180.0f;
constexpr float k_Weave = 0.2f;
constexpr float k_MaxSteer = 0.7f;
constexpr float k_SteerGain = 1.2f;
constexpr float k_ReverseRunDown = 0.02f;  // per tick: a reverse from 3 lasts 1.5 s
constexpr float k_StuckResetSpeed = 0.3f;
constexpr float k_StuckResetSeconds = 4.5f;
constexpr float k_StuckSpeed = 1.5f;
constexpr float k_StuckReverseSeconds = 3.0f;
constexpr float k_ResetSpeed = 0.2f;
constexpr float k_ResetLift = 2.0f;
constexpr float k_ResetFrameTicks = 9.5f;  // a reset waits out frames this long

// The height goes before the normalizing, so the result has unit length on the ground and slopes
// do not alter the angles measured from it.
neV3 Flat(neV3 v) {
  v.y = 0.0f;
  v.Normalize();
  return v;
}

// The direction to the target waypoint, swung a little to either side of the
// course as the shared weave phase runs.
neV3 WeavingAim(const Car& car, const neV3& position, int32_t count, float tick) {
  neV3 aim = Flat(g_Waypoints[car.aiTarget].position - position);
  // Slot 1 adds 0.0033 per unit of tick and slot 3 adds 0.0039, all to the same phase, so each
  // call moves the weave of the others too. The slot * 30 below sets the cars at different points
  // of the sine.
  g_AiWeavePhase += (static_cast<float>(car.slot) * 0.0003f + 0.003f) * tick;
  const float weave = std::sin(static_cast<float>(car.slot) * 30.0f + g_AiWeavePhase);
  const neV3 along = Flat(g_Waypoints[(car.aiTarget + 1) % count].position - g_Waypoints[car.aiTarget].position);
  neV3 side = neV3(0.0f, 1.0f, 0.0f).Cross(along);
  side.Normalize();
  // Both vectors have unit length, so the weave turns the aim by about 11 degrees at most.
  aim = aim + side * (k_Weave * weave);
  aim.Normalize();
  return aim;
}

// The search starts at slot 1, so the player's car is left out: an opponent does not brake for the
// player here.
CarAhead NearestOpponent(const Car& car, const neV3& position, float lookDistance) {
  neV3 others[k_CarCount];
  int32_t count = 0;
  for (int32_t slot = 1; slot < k_CarCount; ++slot)
    if (slot != car.slot && g_Cars[slot].body != nullptr) others[count++] = g_Cars[slot].body->GetPos();
  return FindCarAhead(position, car.flatForward, others, count, lookDistance);
}

void ShiftAndPull(Car& car, float accel, bool openRoad, float tick) {
  // After a reverse the gear is still -1; ThrottleGear starts that from 1, so pulling away again
  // counts as a gear change and can set off the jolt.
  const int32_t gear = ThrottleGear(car.gear, car.speed);
  if (gear != car.gear) {
    car.gear = gear;
    // A jolt still running is not restarted. From 2 it fades by 0.025 per unit of tick, so it
    // lasts about 80 units.
    if (car.shiftJolt <= 0.01f) car.shiftJolt = 2.0f;
  }
  car.driveForce = OpponentDriveForce(gear, accel);
  if (gear == 1 && openRoad) car.wheelspin += 0.025f * tick;
}

// On the grid the engine blips and pauses by turns, each car to its own beat.
void RevOnGrid(Car& car, float tick) {
  // Phase 0 to 1 is the blip, one half sine of revs cut off at the limit; 1 to 3 is the pause at
  // idle. The pause runs at 0.005 per unit of tick for slot 1 and 0.009 for slot 3, which pulls
  // the cars' beats apart.
  if (car.startRevPhase >= 1.0f) {
    car.startRevPhase += (static_cast<float>(car.slot) * 0.002f + 0.003f) * tick;
    car.rpm = k_RpmIdle;
  } else {
    car.startRevPhase += 0.005f * tick;
    car.rpm = std::clamp(std::sin(car.startRevPhase * 3.14f) * 10000.0f + k_RpmIdle, k_RpmIdle, k_RpmLimit);
    car.rpmShown = car.rpm;
  }
  if (car.startRevPhase > 3.0f) car.startRevPhase = 0.0f;
  // 0.0001538 is about 1 / 6500, the span from idle to the limit, so full revs at a standstill
  // give a wheelspin of about 1.
  car.wheelspin = (car.rpm - k_RpmIdle) * 0.0001538f * LaunchFactor(car.speed);
}

void EngineSound(const Car& car) {
  const float rpmShown = car.rpmShown;
  // The player's own speed quiets the opponents: full gain up to 17.5, half from 30 on.
  const float gain = std::clamp(1.7f - 0.04f * g_Cars[0].speed, 0.5f, 1.0f) *
                     std::clamp(rpmShown * 0.15f * 0.001f, 0.1f, 1.0f);
  // Slots 1, 2 and 3 sound at 0.9, 1.0 and 1.1 times the pitch, so the three engines can be told
  // apart.
  const float pitch = std::clamp((static_cast<float>(car.slot - 2) * 0.1f + 1.0f) * ((rpmShown - k_RpmIdle) * 0.0002f + 0.4f),
                                 0.15f, 3.0f);
  SoundApi& sounds = GameSounds();
  sounds.SetGain(OpponentEngineSound(car.slot - 1), gain);
  sounds.SetPitch(OpponentEngineSound(car.slot - 1), pitch);
}

void PassCheckpoint(Car& car, const neV3& position, int32_t count) {
  const int32_t checkpoint = WrapWaypoint(car.nextCheckpoint, count);
  // Only the next checkpoint in order is tested; one that was missed stays due until the car comes
  // within reach of it. Reaching checkpoint 0 completes the lap.
  if (!(VecDistance(position, g_Waypoints[checkpoint].position) < k_WaypointReach)) return;
  if (checkpoint == 0) CompleteLap(car);
  car.nextCheckpoint = NextCheckpointAfter(g_Waypoints, g_LastWaypoint, checkpoint);
}

}  // namespace

void Car::UpdateAI(float tick) {
  // Past this guard the count is at least 1, so the modulo steps below never divide by zero, and
  // slot - 1 is a valid opponent index.
  if (body == nullptr || slot < 1 || slot >= k_CarCount || g_LastWaypoint < 0) return;
  const bool notStarted = g_RaceNotStarted.load(std::memory_order_acquire) != 0;
  const bool finished = g_RaceFinished.load(std::memory_order_relaxed) != 0;
  const bool racing = !notStarted && !finished;
  const int32_t count = g_LastWaypoint + 1;
  aiTarget = WrapWaypoint(aiTarget, count);
  aiAim = WrapWaypoint(aiAim, count);
  const neV3 position = body->GetPos();
  const neM3 rotation = body->GetRotationM3();

  // The clocks stop once the car has done its own laps, even while the race goes on for others.
  if (racing && lap <= g_RaceLaps) {
    raceTime.Advance(tick);
    lapTime.Advance(tick);
  }

  // Place on the course: the waypoint driven to and the closeness to it.
  const float toTarget = VecDistance(position, g_Waypoints[aiTarget].position);
  waypointFraction = std::clamp((k_WaypointReach - toTarget) / k_WaypointReach, 0.0f, 1.0f);
  // After the finish the progress keeps its last value, however the car rolls on.
  if (!finished) progress = ProgressAt(aiTarget, waypointFraction, lap, nextCheckpoint, g_LastWaypoint);

  const float playerProgress = g_Cars[0].progress;
  const float opponents[3] = {g_Cars[1].progress, g_Cars[2].progress, g_Cars[3].progress};
  const CatchUp catchUp = CatchUpFor(progress, playerProgress, LeaderGap(playerProgress, opponents));
  const float look = LookDistance(progress);
  const CarAhead ahead = NearestOpponent(*this, position, look);
  const float accel = g_StatAcceleration * k_PaceToPull * catchUp.pace;

  // Both lamps start each tick dark; the steps below light them again as needed.
  brakeLamp = 0.0f;
  reverseLamp = 0.0f;
  brakeGlow = std::clamp(brakeGlow - 0.004f * tick, 0.0f, 1.0f);
  shiftJolt = std::max(shiftJolt - 0.025f * tick, 0.0f);

  velocity = body->GetVelocity();
  speed = VecLength(velocity);
  const bool backward = std::fabs(HeadingDeltaNormalized(velocity, rotation[0])) >= k_HalfTurn;

  // Measured before the target advances below, so a waypoint reached in this tick steers the car
  // from the next one. WeavingAim also moves the shared phase on, so a second call would speed up
  // the weave.
  const float steerAngle = HeadingDeltaNormalized(flatForward, WeavingAim(*this, position, count, tick));
  const float corner = HeadingDeltaNormalized(flatForward, Flat(g_Waypoints[aiAim].position - position));
  // The stuck rules compare with this speed, not with the reverse's.
  const float wanted = CornerSpeed(corner, catchUp.wantedSpeed);
  float targetSpeed = wanted;

  if (toTarget < k_WaypointReach) {
    aiTarget = (aiTarget + 1) % count;
    aiAim = AimAfterAdvance(aiAim, aiTarget, speed, count);
  }

  // Taken before the countdown can clear aiReversing, so the tick that ends a reverse still drives
  // backward and skips the stuck rules.
  const bool reversing = aiReversing != 0;
  if (reversing) {
    reverseLamp = 1.0f;
    targetSpeed = k_OpponentReverseSpeed;
    driveForce = -accel * k_ReversePull;
    gear = k_ReverseGear;
    // The stuck time that counted up to start the reverse now counts down as its remaining length.
    aiStuckTime -= k_ReverseRunDown * tick;
    if (aiStuckTime <= 0.0f) {
      aiReversing = 0;
      aiStuckTime = 0.0f;
    }
  } else if (speed < targetSpeed) {
    ShiftAndPull(*this, accel, look < ahead.nearest, tick);
  }

  rpm = EngineRevs(gear, speed, wheelspin);
  if (gear != 1) wheelspin -= 0.01f * tick;
  wheelspin = finished ? 0.0f : std::clamp(static_cast<float>(wheelspin), 0.0f, 1.0f);
  // Replaces the revs and wheelspin worked out above, so it has to come after them.
  if (notStarted) RevOnGrid(*this, tick);
  const float shown = rpmShown;
  rpmShown = shown + (rpm - shown) * 0.075f * tick;
  EngineSound(*this);

  const bool braking = !reversing && speed >= targetSpeed;
  float brake = 0.0f;
  if (braking) {
    brakeLamp = 1.0f;
    const float excess = std::fabs(speed - targetSpeed) * 10.0f;
    // At speed 20 with 15 wanted the force is 50 + 120 = 170. Below speed 1 the square root takes
    // it to 0 at a standstill, so braking does not push the car the other way.
    const float magnitude = speed < 1.0f ? (excess + 50.0f) * std::sqrt(speed) : excess + 120.0f;
    brake = backward ? magnitude : -magnitude;
    if (slideSkid < std::clamp((speed - 1.0f) * 0.2f, 0.0f, 1.0f)) slideSkid += 0.05f * tick;
  }
  const bool following = ahead.ahead < look && !reversing && racing;
  float follow = 0.0f;
  if (following) {
    // With look 30 and a car 15 ahead the factor is 5; it grows toward 10 as the gap closes and
    // stays at 1 over the last tenth of the range. Following requires ahead < look, so look is
    // above 0 here.
    const float k = std::max((look - ahead.ahead) * 10.0f / look, 1.0f);
    follow = backward ? k * speed : -k * speed;
  }
  // Overwrites the engine's pull: a car that closes in on another brakes even when it is below its
  // wanted speed.
  if (braking || following) driveForce = brake + follow;
  if (ahead.nearest < look * 0.5f && std::fabs(follow) > 0.1f) {
    brakeLamp = 1.0f;
    reverseLamp = 0.0f;
  }

  // Reversing does not pause this timer. A car that never moves starts to reverse after 3 s,
  // reverses for 1.5 s, and so comes up for a reset at about the time that first reverse ends.
  if (speed < k_StuckResetSpeed && racing && speed < wanted) {
    aiResetTime += 0.01f * tick;
    if (aiResetTime > k_StuckResetSeconds) {
      ResetIfStuck();
      // Cleared even when ResetIfStuck declines, so the next attempt comes a full wait later.
      aiResetTime = 0.0f;
    }
  } else {
    aiResetTime = 0.0f;
  }
  if (!reversing) {
    // Between resets of the timer slow spells add up: it is cleared only at 1.5 or faster, not
    // when the car merely stops wanting more speed.
    if (speed < k_StuckSpeed && racing && speed < wanted) {
      aiStuckTime += 0.01f * tick;
      if (aiStuckTime > k_StuckReverseSeconds) aiReversing = 1;
    } else if (speed >= k_StuckSpeed) {
      aiStuckTime = 0.0f;
    }
  }

  steer = std::clamp(steerAngle * k_SteerGain, -k_MaxSteer, k_MaxSteer);
  if (lateralSlip <= 0.035f || speed <= 7.0f)
    slideSkid -= 0.015f * tick;
  else
    slideSkid += 0.025f * tick;
  slideSkid = std::clamp(slideSkid, 0.0f, 1.0f);
  spinSkid = wheelspin;
  GameSounds().SetGain(SkidSound(slot), std::min(slideSkid + spinSkid, 1.0f));
  // Together with the fade near the top of the tick, the glow gains 0.006 per unit of tick under
  // braking above speed 3 and loses 0.0065 otherwise.
  if (brakeLamp <= 0.0f || speed <= 3.0f)
    brakeGlow = std::max(brakeGlow - 0.0025f * tick, 0.0f);
  else
    brakeGlow = std::min(brakeGlow + 0.01f * tick, 1.0f);
  FeedCarParticles(*this, 1.0f);

  // Holds the car on the grid by clearing its motion every tick, whatever the rules above decided.
  if (notStarted) {
    driveForce = 0.01f;
    steer = 0.0f;
    body->SetVelocity(neV3(0.0f, 0.0f, 0.0f));
    body->SetAngularMomentum(neV3(0.0f, 0.0f, 0.0f));
  }
  if (finished) {
    driveForce = ForceAgainstMotion(speed, backward, k_FinishBrakeForce);
    steer = 0.0f;
  }
  PassCheckpoint(*this, position, count);
  // Comes after every other force, so a stunned car neither pulls nor brakes, not even for the
  // finish.
  if (hitStun > 0.0f) {
    hitStun = std::max(hitStun - 0.01f * tick, 0.0f);
    driveForce = 0.0f;
  }
  if (notStarted) brakeLamp = 1.0f;
}

void Car::ResetIfStuck() {
  if (body == nullptr || !(VecLength(body->GetVelocity()) < k_ResetSpeed) ||
      !(g_FrameTicks.load(std::memory_order_relaxed) < k_ResetFrameTicks))
    return;
  // The car is turned to its starting rotation and lifted where it stands; it is not moved along
  // the course.
  body->SetRotation(startRotation);
  body->SetPos(body->GetPos() + neV3(0.0f, k_ResetLift, 0.0f));
  driveForce = 0.0f;
}
