// The opponents' rules as arithmetic: catch-up, look distance, the car
// ahead, corner speed, gears and pull, and the aim on short courses.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/OpponentRules.h"
#include "simulation/PlayerControls.h"

// The mark is 4 ahead of the player. Own 2 against player 0 is 2 behind it, own 0 against player 6
// is 10 behind, and own 4 against player 0 is level. The pace is 1 at the mark, rises behind it up
// to 2, and drops to 0.5 at 2 ahead.
TEST(OpponentRules, CatchUpFollowsTheGapToThePlayersMark) {
  struct Case {
    float own, player, leaderGap, pace, wanted;
  };
  const Case cases[] = {
      {2.0f, 0.0f, 0.0f, 1.0566f, 30.0f},  // 2 behind the mark
      {0.0f, 6.0f, 0.0f, 2.0f, 30.0f},     // 10 behind: capped
      {6.0f, 0.0f, -8.0f, 0.5f, 14.0f},    // 2 ahead, the leader 8 ahead
      {6.0f, 0.0f, -20.0f, 0.5f, 10.0f},   // the wanted speed never below 10
      {4.0f, 0.0f, 0.0f, 1.0f, 30.0f},     // level with the mark
  };
  for (const Case& c : cases) {
    CatchUp catchUp = CatchUpFor(c.own, c.player, c.leaderGap);
    EXPECT_NEAR(catchUp.pace, c.pace, 1e-3f) << c.own << " " << c.player;
    EXPECT_NEAR(catchUp.wantedSpeed, c.wanted, 1e-4f) << c.own << " " << c.player;
  }
  const float opponents[3] = {3.0f, 12.0f, 9.0f};
  // The gap runs from the player's mark to the farthest opponent: 0 + 4 - 12 = -8. In the second
  // set even the best opponent, at 3, is short of the mark at 4, so the gap stays 0 and does not
  // turn positive.
  EXPECT_FLOAT_EQ(LeaderGap(0.0f, opponents), -8.0f);
  const float behind[3] = {1.0f, 2.0f, 3.0f};
  EXPECT_FLOAT_EQ(LeaderGap(0.0f, behind), 0.0f);
}

// The 15 at waypoint 15 is half of the full 30, which pins the ramp at its midpoint. The other two
// values pin the flat parts on either side.
TEST(OpponentRules, LookDistanceOpensBetweenTheTenthAndTwentiethWaypoint) {
  EXPECT_FLOAT_EQ(LookDistance(5.0f), 0.0f);
  EXPECT_FLOAT_EQ(LookDistance(15.0f), 15.0f);
  EXPECT_FLOAT_EQ(LookDistance(25.0f), 30.0f);
}

// The expected speeds fit limit * (1 - (|turn| - 0.2)) with a floor of 3. A turn of 0.5 at limit
// 30 gives 30 * 0.7 = 21, and the sign of the turn does not matter.
TEST(OpponentRules, CornerSpeedSlowsPastASmallTurnDownToThree) {
  EXPECT_FLOAT_EQ(CornerSpeed(0.2f, 30.0f), 30.0f);
  EXPECT_NEAR(CornerSpeed(0.5f, 30.0f), 21.0f, 1e-4f);
  EXPECT_NEAR(CornerSpeed(-0.5f, 30.0f), 21.0f, 1e-4f);
  EXPECT_NEAR(CornerSpeed(1.2f, 30.0f), 3.0f, 1e-4f);
  EXPECT_NEAR(CornerSpeed(3.0f, 30.0f), 3.0f, 1e-4f);
  EXPECT_NEAR(CornerSpeed(1.2f, 10.0f), 3.0f, 1e-4f);  // at least 3
  // A NaN turn must still give a finite speed. NaN compares false with everything, so a limit
  // built on comparisons has to be written with that in mind.
  EXPECT_TRUE(std::isfinite(CornerSpeed(NAN, 30.0f)));
}

