// The driving side of the player's update: gearbox, forces, reverse, nitro,
// steering and the sounds it drives, on a body whose velocity the test sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/CarConfig.h"
#include "physics/neRigidBody.h"
#include "simulation/PlayerControls.h"
#include "simulation/PlayerUpdate.h"
#include "tests/support/PlayerFixture.h"

namespace {

// Googletest builds a new fixture object for each test, so `run` starts fresh there and then
// carries over from one Drive call to the next. Tests that reach a state over several updates,
// such as the way into reverse, depend on the order of those calls.
class PlayerDriving : public PlayerFixture {
 protected:
  // One driving update with the body moving at `velocity` (the body faces +x).
  void Drive(const PlayerKeys& keys, const neV3& velocity, float tick = 1.0f) {
    // The body and the car's own copies get the same motion, so the update sees one state
    // whichever it reads. `speed` is a length and has no sign: {-10.5, 0, 0} gives 10.5, and only
    // the velocity tells that the car rolls backward. No physics step is run here, so the force
    // set by one update does not alter the speed of the next.
    car.body->SetVelocity(velocity);
    car.velocity = velocity;
    car.speed = velocity.Length();
    DrivePlayerCar(car, keys, run, {false, false}, tick);
  }
  // Counts from the start of the test, not since the last update, so expected values add up over
  // several Drive calls.
  int Count(const char* op, SoundId id) const {
    return static_cast<int>(std::count_if(sounds.calls.begin(), sounds.calls.end(), [&](const auto& call) {
      return call.op == op && call.id == id;
    }));
  }
  float LastPitch() const {
    // Searches from the newest call back. With no pitch set yet the result is -1, which fails a
    // comparison with a pitch of 0 or more instead of passing unnoticed.
    for (auto it = sounds.calls.rbegin(); it != sounds.calls.rend(); ++it)
      if (it->op == std::string("pitch")) return it->value;
    return -1.0f;
  }

  PlayerRunState run;
  const PlayerKeys throttle{false, false, true, false, false};
  const PlayerKeys brake{false, false, false, true, false};
  const PlayerKeys none{};
};

}  // namespace

TEST(PlayerControls, ForcesByGearRatingAndNitro) {
  struct Case {
    int gear;
    float accel, boost, force;
  };
  // The force is capped at 160. In fourth, 1.35 gives 135, and a boost of 1.35 would make it
  // 182.25, so the cap applies. In first, 0.5 gives 85 with or without the boost. The last row
  // comes to about 159.96, which shows the cap does not bite early.
  const Case cases[] = {
      {1, 1.35f, 1.0f, 160.0f},  {2, 1.35f, 1.0f, 160.0f},  {3, 1.35f, 1.0f, 160.0f},
      {4, 1.35f, 1.0f, 135.0f},  {5, 1.35f, 1.0f, 121.5f},  {4, 1.35f, 1.35f, 160.0f},
      {5, 1.35f, 1.35f, 160.0f}, {1, 0.5f, 1.35f, 85.0f},   // no nitro in first gear
      {1, 0.697f * 1.35f, 1.0f, 0.697f * 1.35f * 170.0f},     // just below the cap
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ThrottleForce(c.gear, c.accel, c.boost), c.force) << "gear " << c.gear << " boost " << c.boost;
  // The sign opposes the motion: negative when rolling forward, positive when rolling backward.
  // Near a standstill the force shrinks, from 180 to 90 at speed 0.25 and to nothing at 0, so
  // braking does not push a standing car.
  EXPECT_FLOAT_EQ(ForceAgainstMotion(20.0f, false, 150.0f), -150.0f);
  EXPECT_FLOAT_EQ(ForceAgainstMotion(10.5f, true, 150.0f), 150.0f);
  EXPECT_FLOAT_EQ(ForceAgainstMotion(0.25f, false, 180.0f), -90.0f);
  EXPECT_EQ(ForceAgainstMotion(0.0f, false, 150.0f), 0.0f);
}

