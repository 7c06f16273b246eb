// The car's body on a real simulator: how it is built, how it settles on its
// springs, and which way the driving forces push it.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/SkidMarks.h"
#include "tests/support/CarRig.h"

namespace {

constexpr float k_Pi = 3.14159265f;

// A car settled on its springs facing +x, then moving forward at speed.
void Launch(CarRig& rig, float speed) {
  rig.Settle();
  rig.car.body->SetVelocity({speed, 0, 0});
}

// Ticks until the car no longer moves forward; gives up after limit ticks.
int TicksToStop(CarRig& rig, int limit) {
  int ticks = 0;
  while (rig.ForwardSpeed() > 0.0f && ticks < limit) {
    rig.Tick();
    ++ticks;
  }
  return ticks;
}

}  // namespace

// The yaw follows from the heading: (0, 0, -1) gives a quarter turn, and the body's x axis, (cos
// yaw, 0, -sin yaw), then comes out as (0, 0, -1) again.
TEST(CarPhysics, BuildsTheBodyFacingTheHeading) {
  struct Case {
    int carId;
    neV3 heading;
    float yaw;
    float axleX;
  };
  const Case cases[] = {
      {0, {1, 0, 0}, 0.0f, 2.1025f},
      {1, {0, 0, -1}, k_Pi / 2, 1.9988f},
      {6, {0, 0, 1}, -k_Pi / 2, 2.1025f},  // model 6 has the body of model 0
      {7, {-3, 0, 0}, k_Pi, 1.9988f},      // only the heading's direction counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "car " << c.carId << " yaw " << c.yaw);
    CarRig rig(0, 0, {0, -100, 0});  // a throwaway body; the car below is the one looked at
    Car& car = rig.car;
    car.carId = c.carId;
    // These stale values are planted so that the checks at the end prove CreatePhysics resets
    // them: nitro must go from 5 to 100, and skid heads from 7 to 0.
    car.nitro = 5.0f;
    for (int w = 0; w < k_CarWheelCount; ++w) {
      car.skidHead[w] = car.skidHeadSim[w] = car.skidHeadRender[w] = 7;
      car.skidActive[w] = 1;
    }
    car.slideSkid = car.spinSkid = 0.4f;
    car.CreatePhysics(rig.scene.sim, {5, 2, -3}, c.heading);
    // Read only after CreatePhysics, which gives the car a new body; a pointer taken before would
    // be the throwaway one.
    neRigidBody* body = car.body;

    const neM3 rotation = body->GetRotationM3();
    EXPECT_NEAR(rotation[0].x, std::cos(c.yaw), 1e-5f);
    EXPECT_NEAR(rotation[0].z, -std::sin(c.yaw), 1e-5f);
    EXPECT_NEAR(rotation[1].y, 1.0f, 1e-5f);
    EXPECT_NEAR(body->GetPos().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body->GetPos().y, 2.0f, 1e-5f);

    // The order of the shapes is part of the check: the chassis comes first, then wheels 0 to 3.
    // The geometry and sensor cursors are separate, so one loop can advance both.
    body->BeginIterateGeometry();
    const neGeometry* chassis = body->GetNextGeometry();
    ASSERT_NE(chassis, nullptr);
    EXPECT_EQ(chassis->GetKind(), neGeometry::Kind::Box);
    EXPECT_EQ(chassis->GetMaterialIndex(), 1);
    EXPECT_FLOAT_EQ(chassis->GetBoxSize().x, 6.5f);
    EXPECT_FLOAT_EQ(chassis->GetTransform().pos.y, 0.1f);
    body->BeginIterateSensor();
    for (int w = 0; w < k_CarWheelCount; ++w) {
      SCOPED_TRACE(w);
      // Wheels 0 and 1 are the front axle at +x, 2 and 3 the rear at -x. Even wheels sit on the +z
      // side, odd ones on the -z side.
      const float x = w < 2 ? c.axleX : -c.axleX, side = w % 2 == 0 ? 1.0f : -1.0f;
      const neGeometry* wheel = body->GetNextGeometry();
      ASSERT_NE(wheel, nullptr);
      EXPECT_EQ(wheel->GetKind(), neGeometry::Kind::Sphere);
      EXPECT_EQ(wheel->GetMaterialIndex(), 3);
      EXPECT_FLOAT_EQ(wheel->GetSphereDiameter(), 0.4f);
      EXPECT_NEAR(wheel->GetTransform().pos.x, x, 1e-4f);
      EXPECT_FLOAT_EQ(wheel->GetTransform().pos.y, -0.65f);
      EXPECT_FLOAT_EQ(wheel->GetTransform().pos.z, 1.25f * side);
      const neSensor* sensor = body->GetNextSensor();
      ASSERT_NE(sensor, nullptr);
      EXPECT_NEAR(sensor->GetLinePos().x, x, 1e-4f);
      EXPECT_FLOAT_EQ(sensor->GetLinePos().y, -0.25f);
      EXPECT_FLOAT_EQ(sensor->GetLinePos().z, 1.35f * side);
      EXPECT_FLOAT_EQ(sensor->GetLineVector().y, -1.0f);
      EXPECT_EQ(car.skidHead[w] + car.skidHeadSim[w] + car.skidHeadRender[w], 0);
      EXPECT_EQ(car.skidActive[w], 0);
    }
    // Both cursors must be exhausted after four wheels, which shows that no extra shape or sensor
    // was attached.
    EXPECT_EQ(body->GetNextSensor(), nullptr);
    EXPECT_EQ(body->GetNextGeometry(), nullptr);

    EXPECT_EQ(body->GetMass(), 100.0f);
    EXPECT_FLOAT_EQ(body->GetInertiaTensor().x, 1584.375f);
    // The controller callback gets from the body back to its car through this value, so it must be
    // the address of the car itself.
    EXPECT_EQ(body->GetUserData(), reinterpret_cast<uintptr_t>(&car));
    EXPECT_EQ(body->GetCollisionID(), 0);
    ASSERT_NE(body->GetController(0), nullptr);
    EXPECT_EQ(body->GetController(1), nullptr);
    EXPECT_EQ(body->GetController(0)->GetCallback(), &g_CarControllerCallback);
    EXPECT_EQ(body->GetController(0)->GetPeriod(), 0);

    EXPECT_EQ(car.nitro, 100.0f);
    EXPECT_EQ(car.exhaustBoost, 1.0f);
    EXPECT_EQ(car.slideSkid + car.spinSkid, 0.0f);
    // Only a range is checked here. It lies one higher than the 0 to 1.99 of a car that has not
    // yet been given a body for a race.
    EXPECT_GE(car.startRevPhase, 1.0f);
    EXPECT_LE(car.startRevPhase, 2.99f);
  }
}

