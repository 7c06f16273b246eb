// The autodrive build's race driver: its corner speeds and pedals, its
// steering in a closed loop with the game's own steering rule, and its way
// out when the car is stuck.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Input.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/PlayerControls.h"
#include "simulation/RaceFinish.h"
#include "tests/support/CarPose.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/QuickDriver.h"

namespace {

std::vector<Waypoint> Course(const std::vector<std::pair<float, float>>& points) {
  std::vector<Waypoint> course(points.size());
  for (size_t i = 0; i < points.size(); ++i) course[i].position.Set(points[i].first, 0, points[i].second);
  return course;
}

// Along +x from 0 to 200 every 10, then a right angle toward -z (the car's
// left) or +z, and back: a closed course of 64 waypoints.
std::vector<Waypoint> StraightIntoACorner(float side) {
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i <= 20; ++i) points.push_back({10.0f * i, 0.0f});
  for (int i = 1; i <= 20; ++i) points.push_back({200.0f, side * 10.0f * i});
  for (int i = 1; i <= 20; ++i) points.push_back({200.0f - 10.0f * i, side * 200.0f});
  for (int i = 1; i <= 3; ++i) points.push_back({0.0f, side * (200.0f - 50.0f * i)});
  return Course(points);
}

TEST(QuickDriver, CornersAreTakenSlowerTheSharperTheyAre) {
  EXPECT_TRUE(std::isinf(CornerSpeed(0.0, 10.0)));
  EXPECT_GT(CornerSpeed(0.3, 10.0), CornerSpeed(0.6, 10.0));
  EXPECT_GT(CornerSpeed(0.6, 20.0), CornerSpeed(0.6, 10.0)) << "the same turn spread over a longer stretch";
  EXPECT_DOUBLE_EQ(CornerSpeed(-0.6, 10.0), CornerSpeed(0.6, 10.0));
  EXPECT_DOUBLE_EQ(CornerSpeed(3.1, 1.0), k_QuickSlowest) << "never slower than the slowest corner speed";
}

TEST(QuickDriver, BrakesForTheCornerAheadOnlyWhenTooFastForIt) {
  struct Case {
    const char* name;
    float x;  // along the straight; the corner is at 200
    double speed;
    QuickPedal pedal;
  };
  const Case cases[] = {
      {"far from the corner, fast", 100, 20, QuickPedal::Throttle},
      {"near it, fast", 180, 20, QuickPedal::Brake},
      {"near it, slow enough", 180, 12, QuickPedal::Throttle},
      {"just before it, a little fast", 195, 12, QuickPedal::Brake},
      {"just before it, at its speed", 195, 8, QuickPedal::Throttle},
      {"in it at the slowest speed: no brake, which would reverse", 199, k_QuickSlowest, QuickPedal::Throttle},
  };
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<Waypoint> course = StraightIntoACorner(side);
    const int32_t count = int32_t(course.size());
    for (const Case& c : cases) {
      const neV3 position(c.x, 0, 0);
      const int32_t nearest = NearestWaypointNear(course.data(), count, position, -1);
      const double allowed = SpeedAllowedAhead(course.data(), count, nearest, position, c.speed);
      EXPECT_EQ(PedalForCorner(c.speed, allowed), c.pedal) << c.name << " (side " << side << ", allowed " << allowed
                                                           << ")";
    }
  }
  EXPECT_EQ(PedalForCorner(10.0, 9.5), QuickPedal::Coast) << "just over the allowed speed";
}

TEST(QuickDriver, AimsAtTheCourseADistanceAheadOfTheCar) {
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  const int32_t count = int32_t(course.size());
  struct Case {
    const char* name;
    neV3 car;
    double distance;
    float x, z;
  };
  const Case cases[] = {
      {"on the straight", neV3(42, 0, 3), 20, 62, 0},
      {"short of the nearest waypoint", neV3(48, 0, 3), 5, 53, 0},
      {"round the corner", neV3(195, 0, 0), 15, 200, -10},
      {"across the line", neV3(0, 0, -30), 40, 10, 0},
  };
  for (const Case& c : cases) {
    const int32_t nearest = NearestWaypointNear(course.data(), count, c.car, -1);
    const neV3 aim = CoursePointAhead(course.data(), count, nearest, c.car, c.distance);
    EXPECT_NEAR(aim.x, c.x, 1e-3) << c.name;
    EXPECT_NEAR(aim.z, c.z, 1e-3) << c.name;
  }
}

