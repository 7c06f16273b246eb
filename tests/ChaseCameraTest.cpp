// The chase camera's step on its state record: the heading and up smoothing,
// the roll into turns, the gear-shift kick, the finish orbit, and the
// noses-down and roofs-down a crash can leave the car in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/View.h"
#include "simulation/ChaseCamera.h"
#include "simulation/ChasePose.h"

namespace {

// Steps a camera state record with hand-made inputs and checks the resulting vectors, so no car or
// window is needed. Most tests begin with a level camera looking along +x and a car facing -z,
// then call StepChaseCamera once or until the smoothing has settled. The state carries over from
// step to step, while the inputs describe one frame. The last test also stores its state in the
// shared globals and builds a view from it, which is why the test of their starting values has to
// run before it.
ChaseCameraState StartState() {
  ChaseCameraState s;
  s.up.Set(0, 1, 0);
  s.upTarget.Set(0, 1, 0);
  s.dir.Set(1, 0, 0);
  return s;
}

// The forward vector is flat and a quarter turn away from the starting direction, so heading
// smoothing has a distance to cover.
ChaseCameraInputs Driving(float tick, float speed = 20.0f, float steer = 0.0f) {
  ChaseCameraInputs in;
  in.position.Set(10, 2, 30);
  in.forward.Set(0, 0, -1);
  in.speed = speed;
  in.steer = steer;
  in.tick = tick;
  return in;
}

// Catches infinities as well as NaN, in each component.
bool Finite(const neV3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(ChaseCamera, StartsWithAnUpVectorAndADirection) {
  EXPECT_EQ(g_ChaseUp.y, 1.0f);  // read before any test stores a state
  // A zero direction would give the view nothing to look along before the first step.
  EXPECT_NEAR(g_ChaseDir.Length(), 1.0f, 1e-6f);
}

// The limit lies between ticks of 9.4 and 9.5. At 9.5 the target heading still turns to the car's
// -z, but the heading itself waits for a shorter frame.
TEST(ChaseCamera, SlowFrameHoldsTheHeadingButMovesTheUpVector) {
  ChaseCameraState s = StartState();
  // Tilted and short of unit length, so that its move towards the level target shows in both x and
  // y.
  s.up.Set(0.3f, 0.8f, 0.0f);
  StepChaseCamera(s, Driving(9.5f));
  EXPECT_EQ(s.headingX, 1.0f);
  EXPECT_EQ(s.headingZ, 0.0f);
  EXPECT_FLOAT_EQ(s.headingTargetZ, -1.0f);
  EXPECT_LT(s.up.x, 0.3f);
  EXPECT_GT(s.up.y, 0.8f);

  StepChaseCamera(s, Driving(9.4f));
  EXPECT_LT(s.headingX, 1.0f);
  EXPECT_LT(s.headingZ, 0.0f);
}

// Steering of 0.09 is too little for a roll at speed 30, and speed 5 is too slow for one at
// steering 0.5. The last two cases roll, in opposite directions.
TEST(ChaseCamera, RollFollowsSteeringAndSpeed) {
  struct Case {
    float speed, steer;
    bool rolls;
  } cases[] = {{30, 0.09f, false}, {30, -0.09f, false}, {5, 0.5f, false}, {30, 0.5f, true}, {50, -0.5f, true}};
  for (const Case& c : cases) {
    ChaseCameraState s = StartState();
    ChaseCameraInputs in = Driving(1.0f, c.speed, c.steer);
    in.forward.Set(0.6f, 0.0f, 0.8f);  // a dir with both flat parts, so both turns show
    for (int i = 0; i < 1000; ++i) StepChaseCamera(s, in);
    // The y part of a unit up vector is the cosine of its tilt; the clamp keeps a value rounded
    // just past 1 from giving NaN.
    const float tilt = std::acos(std::clamp(s.upTarget.y, -1.0f, 1.0f));
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " steer " << c.steer);
    if (!c.rolls) {
      EXPECT_NEAR(s.upTarget.x, 0.0f, 1e-6f);
      EXPECT_NEAR(s.upTarget.z, 0.0f, 1e-6f);
      EXPECT_NEAR(s.up.y, 1.0f, 1e-4f);
    } else {
      // The full 0.2 radians, split over the two turns by the look direction.
      const float expected = std::hypot(0.2f * s.dir.x, 0.2f * s.dir.z);
      EXPECT_NEAR(tilt, expected, 0.01f);
      EXPECT_NEAR(s.up.x, s.upTarget.x, 1e-3f);
      // The roll's sign follows the steering: with dir.x positive, a steer of -0.5 needs a
      // negative z.
      EXPECT_GT(s.upTarget.z * c.steer * s.dir.x, 0.0f);
    }
  }
}

TEST(ChaseCamera, GearShiftKickIsNeverPositiveAndGoneAtSpeed) {
  EXPECT_EQ(GearShiftKick(1.5f, 30.0f, 0.0f), 0.0f);
  EXPECT_EQ(GearShiftKick(1.0f, 45.0f, 1.0f), 0.0f);
  EXPECT_NEAR(GearShiftKick(1.499f, 10.0f, 0.0f), -0.2f, 1e-4f);  // deepest just below 1.5
  EXPECT_NEAR(GearShiftKick(1.501f, 10.0f, 1.0f), -0.3f, 1e-4f);
  // Halfway from 0.5 to 1.5 gives half of the 0.2 depth, and half of speed 45 scales it by sin(pi
  // / 4), so the kick is about -0.0707.
  EXPECT_NEAR(GearShiftKick(1.0f, 22.5f, 0.0f), -0.1f * std::sin(0.25f * 3.1415927f), 1e-4f);
  EXPECT_EQ(GearShiftKick(2.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_EQ(GearShiftKick(0.5f, 10.0f, 0.0f), 0.0f);
  for (float j = 0.0f; j <= 2.0f; j += 0.01f) EXPECT_LE(GearShiftKick(j, 10.0f, 0.5f), 0.0f) << j;
}

TEST(ChaseCamera, AfterTheFinishItCirclesInFrontLookingBack) {
  ChaseCameraState s = StartState();
  s.orbitAngle = 1.0f;
  ChaseCameraInputs in = Driving(1.0f);
  in.finished = true;
  for (int i = 0; i < 2000; ++i) StepChaseCamera(s, in);  // the heading settles on the orbit
  const neV3 h(s.headingX, 0.0f, s.headingZ);
  // Built from the smoothed heading and not from orbitAngle, because the heading lags behind. The
  // eye is 7 ahead of the car and the centre 2.8 behind it, so the view looks back across the car.
  const neV3 expectedEye = in.position + h * 7.0f + neV3(0, 1.85f, 0);
  const neV3 expectedCentre = in.position + neV3(0, 0.5f, 0) - h * 2.8f;
  EXPECT_NEAR((s.eye - expectedEye).Length(), 0.0f, 1e-4f);
  EXPECT_NEAR((s.centre - expectedCentre).Length(), 0.0f, 1e-4f);
  EXPECT_GT(h.Length(), 0.9f);  // it trails the orbit a little
  EXPECT_GE(s.orbitAngle, 0.0f);
  EXPECT_LT(s.orbitAngle, 6.2831853f);  // 2000 ticks make three turns, kept within one
}

// Vertical and zero forwards have no flat heading to normalise, and (-1, 0, 0) is directly
// opposite the starting direction, where a plain blend could pass through zero.
TEST(ChaseCamera, StaysUsableWhateverWayTheCarLies) {
  struct Fixture {
    const char* name;
    neV3 forward;
    float speed, tick;
  } fixtures[] = {
      {"nose down", {0, -1, 0}, 20, 1},  {"nose up", {0, 1, 0}, 20, 10},
      {"roof down", {-1, 0, 0}, 20, 1},  {"no matrix yet", {0, 0, 0}, 0, 0},
      {"speed 0", {1, 0, 0}, 0, 1},      {"nearly down", {1e-4f, -1, 0}, 30, 10},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    ChaseCameraState s = StartState();
    ChaseCameraInputs in = Driving(f.tick, f.speed, 0.5f);
    in.forward = f.forward;
    for (int i = 0; i < 1000; ++i) {
      // A fixture tick of 1 alternates with 9, 10 with 0, and 0 with 10.
      in.tick = (i % 2) ? f.tick : 10.0f - f.tick;  // ticks 0 and 10 interleaved with the fixture's
      StepChaseCamera(s, in);
      ASSERT_TRUE(Finite(s.eye) && Finite(s.centre) && Finite(s.dir) && Finite(s.up)) << i;
      ASSERT_NEAR(s.dir.Length(), 1.0f, 1e-4f) << i;
      // An up vector parallel to the direction would leave no sideways axis for the view.
      ASSERT_GT(s.up.Cross(s.dir).Length(), 0.1f) << i;
    }
    // SetupViewAndFrustum takes no camera state as an argument, so the last state is stored in the
    // globals first.
    StoreChaseCamera(s);
    float planes[6][4];
    SetupViewAndFrustum(k_CameraRace, 0, planes);
    for (const auto& plane : planes) {
      // A degenerate view would show up here as a plane normal that is zero or not finite.
      const float normal = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
      EXPECT_TRUE(std::isfinite(normal) && std::isfinite(plane[3]));
      EXPECT_GT(normal, 1e-3f);
    }
  }
}


}  // namespace