TEST(CarPhysics, SettlesOnItsSprings) {
  // The rest height is about 0.998, so these drops run from a slight sag to a real fall. All must
  // end in the same pose, whatever the height.
  for (float height : {1.05f, 1.5f, 4.0f}) {
    SCOPED_TRACE(testing::Message() << "dropped from " << height);
    CarRig rig(0, 0, {0, height, 0});
    rig.Settle();
    for (int w = 0; w < k_CarWheelCount; ++w)
      EXPECT_NEAR(rig.car.wheelOffset[w], w < 2 ? 0.977f : 1.018f, 0.005f) << w;
    EXPECT_NEAR(rig.car.body->GetPos().y, 0.998f, 0.005f);
    EXPECT_LT(rig.Speed(), 0.01f);
    // The two low drops must be caught by the springs alone, with no touch counted. The drop from
    // 4 only has to come to rest in the right place.
    if (height < 2.0f) {
      EXPECT_EQ(rig.Touches(), 0);
    }
  }
}

// With no steering the forces of the left and right wheels must cancel, so any sideways speed or
// yaw here points to an asymmetry between the sides.
TEST(CarDriving, FullDriveFromRestGoesStraight) {
  CarRig rig;
  rig.Settle();
  rig.car.driveForce = 160.0f;
  rig.Tick(60);
  const neV3 v = rig.Velocity();
  EXPECT_NEAR(v.x, 7.6f, 0.3f);
  EXPECT_NEAR(v.z, 0.0f, 0.01f);
  EXPECT_NEAR(rig.YawRate(), 0.0f, 0.001f);
}

TEST(CarDriving, SteeringTurnsTowardItsSign) {
  float yawRates[2];
  for (int side = 0; side < 2; ++side) {
    // A fresh rig for each side gives both runs the same start, which the mirror check below
    // depends on.
    CarRig rig;
    Launch(rig, 12.0f);
    rig.car.driveForce = 30.0f;
    rig.car.steer = side == 0 ? 0.1f : -0.1f;
    rig.Tick(60);
    yawRates[side] = rig.YawRate();
    EXPECT_EQ(rig.car.body->GetRotationM3()[0].z < 0.0f, side == 0);  // +0.1 turns the nose to -z
  }
  EXPECT_NEAR(yawRates[0], 0.3f, 0.05f);  // the nose turns toward -z
  // The tolerance is one percent of the first rate, about 0.003 at 0.3. It works only because the
  // line above has already required that rate to be positive.
  EXPECT_NEAR(yawRates[1], -yawRates[0], 0.01f * yawRates[0]);
}

TEST(CarDriving, BrakingStopsSoonerThanCoasting) {
  CarRig braking, coasting;
  Launch(braking, 12.0f);
  Launch(coasting, 12.0f);
  // The force is set after the launch, so it plays no part in the settling.
  braking.car.driveForce = -150.0f;
  // A coasting car that is still rolling after 3000 ticks counts as 3000, which still satisfies
  // the comparison. The limit of 200 then holds the brakes to an absolute standard.
  const int brakingTicks = TicksToStop(braking, 3000), coastingTicks = TicksToStop(coasting, 3000);
  EXPECT_LT(brakingTicks, coastingTicks);
  EXPECT_LT(brakingTicks, 200);
}