// The car at the origin aims at (20, 0): a car in its path moving on is
// followed, one standing there is passed on the side away from it.
TEST(QuickDriver, FollowsACarMovingOnInItsPathAndPassesOneStandingThere) {
  struct Case {
    const char* name;
    float x, z, vx;  // the other car: where, and its speed along +x
    double allowed;  // infinity: no limit
    bool pass;
    float aimZ;
  };
  const double inf = INFINITY;
  const Case cases[] = {
      {"moving on 10 ahead: can still brake to its pace 6 behind", 10, 0, 8, 8 + std::sqrt(2 * k_QuickBraking * 4),
       false, 0},
      {"moving on closer than that: its pace", 5, 1, 8, 8, false, 0},
      {"moving on beyond the aim, in the look", 24, 0, 8, 8 + std::sqrt(2 * k_QuickBraking * 18), false, 0},
      {"behind", -10, 0, 0, inf, false, 0},
      {"beside the path", 10, 3, 0, inf, false, 0},
      {"standing a little right of the path: passed on its left", 10, 0.5, 0, inf, true, -3.5},
      {"standing a little left of it: passed on its right", 10, -0.5, 0, inf, true, 3.5},
      {"coming the other way: passed too", 10, 0.5, -5, inf, true, -3.5},
      {"standing beside the car's nose: not steered round", 2, 0.5, 0, inf, false, 0},
      {"standing beyond the aim", 22, 0, 0, inf, false, 0},
  };
  for (const Case& c : cases) {
    const QuickCar car{neV3(c.x, 0, c.z), neV3(c.vx, 0, 0)};
    const QuickTraffic traffic = ReadTraffic(neV3(0, 0, 0), neV3(20, 0, 0), &car, 1);
    if (std::isinf(c.allowed))
      EXPECT_TRUE(std::isinf(traffic.allowed)) << c.name;
    else
      EXPECT_NEAR(traffic.allowed, c.allowed, 1e-4) << c.name;
    EXPECT_EQ(traffic.passBeside, c.pass) << c.name;
    if (c.pass) {
      EXPECT_NEAR(traffic.aim.x, c.x, 1e-4) << c.name;
      EXPECT_NEAR(traffic.aim.z, c.aimZ, 1e-4) << c.name;
    }
  }
  const QuickCar two[] = {{neV3(15, 0, 0), neV3(0, 0, 0)}, {neV3(8, 0, 1), neV3(0, 0, 0)}};
  const QuickTraffic traffic = ReadTraffic(neV3(0, 0, 0), neV3(20, 0, 0), two, 2);
  EXPECT_TRUE(traffic.passBeside);
  EXPECT_NEAR(traffic.aim.x, 8, 1e-4) << "the nearer of two standing cars";
}

TEST(QuickDriver, FindsItsPlaceNearTheLastOneWhereTheCoursePassesItself) {
  // Out along z = 0 and back along z = -6: waypoint 10 is at x 100, and so
  // is 49.
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < 30; ++i) points.push_back({10.0f * i, 0.0f});
  for (int i = 0; i < 30; ++i) points.push_back({290.0f - 10.0f * i, -6.0f});
  const std::vector<Waypoint> course = Course(points);
  struct Case {
    const char* name;
    neV3 car;
    int32_t last, nearest;
  };
  const Case cases[] = {
      {"nearer the other leg, coming from waypoint 10", neV3(100, 0, -3.5f), 10, 10},
      {"the same spot with no last place", neV3(100, 0, -3.5f), -1, 49},
      {"a few waypoints behind the last place", neV3(150, 0, -7), 46, 44},
      {"nowhere near the stretch searched", neV3(150, 0, -60), 5, 44},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearestWaypointNear(course.data(), 60, c.car, c.last), c.nearest) << c.name;
}

TEST(QuickDriver, SteersTowardTheAimButLetsGoOfATurnThatWillReachIt) {
  struct Case {
    const char* name;
    double error, yawRate;
    bool left, right;
  };
  const Case cases[] = {
      {"aim to the left, not turning", 0.2, 0, true, false},
      {"aim to the right, not turning", -0.2, 0, false, true},
      {"aim straight ahead", 0.01, 0, false, false},
      {"aim to the left, turning toward it fast enough", 0.2, 1.0, false, false},
      {"aim to the left, turning toward it too fast", 0.2, 2.0, false, true},
      {"aim straight ahead, drifting off to the left", 0.0, 0.5, false, true},
  };
  for (const Case& c : cases) {
    const QuickSteer steer = SteerWithoutSawing(c.error, c.yawRate);
    EXPECT_EQ(steer.left, c.left) << c.name;
    EXPECT_EQ(steer.right, c.right) << c.name;
  }
}

