// The driving model's rules one at a time: tyre grip, drag and rolling
// resistance, the drawn steering angle, the rear wheel's turn and the laying
// of skid strips.
#include <gtest/gtest.h>

#include <cmath>

#include "core/VecMath.h"
#include "simulation/CarForceModel.h"
#include "simulation/SkidMarks.h"
#include "tests/support/SkidFixture.h"

TEST(CarForceModel, GripAgainstTheSidewaysMotion) {
  struct Case {
    float sideways;
    bool front;
    float grip;
  };
  const Case cases[] = {
      {0.25f, true, 115.0f}, {0.25f, false, 115.0f},  // 230 x sqrt(0.25)
      {0.99f, true, 228.85f},                         // still sliding: the front's 250 starts at 1
      {1.0f, true, 250.0f},  {1.0f, false, 230.0f},
      {7.0f, true, 250.0f},  {7.0f, false, 230.0f},
      {0.0f, true, 0.0f},    {0.0f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sideways << (c.front ? " front" : " rear"));
    const neV3 w = neV3(0.6f, 0.0f, -0.8f) * c.sideways;
    const neV3 grip = WheelGrip(w, c.front);
    EXPECT_NEAR(grip.Length(), c.grip, 0.01f);
    if (c.sideways > 0.0f) {
      EXPECT_NEAR(grip.Dot(w) / (grip.Length() * w.Length()), -1.0f, 1e-5f);
    }
  }
}