TEST(CarDriving, ReverseDriveBacksAway) {
  CarRig rig;
  rig.Settle();
  // The same sign of force that brakes a car rolling forward must drive a standing one backwards.
  rig.car.driveForce = -135.0f;
  rig.Tick(60);
  EXPECT_LT(rig.ForwardSpeed(), -3.0f);
  EXPECT_NEAR(rig.Velocity().z, 0.0f, 0.01f);
}

TEST(CarDriving, WheelspinTurnsOnlyTheRearWheelsInFirstGear) {
  struct Case {
    int gear;
    bool rearTurns;
  };
  for (const Case& c : {Case{1, true}, Case{-1, true}, Case{3, false}}) {
    SCOPED_TRACE(testing::Message() << "gear " << c.gear);
    CarRig rig;
    rig.Settle();
    rig.car.gear = c.gear;
    rig.car.wheelspin = 1.0f;
    // The roll is copied before a single tick, since the car stands still and any large change
    // must come from wheelspin rather than from travel.
    float before[k_CarWheelCount];
    std::copy(std::begin(rig.car.wheelRoll), std::end(rig.car.wheelRoll), before);
    rig.Tick();
    for (int w = 0; w < k_CarWheelCount; ++w) {
      const float turned = std::fabs(rig.car.wheelRoll[w] - before[w]);
      // One comparison covers both directions: rear wheels must turn in gears 1 and -1, and front
      // wheels must stay still in each gear tried.
      EXPECT_EQ(turned > 1.0f, c.rearTurns && w >= 2) << w << " turned " << turned;
    }
  }
}

namespace {

// A fingerprint of every skid ring of every slot.
double SkidMarksSum() {
  double sum = 0.0;
  for (const auto& slot : g_SkidMarks)
    for (const auto& ring : slot)
      for (const SkidSegment& s : ring)
        sum += s.newLeft.Load().Length() + s.oldRight.Load().Length() + s.newAlpha + s.oldAlpha;
  return sum;
}

}  // namespace

TEST(CarDriving, SlidingLaysMarksOnTheGround) {
  CarRig rig(0, 2);
  Launch(rig, 12.0f);
  rig.car.slideSkid = 1.0f;
  rig.Tick(10);
  for (int w = 0; w < k_CarWheelCount; ++w) {
    SCOPED_TRACE(w);
    // This stops the test before the next line, where a head of 0 would index the ring at -1. The
    // head is the next place to write, so the newest segment is one before it.
    ASSERT_GT(rig.car.skidHead[w], 2);
    const SkidSegment& newest = g_SkidMarks[2][w][rig.car.skidHead[w] - 1];
    EXPECT_NEAR(VecDistance(newest.newLeft.Load(), newest.newRight.Load()), 0.5f, 1e-3f);
    EXPECT_NEAR(newest.newLeft.Load().y, 0.05f, 1e-3f);
    EXPECT_NEAR(newest.oldRight.Load().y, 0.05f, 1e-3f);
    EXPECT_NEAR(newest.newAlpha, 0.5f, 1e-4f);  // front and rear alike at slide level 1
    // The car runs along x, so the mean z of the two edges is the middle of the mark. The sensor
    // stands at 1.35, and 1.35 - 0.2 = 1.15 on either side.
    const float inside = std::fabs(newest.newLeft.Load().z + newest.newRight.Load().z) / 2.0f;
    EXPECT_NEAR(inside, 1.15f, 0.01f);  // 0.2 inside the sensor's contact
  }
}

TEST(CarDriving, CarWithoutASlotLaysNoMarks) {
  CarRig rig(0, -1);
  Launch(rig, 12.0f);
  // The rings are global and may hold marks from other tests, so the sum is compared with its
  // earlier value and not with zero.
  const double before = SkidMarksSum();
  rig.car.slideSkid = 1.0f;
  rig.Tick(10);
  EXPECT_EQ(SkidMarksSum(), before);
  for (int w = 0; w < k_CarWheelCount; ++w) {
    // The wheel still counts as skidding without a slot; only the writing of segments, and with it
    // the head, is held back.
    EXPECT_EQ(rig.car.skidActive[w], 1) << w;
    EXPECT_EQ(rig.car.skidHead[w], 0) << w;
  }
}

TEST(CarDriving, DragSlowsAThrownCarWithoutReversingIt) {
  // The car starts far above the ground, so drag and gravity shape its speed instead of the tyres.
  CarRig rig(0, 0, {0, 500, 0}, {1, 0, 0}, -1.0f);
  rig.car.body->SetVelocity({400, 0, 0});
  for (int tick = 0; tick < 60; ++tick) {
    rig.Tick();
    const neV3 v = rig.Velocity();
    // Checked on each tick, because a drag step that takes away more than the whole speed flips
    // its sign, and the error can then grow until the numbers overflow. The high starting speed
    // provokes this.
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << tick;
    ASSERT_GT(v.x, 0.0f) << tick;
  }
  EXPECT_LT(rig.Velocity().x, 100.0f);
  // The car must still be falling: drag may slow the drop but not cancel gravity.
  EXPECT_LT(rig.Velocity().y, -5.0f);
}