// A car 4 units to the right of a straight course, driven by the steering
// rule through the game's own steering angle, turning as a bicycle would at
// 33 ms frames: it settles on the line without swinging from lock to lock.
TEST(QuickDriver, SettlesOnTheLineWithoutSawing) {
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < 40; ++i) points.push_back({20.0f * i, 0.0f});
  const std::vector<Waypoint> course = Course(points);
  const double frame = 0.033, speed = 15.0, wheelbase = 2.6;
  double x = 0.0, z = 4.0, heading = 0.0, yawRate = 0.0;
  float steer = 0.0f;
  int32_t nearest = -1, sideChanges = 0, lastSide = 0;
  for (int frameIndex = 0; frameIndex < 300; ++frameIndex) {
    const neV3 position(float(x), 0, float(z)), forward(float(std::cos(heading)), 0, float(-std::sin(heading)));
    nearest = NearestWaypointNear(course.data(), 40, position, nearest);
    const neV3 aim = CoursePointAhead(course.data(), 40, nearest, position, 9.0 + 0.55 * speed);
    const QuickSteer keys = SteerWithoutSawing(HeadingDelta(forward, aim - position), yawRate);
    const int side = keys.left ? 1 : keys.right ? -1 : 0;
    if (side != 0 && lastSide != 0 && side != lastSide) ++sideChanges;
    if (side != 0) lastSide = side;
    steer = SteerAfterTick(steer, keys.left, keys.right, float(frame * 100.0));
    yawRate = speed * std::tan(steer) / wheelbase;
    heading += yawRate * frame;
    x += speed * std::cos(heading) * frame;
    z -= speed * std::sin(heading) * frame;
  }
  EXPECT_LT(std::fabs(z), 0.5) << "off the line";
  EXPECT_LT(std::fabs(heading), 0.05) << "not along it";
  EXPECT_LE(sideChanges, 3) << "swung from side to side";
}

TEST(QuickDriver, CountsProgressAcrossTheLineAndBacksAwayWhenItStops) {
  QuickProgress progress;
  auto look = [&](int32_t nearest) { return WatchProgress(progress, nearest, 60, 0.5, 0.0); };
  EXPECT_FALSE(look(58));
  EXPECT_FALSE(look(59));
  EXPECT_FALSE(look(0));
  EXPECT_FALSE(look(1));
  EXPECT_EQ(progress.waypoints, 3) << "across the line";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(look(1)) << "standing " << 0.5 * (i + 1) << " s";
  EXPECT_TRUE(look(0)) << "3 s without a gain: backs away";
  EXPECT_TRUE(look(0));
  EXPECT_TRUE(look(0));
  EXPECT_TRUE(look(59));
  EXPECT_FALSE(look(59)) << "after backing away it drives on";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(look(59));
  EXPECT_TRUE(look(59)) << "stuck again";
}

// Held where it first stuck (its nose hooked on a car it touched, which
// stands stunned while touched and is dragged along), it backs away longer;
// only once well past that place does a new stick start short again.
TEST(QuickDriver, BacksAwayLongerWhileStillHeldWhereItFirstStuck) {
  QuickProgress progress;
  auto look = [&](int32_t nearest) { return WatchProgress(progress, nearest, 60, 0.5, 0.0); };
  // Looks of 0.5 s at `nearest` until the car sticks there, then the looks
  // that back away.
  auto backing = [&](int32_t nearest) {
    int looks = 0;
    for (int i = 0; i < 20 && (looks == 0 || progress.reverseLeft > 0.0); ++i) looks += look(nearest) ? 1 : 0;
    return looks;
  };
  EXPECT_EQ(backing(10), 4) << "the first try";
  EXPECT_EQ(backing(10), 6) << "still there: longer";
  EXPECT_EQ(backing(11), 6) << "one waypoint on is still the same place";
  EXPECT_EQ(backing(12), 4) << "two on it broke free: short again";
}