TEST(CarForceModel, DragAndRollingResistance) {
  struct Case {
    float speed;
    float resistance;
  };
  const Case cases[] = {
      {0.0f, 0.0f},
      {0.5f, 50.0f},                                  // the creep brake below speed 1
      {1.0f, 0.12f},                                  // no drag yet
      {2.0f, 0.24f + 0.004f * std::pow(2.0f, 3.5f)},  // 0.24 + 0.045
      {200.0f, 24.0f + 0.004f * std::pow(200.0f, 3.5f)},
      // Past about 215 one sub-step would turn the car around: the
      // resistance stops at what brings it to rest in the longest sub-step.
      {400.0f, k_CarMass * 400.0f / k_LongestCarSubStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    const neV3 u = neV3(0.0f, -0.6f, 0.8f) * c.speed;
    const neV3 f = DragAndRollingResistance(u);
    EXPECT_NEAR(f.Length(), c.resistance, c.resistance * 1e-4f + 1e-5f);
    if (c.speed > 0.0f) {
      EXPECT_NEAR(f.Dot(u) / (f.Length() * u.Length()), -1.0f, 1e-5f);
    }
  }
}

TEST(CarForceModel, DrawnSteeringFollowsAtALimitedRate) {
  constexpr float k_Ticks = 1.6667f, k_Step = 0.02f * k_Ticks;
  struct Case {
    const char* name;
    float shown, steer, settledAt;
  };
  const Case cases[] = {
      {"from below", -0.3f, 0.1f, 0.1f},
      {"from above", 0.5f, 0.1f, 0.1f},
      {"beyond the lock", 0.0f, 1.0f, 0.7f},
      {"beyond the other lock", 0.0f, -1.0f, -0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float shown = c.shown;
    shown = EaseSteerShown(shown, c.steer, k_Ticks);
    EXPECT_NEAR(std::fabs(shown - c.shown), k_Step, 1e-5f);  // one step per call
    for (int call = 0; call < 100; ++call) {
      shown = EaseSteerShown(shown, c.steer, k_Ticks);
      if (call < 50) continue;
      // It hovers just below the target, never above it.
      EXPECT_LE(shown, c.settledAt);
      EXPECT_GT(shown, c.settledAt - k_Step);
    }
  }
}

TEST(CarForceModel, RearWheelTurnsWithTheLargerOfRollingAndWheelspin) {
  const float spin = k_WheelTurnPerDistance / 1.06f * 10.0f * 1.6667f;  // full wheelspin, one tick
  struct Case {
    const char* name;
    float rolling;
    int gear;
    float turn;
  };
  const Case cases[] = {
      {"first gear at rest", 0.0f, 1, spin},
      {"reverse at rest", 0.0f, -1, -spin},
      {"third gear at rest", 0.0f, 3, 0.0f},
      {"neutral", 0.0f, 0, 0.0f},
      {"rolling faster than the spin", 2.0f * spin, 1, 2.0f * spin},
      {"rolling slower than the spin", 0.5f * spin, 1, spin},
      {"rolling in second gear", 3.0f, 2, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(RearWheelTurn(c.rolling, 1.06f, 1.0f, c.gear, 1.6667f), c.turn, 1e-4f);
  }
}

TEST(CarForceModel, DriftAssistOnlyWhileSteeringAndSliding) {
  const neV3 forward(1, 0, 0), drift(0, 0, 1);
  struct Case {
    float steer, sideways;
    bool turned;
  };
  for (const Case& c : {Case{0.0f, 5.0f, false}, Case{0.3f, 2.0f, false}, Case{-0.3f, 3.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "steer " << c.steer << " sideways " << c.sideways);
    const neV3 axis = DriftAssistAxis(forward, drift, c.steer, c.sideways, 1.6667f);
    EXPECT_NEAR(axis.Length(), 1.0f, 1e-5f);
    EXPECT_EQ(axis.z > 0.01f, c.turned);
  }
}

namespace {

// One wheel's strip state and a ring of its own.
struct StripFixture : SkidStripState {
  SkidSegment ring[k_SkidRingLength];

  int Lay(const neV3& centre, float alpha, bool withRing = true) {
    return LaySkidStrip(Strip(), withRing ? ring : nullptr, centre, neV3(0, 0, -1), alpha);
  }
};

}  // namespace

TEST(SkidMarks, AJumpIsSpreadOverTwentyEvenSegments) {
  StripFixture f;
  EXPECT_EQ(f.Lay({0, 0.05f, 0}, 0.5f), 0);  // the strip starts where it is
  EXPECT_EQ(f.active, 1);
  EXPECT_EQ(f.Lay({30, 0.05f, 0}, 0.5f), 20);
  EXPECT_EQ(f.head, 20);
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    const SkidSegment& s = f.ring[k];
    EXPECT_NEAR(s.oldLeft.Load().x, 1.5f * k, 1e-4f);
    EXPECT_NEAR(s.newLeft.Load().x, 1.5f * (k + 1), 1e-4f);
    EXPECT_NEAR(s.newLeft.Load().z, 0.25f, 1e-6f);  // left is the side's negative
    EXPECT_NEAR(s.newRight.Load().z, -0.25f, 1e-6f);
    EXPECT_NEAR(s.oldAlpha, 0.5f * k / 20.0f, 1e-6f);  // fading in from the strip's start
    EXPECT_NEAR(s.newAlpha, 0.5f * (k + 1) / 20.0f, 1e-6f);
  }
  EXPECT_NEAR(f.lastCentre.x, 30.0f, 1e-6f);
  EXPECT_EQ(f.lastAlpha, 0.5f);
}

TEST(SkidMarks, ShortMovesWaitAndTheStripJoinsUp) {
  StripFixture f;
  f.Lay({0, 0, 0}, 1.0f);
  EXPECT_EQ(f.Lay({0.25f, 0, 0}, 1.0f), 0);  // 0.25 is not yet past the step
  EXPECT_EQ(f.Lay({0.2f, 0, 0.1f}, 1.0f), 0);
  EXPECT_EQ(f.Lay({0.3f, 0, 0}, 1.0f), 1);
  EXPECT_EQ(f.Lay({2.9f, 0, 0}, 1.0f), 2);  // 2.6 covered: two segments of 1.3
  EXPECT_NEAR(f.ring[1].oldLeft.Load().x, f.ring[0].newLeft.Load().x, 1e-6f);
  EXPECT_NEAR(f.ring[2].newLeft.Load().x, 2.9f, 1e-6f);
}

TEST(SkidMarks, TheRingWrapsToItsStart) {
  StripFixture f;
  f.head = k_SkidRingLength - 1;
  f.Lay({0, 0, 0}, 1.0f);
  EXPECT_EQ(f.Lay({2.5f, 0, 0}, 1.0f), 2);
  EXPECT_EQ(f.head, 1);
  EXPECT_NEAR(f.ring[k_SkidRingLength - 1].newLeft.Load().x, 1.25f, 1e-6f);
  EXPECT_NEAR(f.ring[0].newLeft.Load().x, 2.5f, 1e-6f);
}

TEST(SkidMarks, AFadedStripEndsAndTheNextStartsApart) {
  StripFixture f;
  f.Lay({0, 0, 0}, 1.0f);
  f.Lay({5, 0, 0}, 1.0f);
  const int32_t head = f.head;
  EXPECT_EQ(f.Lay({6, 0, 0}, 0.001f), 1);  // the last segment fades out, then the strip ends
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(f.Lay({20, 0, 0}, 0.0f), 0);
  EXPECT_EQ(f.Lay({40, 0, 0}, 0.8f), 0);  // a new strip, not a segment back to x 6
  EXPECT_EQ(f.active, 1);
  EXPECT_EQ(f.lastAlpha, 0.0f);
  EXPECT_EQ(f.Lay({41, 0, 0}, 0.8f), 1);
  const SkidSegment& first = f.ring[head + 1];
  EXPECT_NEAR(first.oldLeft.Load().x, 40.0f, 1e-5f);
  EXPECT_EQ(first.oldAlpha, 0.0f);
}

TEST(SkidMarks, NoRingNoMarks) {
  StripFixture f;
  f.Lay({0, 0, 0}, 1.0f, false);
  EXPECT_EQ(f.Lay({10, 0, 0}, 1.0f, false), 0);
  EXPECT_EQ(f.head, 0);
  EXPECT_EQ(f.active, 1);
  for (const SkidSegment& s : f.ring) ASSERT_EQ(s.newAlpha + s.newLeft.Load().Length(), 0.0f);
  EXPECT_EQ(SkidRingOf(-1, 0), nullptr);
  EXPECT_EQ(SkidRingOf(4, 0), nullptr);
  EXPECT_EQ(SkidRingOf(3, 4), nullptr);
  EXPECT_EQ(SkidRingOf(3, 3), g_SkidMarks[3][3]);
}
