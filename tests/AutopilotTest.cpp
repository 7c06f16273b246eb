// The test driver's choice of keys from the car's pose and the course.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/CarPose.h"
#include "tools/autopilot/Autopilot.h"

namespace {

// The autopilot's three decisions are checked here, each on its own. DecideAutopilotKeys turns the
// car's pose and the course into keys, TrafficAround reduces the opponents' poses to two nearest
// distances, and PedalBehind picks a pedal from such distances, the gap, the speed and the reverse
// state. The pedal tests fill in the traffic by hand rather than taking it from TrafficAround.
TEST(Autopilot, SteersTowardAWaypointAheadAndAlwaysAccelerates) {
  Waypoint course[8];
  // A straight along +x, then the course bends toward -z (the car's left).
  const float points[8][2] = {{0, 0}, {10, 0}, {20, 0}, {30, -10}, {35, -25}, {30, -40}, {10, -40}, {0, -20}};
  for (int i = 0; i < 8; ++i) course[i].position.Set(points[i][0], 0, points[i][1]);

  struct Case {
    const char* name;
    Matrix4 car;
    bool left, right;
  };
  const Case cases[] = {
      {"before the bend, aiming at it", CarAt(10, 0, 1, 0), true, false},
      {"already turned toward it", CarAt(10, 0, 0.7071f, -0.7071f), false, false},
      {"turned too far", CarAt(10, 0, 0, -1), false, true},
  };
  for (const Case& c : cases) {
    // The last argument is the index of the last waypoint, not their number: 7 for these eight.
    AutopilotKeys keys = DecideAutopilotKeys(c.car, course, 7);
    EXPECT_TRUE(keys.accelerate) << c.name;
    EXPECT_EQ(keys.steerLeft, c.left) << c.name;
    EXPECT_EQ(keys.steerRight, c.right) << c.name;
  }
  // The aim wraps past the last waypoint to the start.
  AutopilotKeys wrap = DecideAutopilotKeys(CarAt(0, -20, 0.7071f, 0.7071f), course, 7);
  // The car stands on waypoint 7 at (0, -20) and its heading points straight at waypoint 2 at (20,
  // 0), three further on with the wrap, so neither key may be pressed.
  EXPECT_FALSE(wrap.steerLeft || wrap.steerRight);
}

TEST(Autopilot, InALapRunKeepsBehindTheLastOpponentStillRacing) {
  const AutopilotTraffic clear;
  AutopilotTraffic close;
  close.ahead = k_AutopilotKeepClear - 1.0;
  AutopilotTraffic pressed;
  pressed.aside = k_AutopilotMakeRoom - 1.0;
  AutopilotTraffic boxedIn = close;
  boxedIn.aside = pressed.aside;
  struct Case {
    const char* name;
    double gap, speed;
    AutopilotTraffic traffic;
    AutopilotPedal pedal;
  };
  // The gap is positive while the car is behind the opponent and negative once it is ahead. The
  // same situation brakes at speed 20 but only coasts at 0.5, because a brake held at a standstill
  // could become reverse.
  const Case cases[] = {
      {"no opponent left to wait for", INFINITY, 20, clear, AutopilotPedal::Throttle},
      {"well behind it", 6, 20, clear, AutopilotPedal::Throttle},
      {"at the kept distance", k_AutopilotKeepBehind, 20, clear, AutopilotPedal::Coast},
      {"closing in", 1.0, 20, clear, AutopilotPedal::Brake},
      {"ahead of it, e.g. on the grid", -2, 20, clear, AutopilotPedal::Brake},
      {"ahead of it and standing: no reverse", -2, 0.5, clear, AutopilotPedal::Coast},
      {"well behind it, but a car close in front", 6, 20, close, AutopilotPedal::Brake},
      {"a car close in front, standing", 6, 0.5, close, AutopilotPedal::Coast},
      {"ahead of it with a car beside or behind: makes room", -2, 0.5, pressed, AutopilotPedal::Throttle},
      {"a car in front and one behind: never into the one in front", -2, 0.5, boxedIn, AutopilotPedal::Coast},
  };
  for (const Case& c : cases) EXPECT_EQ(PedalBehind(c.gap, c.speed, c.traffic), c.pedal) << c.name;
}

TEST(Autopilot, TouchingAnOpponentInFrontItBacksOff) {
  AutopilotTraffic touching;
  touching.ahead = k_AutopilotBackOff - 1.0;
  AutopilotTraffic boxedIn = touching;
  boxedIn.aside = k_AutopilotMakeRoom - 1.0;
  struct Case {
    const char* name;
    AutopilotTraffic traffic;
    AutopilotReverse reverse;
    AutopilotPedal pedal;
  };
  // The first three rows are successive steps of one manoeuvre; the test supplies the reverse
  // state of each step, since PedalBehind is handed that state by its caller.
  const Case cases[] = {
      {"first the brake", touching, {false, false}, AutopilotPedal::Brake},
      {"then a release to arm the reverse", touching, {true, false}, AutopilotPedal::Coast},
      {"then reverse", touching, {true, true}, AutopilotPedal::Brake},
      {"a car behind too: stays put", boxedIn, {true, true}, AutopilotPedal::Coast},
  };
  for (const Case& c : cases) EXPECT_EQ(PedalBehind(6, 0.5, c.traffic, c.reverse), c.pedal) << c.name;
}

// Two infinities need their own branch: their difference is NaN, which compares as not less than
// the tolerance.
bool SameDistance(double a, double b) { return std::isinf(a) ? std::isinf(b) : std::fabs(a - b) < 1e-3; }

TEST(Autopilot, TrafficSplitsTheOpponentsIntoInFrontAndElsewhere) {
  const Matrix4 player = CarAt(0, 0, 1, 0);
  struct Case {
    const char* name;
    Matrix4 opponent;
    double ahead, aside;
  };
  // The factors are the cosine and sine of the angle, so each car stays 10 away and only its
  // direction changes. The border between ahead and aside lies between 55 and 65 degrees.
  const Case cases[] = {
      {"straight ahead", CarAt(10, 0, 1, 0), 10, INFINITY},
      {"55 degrees off the nose", CarAt(10 * 0.5736f, 10 * 0.8192f, 1, 0), 10, INFINITY},
      {"65 degrees off the nose", CarAt(10 * 0.4226f, 10 * 0.9063f, 1, 0), INFINITY, 10},
      {"behind", CarAt(-6, 0, 1, 0), INFINITY, 6},
      {"on the same spot", CarAt(0, 0, 1, 0), INFINITY, 0},
  };
  for (const Case& c : cases) {
    const AutopilotTraffic traffic = TrafficAround(player, &c.opponent, 1);
    EXPECT_TRUE(SameDistance(traffic.ahead, c.ahead)) << c.name << ": ahead " << traffic.ahead;
    EXPECT_TRUE(SameDistance(traffic.aside, c.aside)) << c.name << ": aside " << traffic.aside;
  }
  // The nearest car in each group counts, whatever the order: (12, 1) beats the one at 30 with a
  // straight-line distance of sqrt(144 + 1).
  const Matrix4 field[3] = {CarAt(30, 0, 1, 0), CarAt(12, 1, 1, 0), CarAt(-8, 0, 1, 0)};
  const AutopilotTraffic nearest = TrafficAround(player, field, 3);
  EXPECT_TRUE(SameDistance(nearest.ahead, std::sqrt(145.0))) << nearest.ahead;
  EXPECT_TRUE(SameDistance(nearest.aside, 8.0)) << nearest.aside;
}

TEST(Autopilot, WithoutACourseOnlyAccelerates) {
  Waypoint none[1];
  AutopilotKeys keys = DecideAutopilotKeys(CarAt(0, 0, 1, 0), none, -1);
  EXPECT_TRUE(keys.accelerate);
  EXPECT_FALSE(keys.steerLeft || keys.steerRight);
}

}  // namespace