// Turning round at a fair speed it is not stuck, however long it gains
// nothing; a car that backs away freely stops after a few lengths, before
// it spins round.
TEST(QuickDriver, NeitherCountsAMovingCarStuckNorBacksAFreeOneFar) {
  QuickProgress progress;
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(WatchProgress(progress, 10, 60, 0.5, 4.0)) << "turning round";
  EXPECT_TRUE(WatchProgress(progress, 10, 60, 0.5, 1.0)) << "slow, no gain for 5 s";
  int looks = 1;
  while (WatchProgress(progress, 10, 60, 0.5, 4.0)) ++looks;
  EXPECT_EQ(looks, 3) << "backed away 5 at 4 a second";
}

TEST(QuickDriver, ReversesThroughTheGamesBrakeKey) {
  struct Case {
    const char* name;
    int32_t gear;
    double speed;
    bool heldLastFrame, brake;
  };
  const Case cases[] = {
      {"still rolling: brakes", 2, 5, true, true},
      {"at a standstill, brake up: presses it", 1, 0.2, false, true},
      {"at a standstill, brake held: lets go once to arm the reverse", 1, 0.2, true, false},
      {"in reverse: holds it", -1, 4, true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ReverseBrakeKey(c.gear, c.speed, c.heldLastFrame), c.brake) << c.name;
}

// The car held still (at a wall) on the straight of StraightIntoACorner(-1),
// facing along it, the course 5 to its left.
QuickView HeldOnTheStraight(double frameSeconds, int32_t gear, bool started) {
  QuickView view;
  view.car = CarAt(50, 5, 1, 0);
  view.frameSeconds = frameSeconds;
  view.gear = gear;
  view.started = started;
  return view;
}

// Against a wall on the straight with the course to the car's left: it
// drives on for 3 s (counted from the start), then backs away with the wheels turned right, arming
// the reverse on the way, and drives on again.
TEST(QuickDriver, StuckAgainstAWallItBacksAwayWithOppositeLock) {
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  QuickDriver driver;
  QuickView view = HeldOnTheStraight(0.5, 1, false);
  for (int i = 0; i < 20; ++i) {
    const QuickKeys keys = DecideQuickKeys(driver, view, course.data(), int32_t(course.size()) - 1);
    EXPECT_TRUE(keys.accelerate && !keys.brake && !keys.steerLeft && !keys.steerRight) << "the countdown";
  }
  view.started = true;
  struct Frame {
    int32_t gear;
    bool accelerate, brake, left, right;
  };
  const Frame frames[] = {
      {1, true, false, true, false},  {1, true, false, true, false},  {1, true, false, true, false},
      {1, true, false, true, false},  {1, true, false, true, false},  {1, false, true, false, true},
      {1, false, false, false, true}, {1, false, true, false, true},  {-1, false, true, false, true},
      {-1, true, false, true, false},
  };
  int frameIndex = 0;
  for (const Frame& f : frames) {
    view.gear = f.gear;
    const QuickKeys keys = DecideQuickKeys(driver, view, course.data(), int32_t(course.size()) - 1);
    EXPECT_EQ(keys.accelerate, f.accelerate) << "frame " << frameIndex;
    EXPECT_EQ(keys.brake, f.brake) << "frame " << frameIndex;
    EXPECT_EQ(keys.steerLeft, f.left) << "frame " << frameIndex;
    EXPECT_EQ(keys.steerRight, f.right) << "frame " << frameIndex;
    ++frameIndex;
  }
}

// Stuck again at the same wall, the second backing swings the nose the
// other way (wheels to the left, the side of the aim), and the third the
// first way again.
TEST(QuickDriver, EachFurtherTryBacksAwayWithTheWheelsTurnedTheOtherWay) {
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  QuickDriver driver;
  const QuickView view = HeldOnTheStraight(0.1, -1, true);
  std::string sides;  // the wheels' side of each backing: L or R
  bool backing = false;
  for (int frameIndex = 0; frameIndex < 250; ++frameIndex) {
    const QuickKeys keys = DecideQuickKeys(driver, view, course.data(), int32_t(course.size()) - 1);
    const char side = keys.steerLeft ? 'L' : 'R';
    if (!keys.accelerate && !backing) sides += side;
    if (!keys.accelerate) {
      EXPECT_EQ(side, sides.back()) << "a try keeps its side, frame " << frameIndex;
    }
    backing = !keys.accelerate;
  }
  EXPECT_EQ(sides, "RLRLR");
}

// A frame on which the race stood still (its physics stepped nothing)
// leaves the car's turn as it was: the nose 0.13 right of the line, then
// 0.1 s on 0.08, so turning back left at 0.5 a second, lets go of the keys,
// and still does when that frame is handed over again unmoved.
TEST(QuickDriver, AFrameTheRaceStoodStillOnKeepsTheTurnUnderWay) {
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  QuickDriver driver;
  QuickView view;
  view.started = true;
  view.gear = 1;
  struct Frame {
    double right, seconds;
  };
  const Frame frames[] = {{0.13, 0.1}, {0.08, 0.1}, {0.08, 0.0}, {0.08, 0.0}};
  for (const Frame& f : frames) {
    view.car = CarAt(50, 0, float(std::cos(f.right)), float(std::sin(f.right)));
    view.frameSeconds = f.seconds;
    const QuickKeys keys = DecideQuickKeys(driver, view, course.data(), int32_t(course.size()) - 1);
    if (&f == &frames[0]) continue;
    EXPECT_FALSE(keys.steerLeft || keys.steerRight) << "at " << f.right << " after " << f.seconds << " s";
  }
}

// The whole game's driver counts a frame only when the race's physics steps
// it: frames over 1/17 s move nothing, and a car held on them is not stuck.
TEST(QuickDriver, CountsOnlyTheFramesTheRaceSteps) {
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  std::copy(course.begin(), course.end(), g_Waypoints);
  g_LastWaypoint = int32_t(course.size()) - 1;
  g_RaceNotStarted = 0;
  g_RenderCarMatrix[0] = CarAt(50, 5, 1, 0);
  g_Cars[0].gear = 1;
  const int brake = g_KeyBindings[static_cast<int>(Control::BrakeReverse)];
  for (const float ticks : {3.3f, 7.0f}) {
    StartQuickDriver();
    g_RenderTick = ticks;
    bool backed = false;
    for (int frameIndex = 0; frameIndex < 200; ++frameIndex) {
      DriveQuickly();
      backed = backed || IsKeyDown(brake);
    }
    EXPECT_EQ(backed, ticks < 5.0f) << ticks * 10 << " ms frames";
  }
  ReleaseAutopilotKeys();
  g_RenderTick = 0.0f;
  g_LastWaypoint = -1;
  g_RaceNotStarted = 1;
}

// The whole game's driver holds the keys only in the race, and lets them go
// once the race stops, keeping the player's own keys afterwards.
TEST(QuickDriver, DrivesOnlyWhileTheRaceRuns) {
  // A course and the countdown, in which the driver holds the throttle.
  const std::vector<Waypoint> course = StraightIntoACorner(-1.0f);
  std::copy(course.begin(), course.end(), g_Waypoints);
  g_LastWaypoint = int32_t(course.size()) - 1;
  g_RaceNotStarted = 1;
  const int up = g_KeyBindings[static_cast<int>(Control::Accelerate)];
  const int down = g_KeyBindings[static_cast<int>(Control::BrakeReverse)];
  struct Step {
    const char* name;
    ScreenId screen, next;
    bool held;
  };
  const Step steps[] = {
      {"the loading screen", ScreenId::Loading, ScreenId::Loading, false},
      {"the race", ScreenId::Race, ScreenId::Race, true},
      {"paused", ScreenId::Pause, ScreenId::Pause, false},
      {"back in the race", ScreenId::Race, ScreenId::Race, true},
      {"the finish overlay switching away", ScreenId::Race, ScreenId::Finish, false},
      {"the finish screen", ScreenId::Finish, ScreenId::Finish, false},
  };
  for (const Step& s : steps) {
    g_Screen = s.screen;
    g_NextScreen = s.next;
    DriveQuicklyDuringRaces();
    EXPECT_EQ(IsKeyDown(up), s.held) << s.name;
  }
  g_KeyDown[down] = 1;  // the player's own key, pressed outside the race
  DriveQuicklyDuringRaces();
  EXPECT_TRUE(IsKeyDown(down));
  g_KeyDown[down] = 0;
  g_Screen = ScreenId::MainMenu;
  g_NextScreen = ScreenId::MainMenu;
  g_LastWaypoint = -1;
}

TEST(QuickDriver, WithoutACoursePressesNothing) {
  QuickDriver driver;
  QuickView view;
  view.started = true;
  Waypoint none[1];
  const QuickKeys keys = DecideQuickKeys(driver, view, none, -1);
  EXPECT_FALSE(keys.accelerate || keys.brake || keys.steerLeft || keys.steerRight);
}

}  // namespace
