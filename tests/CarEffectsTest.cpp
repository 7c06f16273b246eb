// Where a car's particle effects are placed and how they are pushed.
#include <gtest/gtest.h>

#include "core/CarWheelGeometry.h"
#include "render/CarEffects.h"
#include "render/CarPlacement.h"

namespace {

// ExhaustPipePoint gives a pipe's place on the car, and PlaceCarEffects turns a car's pose, motion
// and engine state into world points and pushes for its wheels, pipes, dust and flame. Most tests
// start from TurnedCar, whose quarter turn and offset make a swapped axis or a wrong sign show up
// in the numbers. The wheel test fills the geometry table before it places anything.
constexpr float k_Tolerance = 1e-4f;

// A car standing at (10, 0, 20) turned a quarter to its left: forward is -z.
CarEffectInputs TurnedCar() {
  CarEffectInputs in;
  Matrix4 body;
  body.SetRotationY(90.0f);
  body.m[12] = 10.0f;
  body.m[14] = 20.0f;
  in.body = body;
  in.carId = 7;
  return in;
}

void ExpectNear(const Vector3& got, float x, float y, float z, const char* what) {
  EXPECT_NEAR(got.x, x, k_Tolerance) << what;
  EXPECT_NEAR(got.y, y, k_Tolerance) << what;
  EXPECT_NEAR(got.z, z, k_Tolerance) << what;
}

}  // namespace

TEST(CarEffects, PipePointsByFamilyAndKit) {
  struct Case {
    int32_t family, kit;
    int32_t row;  // the kit column that holds
  };
  // A kit outside 0 to 3 takes the nearest column: 7 reads column 3 and -1 reads column 0.
  const Case cases[] = {{0, 0, 0}, {0, 3, 3}, {3, 1, 1}, {5, 2, 2}, {2, 7, 3}, {4, -1, 0}};
  for (const Case& c : cases) {
    const float* p = k_ExhaustPipePositions[c.family][c.row];
    ExpectNear(ExhaustPipePoint(c.family, c.kit), p[0] + k_CarBodyOffsetX[c.family], p[1] - 0.05f, p[2], "pipe");
  }
  // The loop above takes its expected values from the same table as the code; these written-out
  // numbers also pin the table's contents.
  ExpectNear(ExhaustPipePoint(3, 0), -2.905f - 0.1863f, -0.589f, -0.667f, "family 3, plain kit");
}

TEST(CarEffects, WheelPointsAndBothPipesFollowTheBody) {
  InitCarWheelGeometry();
  CarEffectInputs in = TurnedCar();
  // A positive offset lowers the wheel by that amount, and the two different values show that each
  // wheel takes its own.
  in.wheelOffset[0] = 1.0f;
  in.wheelOffset[2] = 0.5f;
  in.bodyKit = 1;
  CarEffectPlacement out;
  ASSERT_TRUE(PlaceCarEffects(in, out));
  // Model 7 is body 1: axles 4.335 from the centre; local front x = 4.335 / 1.67 x 0.77.
  const float front = 4.335f / 1.67f * 0.77f;
  // Turned a quarter left, local (x, y, z) lies at world (10 + z, y, 20 - x).
  ExpectNear(out.wheels[0], 10.0f - 1.1f, -1.0f, 20.0f - front, "front right");
  // The front distance comes to about 2.0, so this wheel lies near (11.1, 0, 18.0) and the rear
  // ones near z = 22.0.
  ExpectNear(out.wheels[1], 10.0f + 1.1f, 0.0f, 20.0f - front, "front left");
  ExpectNear(out.wheels[2], 10.0f + 1.1f, -0.5f, 20.0f + front, "rear right");
  ExpectNear(out.wheels[3], 10.0f - 1.1f, 0.0f, 20.0f + front, "rear left");
  const Vector3 pipe = ExhaustPipePoint(1, 1);
  ExpectNear(out.pipes[0], 10.0f + pipe.z, pipe.y, 20.0f - pipe.x, "first pipe");
  // Only the local z changes sign, which after the quarter turn appears as world x.
  ExpectNear(out.pipes[1], 10.0f - pipe.z, pipe.y, 20.0f - pipe.x, "second pipe: moved, not mirrored in x");
}

TEST(CarEffects, DustIsPushedAgainstTheMotionAndBySpinningWheels) {
  struct Case {
    const char* what;
    neV3 velocity;
    float wheelspin;
    int32_t gear;
    // The front push depends on the motion alone; the rear one also takes the direction of driven,
    // spinning wheels.
    Vector3 front, rear;
  };
  // Forward is -z. Moving forward at 20: the dust goes back (+z).
  const Case cases[] = {
      {"rolling", {0, 0, -20}, 0.0f, 1, {0, 0, 100}, {0, 0, 100}},
      {"crawling below 1", {0, 0, -0.9f}, 0.0f, 1, {0, 0, 0}, {0, 0, 0}},
      {"spinning in first from rest", {0, 0, -0.5f}, 1.0f, 1, {0, 0, 0}, {0, 0, 100}},
      {"spinning in first while sliding sideways", {20, 0, 0}, 0.5f, 1, {-100, 0, 0}, {-70.7107f, 0, 70.7107f}},
      {"spinning in reverse", {0, 0, 0}, 1.0f, -1, {0, 0, 0}, {0, 0, -100}},
      {"spin in neutral pushes nothing extra", {0, 0, 0}, 1.0f, 0, {0, 0, 0}, {0, 0, 0}},
  };
  // In the sideways row the rear combines (-1, 0, 0) from the motion with (0, 0, 1) from the spin
  // and is brought back to length 100, hence 70.7107 on each axis and not 100.
  for (const Case& c : cases) {
    CarEffectInputs in = TurnedCar();
    in.velocity = c.velocity;
    in.wheelspin = c.wheelspin;
    in.gear = c.gear;
    CarEffectPlacement out;
    ASSERT_TRUE(PlaceCarEffects(in, out));
    ExpectNear(out.frontDustPush, c.front.x, c.front.y, c.front.z, c.what);
    ExpectNear(out.rearDustPush, c.rear.x, c.rear.y, c.rear.z, c.what);
  }
}

TEST(CarEffects, ExhaustBoostCapsThePushButNotTheFlame) {
  struct Case {
    float boost, push, flame;
  };
  // Boost 1 pushes with 120, but 3 gives 240 rather than 360, while the flame follows the boost
  // all the way to 3.
  for (const Case& c : {Case{1.0f, 120.0f, 1.0f}, Case{3.0f, 240.0f, 3.0f}, Case{0.0f, 0.0f, 0.0f}}) {
    CarEffectInputs in = TurnedCar();
    in.exhaustBoost = c.boost;
    CarEffectPlacement out;
    ASSERT_TRUE(PlaceCarEffects(in, out));
    ExpectNear(out.exhaustPush, 0.0f, 0.0f, c.push, "backward along +z");
    EXPECT_FLOAT_EQ(out.flameScale, c.flame);
  }
}

TEST(CarEffects, ACarOutsideTheCatalogueHasNoEffects) {
  // 18 is the first id past the last model, 17; the caller learns from the false result that there
  // is no placement to use.
  for (int32_t id : {-1, 18, 1000}) {
    CarEffectInputs in = TurnedCar();
    in.carId = id;
    CarEffectPlacement out;
    EXPECT_FALSE(PlaceCarEffects(in, out)) << id;
  }
}