TEST(PlayerControls, GearsChangeAtTheirThresholds) {
  struct Case {
    int gear;
    float speed;
    int after;
  };
  // Shifting down needs a lower speed than shifting up, so a car near a threshold does not hunt
  // between gears: second comes in at 10 and is kept down to 9. One call may pass several gears.
  // From fifth at 15 it drops below 24.3 and 20.3 but not below 14.5, and so ends in third.
  const Case cases[] = {
      {0, 0.0f, 1},   {-1, 3.0f, 1},  {1, 9.99f, 1},  {1, 10.0f, 2},  {2, 9.0f, 2},   {2, 8.99f, 1},
      {2, 16.5f, 3},  {3, 14.5f, 3},  {3, 14.4f, 2},  {3, 23.3f, 4},  {4, 20.3f, 4},  {4, 28.3f, 5},
      {5, 24.3f, 5},  {5, 24.2f, 4},  {0, 30.0f, 5},  {5, 5.0f, 1},   {5, 15.0f, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(ThrottleGear(c.gear, c.speed), c.after) << c.gear << " at " << c.speed;
}

TEST(PlayerControls, RevsAndEngineLayers) {
  EXPECT_EQ(EngineRevs(0, 20.0f, 0.0f), 1000.0f);
  // Revs rise from 1000 by a rate per gear: 393.9 for each unit of speed in second, 650 in first.
  // First gear at 20 would reach 14000 and is held at 7500.
  EXPECT_FLOAT_EQ(EngineRevs(2, 10.0f, 0.0f), 1000.0f + 3939.0f);
  EXPECT_EQ(EngineRevs(1, 20.0f, 0.0f), 7500.0f);
  EXPECT_FLOAT_EQ(EngineRevs(1, 0.0f, 0.5f), 1000.0f + 3250.0f);  // the launch's spin revs
  EXPECT_FLOAT_EQ(EngineRevs(1, 6.0f, 1.0f), 1000.0f + 3900.0f);   // no launch revs from speed 6
  EXPECT_FLOAT_EQ(EngineRevs(3, 2.0f, 1.0f), 1000.0f + 557.8f);    // nor in other gears
  EngineMix idle = EngineLayerMix(1000.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(idle.gain[0], 0.25f);  // the low layer alone, at the revs' floor volume
  EXPECT_FLOAT_EQ(idle.gain[2], 0.0f);
  EXPECT_FLOAT_EQ(idle.pitch, 0.45f);
  EngineMix high = EngineLayerMix(7500.0f, 40.0f, 0.65f);
  EXPECT_EQ(high.gain[0], 0.0f);
  EXPECT_GT(high.gain[2], 0.0f);
  EXPECT_FLOAT_EQ(high.pitch, 0.45f + 6500.0f * 0.00023f);
  // Sweeps the whole rev range, since a blend between layers could leave 0 to 1 at a point that
  // the two ends do not show.
  for (float rpm = 1000.0f; rpm <= 7500.0f; rpm += 250.0f)
    for (float gain : EngineLayerMix(rpm, 10.0f, 1.0f).gain) EXPECT_TRUE(gain >= 0.0f && gain <= 1.0f) << rpm;
}

TEST(PlayerControls, SteeringGrowsTowardTheHeldSideAndCentresAtOnce) {
  // Positive is left. A tick of 1 adds 0.0077, so a tick of 10 would take 0.69 to 0.767, which is
  // cut to 0.7.
  EXPECT_FLOAT_EQ(SteerAfterTick(0.0f, true, false, 1.0f), 0.0077f);
  EXPECT_FLOAT_EQ(SteerAfterTick(-0.3f, true, false, 1.0f), 0.0077f) << "a change of side starts from 0";
  EXPECT_FLOAT_EQ(SteerAfterTick(0.69f, true, true, 10.0f), 0.7f) << "left wins, up to 0.7";
  EXPECT_FLOAT_EQ(SteerAfterTick(-0.69f, false, true, 10.0f), -0.7f);
  EXPECT_EQ(SteerAfterTick(0.5f, false, false, 1.0f), 0.0f);
}

TEST_F(PlayerDriving, AGearChangeKeepsTheForceThenCoastsAQuarterSecond) {
  car.driveForce = 42.0f;
  Drive(throttle, {0, 0, 0}, 3.125f);  // neutral to first
  EXPECT_EQ(car.gear, 1);
  EXPECT_EQ(car.driveForce, 42.0f) << "the tick of the change keeps the last force";
  EXPECT_EQ(Count("play", SoundId::Gear), 1);
  // Ticks are hundredths of a second. Seven of 3.125 make 21.875, still short of the 25 that end
  // the coast; the eighth reaches it exactly, as 3.125 has no rounding error in binary.
  for (int tick = 0; tick < 7; ++tick) {
    Drive(throttle, {0, 0, 0}, 3.125f);
    EXPECT_EQ(car.driveForce, 0.0f) << "coasting, tick " << tick;
  }
  Drive(throttle, {0, 0, 0}, 3.125f);  // 0.25 s after the change
  EXPECT_EQ(car.driveForce, 160.0f);
  EXPECT_EQ(car.brakeLamp, 0.0f);
}

TEST_F(PlayerDriving, OneGearSoundPerChangeAndRevsLiftThePitch) {
  float pitch = 0.0f;
  int changes = 0;
  for (float speed = 0.0f; speed < 32.0f; speed += 0.1f) {
    int before = car.gear;
    Drive(throttle, {speed, 0, 0});
    if (car.gear != before) ++changes;
    // Pitch is compared within first gear only, because an up-shift drops the revs: at speed 10
    // first gear gives 7500 and second 4939.
    if (car.gear == 1 && speed > 0.5f) {
      EXPECT_GE(LastPitch(), pitch) << speed;
      pitch = LastPitch();
    }
  }
  EXPECT_EQ(car.gear, 5);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(Count("play", SoundId::Gear), 5);
  EXPECT_GT(pitch, 0.45f);
}

TEST_F(PlayerDriving, BrakingAtSpeedLightsTheLampAndKeepsTheGear) {
  car.gear = 4;
  car.lateralSlip = 0.1f;  // sliding: the brake's skid adds to the slide's
  // With the throttle, fourth gear at 20 would drop to third, being below 20.3. Braking leaves the
  // gear alone.
  Drive(brake, {20, 0, 0});
  EXPECT_EQ(car.driveForce, -150.0f);
  EXPECT_EQ(car.brakeLamp, 1.0f);
  EXPECT_FLOAT_EQ(car.slideSkid, 0.035f + 0.025f);
  EXPECT_EQ(car.gear, 4);
}

TEST_F(PlayerDriving, ReverseNeedsTheBrakeReleasedAfterAStop) {
  car.gear = 2;
  Drive(brake, {0.25f, 0, 0});
  EXPECT_FLOAT_EQ(car.driveForce, -75.0f);
  Drive(brake, {0.25f, 0, 0});
  EXPECT_EQ(car.gear, 2) << "still holding the brake: no reverse";
  // An update without the brake arms reverse, so a driver who brakes to a stop and keeps holding
  // the key does not start rolling backward.
  Drive(none, {0.25f, 0, 0});
  EXPECT_EQ(car.reverseArmed, 1);
  // A tick of 25 is the full quarter second of a gear change, so the next update already has drive
  // force.
  Drive(brake, {0.25f, 0, 0}, 25.0f);  // the change to reverse
  EXPECT_EQ(car.gear, -1);
  EXPECT_EQ(car.brakeLamp, 1.0f);
  Drive(brake, {-0.25f, 0, 0}, 25.0f);
  EXPECT_EQ(car.driveForce, -135.0f);
  EXPECT_EQ(car.reverseLamp, 1.0f);
  Drive(brake, {-10.5f, 0, 0});
  EXPECT_EQ(car.driveForce, 150.0f) << "too fast backward: the brake holds it near 10";
  Drive(throttle, {-1, 0, 0});
  EXPECT_EQ(car.gear, 1);
  EXPECT_EQ(car.reverseArmed, 0);
}

TEST_F(PlayerDriving, NitroBurnsOutWithinATickAndStopsItsSound) {
  car.gear = 4;
  // A tick of 1 burns 0.3, as 50 going to 49.7 shows below. The 0.2 left here is less than that
  // and must end at 0, not below it. Speed 25 lies inside fourth gear's range, so no gear change
  // cuts the force.
  car.nitro = 0.2f;
  run.nitroFade = 0.5f;
  sounds.playing[static_cast<int>(SoundId::Nitro)] = true;
  Drive({false, false, true, false, true}, {25, 0, 0});
  EXPECT_EQ(car.nitro, 0.0f);
  EXPECT_EQ(car.driveForce, 160.0f) << "the boost still acts in this tick";
  EXPECT_EQ(Count("stop", SoundId::Nitro), 1);
  EXPECT_EQ(Count("play", SoundId::Nitro), 0);

  sounds.playing[static_cast<int>(SoundId::Nitro)] = false;
  car.nitro = 50.0f;
  Drive({false, false, true, false, true}, {25, 0, 0});
  EXPECT_EQ(Count("play", SoundId::Nitro), 1);
  EXPECT_FLOAT_EQ(car.nitro, 49.7f);
  EXPECT_EQ(car.exhaustBoost, 3.0f);
  sounds.playing[static_cast<int>(SoundId::Nitro)] = true;
  Drive(throttle, {25, 0, 0});
  EXPECT_EQ(Count("stop", SoundId::Nitro), 2);
  EXPECT_EQ(car.exhaustBoost, 1.0f);
}

TEST_F(PlayerDriving, TheBoundKeysDriveTheCar) {
  // Without a course the race side is left out, so UpdatePlayer can run here on the bound keys
  // alone.
  g_LastWaypoint = -1;
  HoldKey(Control::SteerRight, true);
  HoldKey(Control::Accelerate, true);
  car.UpdatePlayer(1.0f);
  EXPECT_EQ(car.gear, 1);
  EXPECT_LT(car.steer, 0.0f);
  HoldKey(Control::SteerRight, false);
  car.UpdatePlayer(1.0f);
  EXPECT_EQ(car.steer, 0.0f) << "released: centred in one tick";
}

TEST_F(PlayerDriving, GridHoldAndFinishBraking) {
  car.body->SetVelocity({3, 0, 1});
  car.velocity = {3, 0, 1};
  car.speed = car.velocity.Length();
  // Called directly because Drive passes both race flags as false. The first flag holds the car on
  // the grid: the body is stopped and the held throttle and steering have no effect.
  DrivePlayerCar(car, {true, false, true, false, false}, run, {true, false}, 1.0f);
  EXPECT_EQ(car.driveForce, 0.01f);
  EXPECT_EQ(car.steer, 0.0f);
  EXPECT_EQ(car.body->GetVelocity().Length(), 0.0f);

  car.body->SetVelocity({-12, 0, 0});
  car.velocity = {-12, 0, 0};
  car.speed = 12.0f;
  // The second flag brakes the car after the finish, with 180 instead of the brake key's 150,
  // whatever keys are held.
  DrivePlayerCar(car, {true, false, true, false, false}, run, {false, true}, 1.0f);
  EXPECT_EQ(car.driveForce, 180.0f) << "against the backward motion";
  EXPECT_EQ(car.steer, 0.0f);
}
