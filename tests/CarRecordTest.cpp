// The car record's defaults, its clocks and wheel angles, and the controller
// callback that finds the car of a body.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "simulation/Car.h"
#include "tests/support/PhysicsScene.h"

// Reads the global cars as the program starts with them, so it holds only while nothing earlier in
// the same process has changed them.
TEST(CarRecord, BeforeTheFirstRaceEveryCarIsUnassigned) {
  for (const Car& car : g_Cars) {
    EXPECT_EQ(car.slot, -1);
    EXPECT_EQ(car.body, nullptr);
    EXPECT_EQ(car.nitro, 100.0f);
    EXPECT_EQ(car.exhaustBoost, 1.0f);
    EXPECT_GE(car.startRevPhase, 0.0f);
    EXPECT_LE(car.startRevPhase, 1.99f);
    EXPECT_EQ(car.gear, 0);
    EXPECT_EQ(car.raceTime.CompareValue(), 0.0f);
  }
}

TEST(CarRecord, RaceClockCarriesTheOverflow) {
  struct Case {
    int minutes, seconds;
    float hundredths, tick;
    int wantMinutes, wantSeconds;
    float wantHundredths;
  };
  // In the last case 50 + 250 = 300 hundredths, which is three seconds: 58 + 3 = 61 becomes one
  // minute and one second. A single carry per call would not be enough.
  const Case cases[] = {
      {0, 0, 99.7f, 0.6f, 0, 1, 0.3f},  // the 0.3 past the second is kept
      {0, 59, 99.5f, 1.0f, 1, 0, 0.5f},
      {2, 30, 10.0f, 0.0f, 2, 30, 10.0f},   // a long frame gives tick 0
      {0, 58, 50.0f, 250.0f, 1, 1, 0.0f},   // more than a second in one tick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s " << c.hundredths << " + " << c.tick);
    RaceClock clock;
    clock.minutes = c.minutes;
    clock.seconds = c.seconds;
    clock.hundredths = c.hundredths;
    clock.Advance(c.tick);
    EXPECT_EQ(clock.minutes, c.wantMinutes);
    EXPECT_EQ(clock.seconds, c.wantSeconds);
    EXPECT_NEAR(clock.hundredths, c.wantHundredths, 1e-3f);
  }
}

TEST(CarRecord, RaceClockKeepsTimeOverALongRace) {
  RaceClock clock;
  // 17647 steps of 1.7 hundredths come to 299.999 seconds.
  for (int frame = 0; frame < 17647; ++frame) clock.Advance(1.7f);  // five minutes at 59 frames a second
  float seconds = 60.0f * clock.minutes + clock.seconds + 0.01f * clock.hundredths;
  EXPECT_NEAR(seconds, 17647 * 0.017f, 0.01f);  // dropping the overflow loses almost a second
}

TEST(CarRecord, RaceClockCompareValue) {
  RaceClock a, b;
  a.minutes = 1;
  a.seconds = 2;
  a.hundredths = 3.5f;
  b.seconds = 59;
  b.hundredths = 99.0f;
  // The value packs the clock as minutes * 10000 + seconds * 100 + hundredths. Since seconds stay
  // below 60, 0:59.99 gives 5999 and still sorts before 1:02.
  EXPECT_FLOAT_EQ(a.CompareValue(), 10203.5f);
  EXPECT_LT(b.CompareValue(), a.CompareValue());
}

TEST(CarRecord, WheelRollStaysWithinOneTurn) {
  struct Case {
    float start, turn, want;
  };
  // Turns may be negative or span many circles: -725 needs three full turns added to reach 355,
  // and 36000.5 is a hundred turns and a half degree. A full 360 must come back as 0.
  const Case cases[] = {{350, 20, 10}, {10, -20, 350}, {0, -725, 355}, {0, 360, 0}, {100, 36000.5f, 100.5f}};
  for (const Case& c : cases) {
    Car car;
    car.wheelRoll[2] = c.start;
    car.TurnWheel(2, c.turn);
    EXPECT_NEAR(car.wheelRoll[2], c.want, 0.5f) << c.start << " + " << c.turn;
    EXPECT_GE(car.wheelRoll[2], 0.0f);
    EXPECT_LT(car.wheelRoll[2], 360.0f);
  }
}

namespace {

// Notes which car the game's callback finds for each call, then lets it run.
class CarProbe : public neRigidBodyControllerCallback {
 public:
  void RigidBodyControllerCallback(neRigidBodyController* controller, float timeStep) override {
    seen.push_back(CarControllerCallback::CarOf(controller));
    g_CarControllerCallback.RigidBodyControllerCallback(controller, timeStep);
  }
  std::vector<Car*> seen;
};

}  // namespace

TEST(CarRecord, ControllerCallbackFindsTheCarOfTheBody) {
  PhysicsScene scene;
  CarProbe probe;
  // The bodies are created in the reverse of slot order, so a callback that went by call order
  // instead of the body's user data would report the wrong cars.
  for (int slot : {2, 1}) {
    neRigidBody* body = scene.sim->CreateRigidBody();
    body->SetUserData(reinterpret_cast<uintptr_t>(&g_Cars[slot]));
    body->AddController(&probe, 0);
  }
  // The advance is split into two steps, and with period 0 each controller runs in both, hence the
  // pair of cars appears twice.
  scene.sim->Advance(0.02f, 2);
  EXPECT_EQ(probe.seen, (std::vector<Car*>{&g_Cars[2], &g_Cars[1], &g_Cars[2], &g_Cars[1]}));
}

TEST(CarRecord, DesignCarriesEveryDesignFieldOfTheConfiguration) {
  CarConfig config{};
  auto* words = reinterpret_cast<int32_t*>(&config);
  // Each four-byte word gets its own number, so a field that is skipped or copied into its
  // neighbour changes the bytes compared at the end.
  for (size_t i = 0; i < sizeof(CarConfig) / 4; ++i) words[i] = static_cast<int32_t>(i + 1);
  for (int area = 0; area < k_PaintAreaCount; ++area)
    for (int c = 0; c < 3; ++c) config.paint[area][c] = 0.01f * (area * 3 + c);
  CarDesign design = CarDesignFromConfig(config);
  EXPECT_EQ(design.spoiler, config.spoiler);
  EXPECT_EQ(design.frame, config.frame);
  EXPECT_EQ(design.paint[6][2], config.paint[6][2]);

  CarConfig back{};
  // These two belong to the receiving configuration and must survive the copy.
  back.tuningLevel = 4;
  back.carModel = 11;
  CopyDesignIntoConfig(design, back);
  CarConfig expected = config;
  // The design does not carry the ratings or the spare word, so they keep the zeros that back
  // began with.
  expected.acceleration = expected.topSpeed = expected.handling = 0.0f;
  expected.spare = 0;
  expected.tuningLevel = 4;
  expected.carModel = 11;
  EXPECT_EQ(std::memcmp(&back, &expected, sizeof(CarConfig)), 0);
}