TEST(OpponentRules, GearsShiftAtThePlayersThresholdsAndPullByGear) {
  struct Case {
    int gear;
    float speed;
    int next;
  };
  // Gears -1 and 0 both go to first at rest. A downshift may skip a gear: third at 8 drops
  // straight to first. Second holds at 9.5, although first only shifts up at a higher speed.
  const Case shifts[] = {{-1, 0.0f, 1}, {0, 0.0f, 1}, {1, 10.0f, 2}, {2, 16.5f, 3}, {3, 23.3f, 4},
                         {4, 28.3f, 5}, {5, 24.0f, 4}, {3, 8.0f, 1},  {2, 9.5f, 2}};
  for (const Case& c : shifts) EXPECT_EQ(ThrottleGear(c.gear, c.speed), c.next) << c.gear << " at " << c.speed;
  const float accel = 1.4f;
  // First gear pulls 135 whatever the acceleration. The higher gears scale with it: 150, 120, 100
  // and 90 times 1.4 give 210, 168, 140 and 126.
  EXPECT_FLOAT_EQ(OpponentDriveForce(1, accel), 135.0f);
  EXPECT_FLOAT_EQ(OpponentDriveForce(1, 0.1f), 135.0f);
  EXPECT_FLOAT_EQ(OpponentDriveForce(2, accel), 210.0f);  // no cap
  EXPECT_FLOAT_EQ(OpponentDriveForce(3, accel), 168.0f);
  EXPECT_FLOAT_EQ(OpponentDriveForce(4, accel), 140.0f);
  EXPECT_FLOAT_EQ(OpponentDriveForce(5, accel), 126.0f);
  EXPECT_FLOAT_EQ(LaunchFactor(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(LaunchFactor(4.0f), 0.5f);
  // The fall is not one straight line from 0 to 7, which would give about 0.43 at speed 4 instead
  // of 0.5.
  EXPECT_FLOAT_EQ(LaunchFactor(7.0f), 0.0f);
}

TEST(OpponentRules, TheCarAheadCountsInsideTheConeAndTheLookDistance) {
  const neV3 forward(1, 0, 0);
  const neV3 position(0, 0, 0);
  struct Case {
    neV3 other;
    float look;
    float ahead;
  };
  const Case cases[] = {
      {{10, 0, 0}, 30.0f, 10.0f},   // straight ahead
      {{10, 0, 10}, 30.0f, 14.142f},  // 45 degrees off
      {{5, 0, 10}, 30.0f, 30.0f},   // 63 degrees off: outside the cone
      {{-10, 0, 0}, 30.0f, 30.0f},  // behind
      {{40, 0, 0}, 30.0f, 30.0f},   // beyond the look
      {{10, 0, 0}, 0.0f, 0.0f},     // no look at all
      {{0, 0, 0}, 30.0f, 0.0f},     // at the same spot
  };
  for (const Case& c : cases) {
    // With no car found the result is the look distance itself, so a look of 0 gives 0 even with a
    // car 10 ahead.
    CarAhead found = FindCarAhead(position, forward, &c.other, 1, c.look);
    EXPECT_NEAR(found.ahead, c.ahead, 1e-3f) << c.other.x << "," << c.other.z;
    // The nearest distance ignores both the cone and the look. The observer stands at the origin,
    // so it equals the length of the other car's position.
    EXPECT_NEAR(found.nearest, c.other.Length(), 1e-3f);
  }
  // The car 5 behind is nearer than the one 12 ahead. It hides that car from the cone test, so the
  // full look distance comes back.
  const neV3 two[2] = {{-5, 0, 0}, {12, 0, 0}};
  CarAhead nearestBehind = FindCarAhead(position, forward, two, 2, 30.0f);
  EXPECT_FLOAT_EQ(nearestBehind.nearest, 5.0f);
  EXPECT_FLOAT_EQ(nearestBehind.ahead, 30.0f);  // only the nearest one counts
  EXPECT_TRUE(std::isinf(FindCarAhead(position, forward, nullptr, 0, 30.0f).nearest));
}

TEST(OpponentRules, TheAimStaysOnTheCourseAtAnySpeed) {
  struct Case {
    int aim, target;
    float speed;
    int count, expected;
  };
  // At rest the aim moves one past the target, and at speed 20 eight past it: 1 gives 9, and 98
  // gives 106, which wraps to 6 on 100 points. An aim already farther on, such as 30, is kept. On
  // the three-point course the expected aim is one past the target, even for a huge or NaN speed.
  const Case cases[] = {
      {0, 1, 0.0f, 100, 2},     {0, 1, 20.0f, 100, 9},   {30, 1, 20.0f, 100, 30},
      {0, 98, 20.0f, 100, 6},   {0, 1, 60.0f, 3, 2},      {2, 0, 60.0f, 3, 1},
      {0, 2, 1e12f, 3, 0},      {0, 2, NAN, 3, 0},
  };
  for (const Case& c : cases) {
    int aim = AimAfterAdvance(c.aim, c.target, c.speed, c.count);
    EXPECT_EQ(aim, c.expected) << c.aim << " " << c.target << " " << c.speed;
    EXPECT_GE(aim, 0);
    EXPECT_LT(aim, c.count);
  }
}
