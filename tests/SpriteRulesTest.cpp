// The rules of the race's sprites: lamp glow strength, the sun's glare ramp,
// the marker pulse, where the arrow signs stand and the sky's colours.
#include <gtest/gtest.h>

#include <cmath>

#include "render/Billboard.h"
#include "render/CourseMarkers.h"
#include "render/LightFlares.h"
#include "render/SkyDome.h"
#include "render/SunGlare.h"

namespace {

constexpr float k_Pi = 3.14159265f;

// An eye 10 away on the ground plane, `degrees` off the lamp's facing +x,
// `height` above the lamp.
neV3 EyeAt(float degrees, float height) {
  const float a = degrees * k_Pi / 180.0f;
  return {10.0f * std::cos(a), height, -10.0f * std::sin(a)};
}

}  // namespace

TEST(SpriteRules, FlareStrengthFollowsTheFlatAngleToTheLamp) {
  struct Case {
    float degrees, height, strength;
  };
  const Case cases[] = {{0, 0, 1}, {38, 0, 1}, {-38, 0, 1}, {90, 0, 0}, {180, 0, 0}, {0, 50, 1}, {60, 0, 0.2670f},
                        {60, 40, 0.2670f}};
  for (const Case& c : cases)
    EXPECT_NEAR(FlareStrength(EyeAt(c.degrees, c.height), {0, 0, 0}, {1, 0, 0}), c.strength, 2e-3)
        << c.degrees << " degrees, " << c.height << " up";
}

TEST(SpriteRules, FlareLooksByLampType) {
  const FlareLook head = LightFlareLook(k_LightHead, 0.5f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(head.a, 0.5f);
  EXPECT_EQ(head.texture, 30);
  const FlareLook tail = LightFlareLook(k_LightTail, 1.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(tail.a, 0.75f);
  EXPECT_EQ(tail.texture, 9);
  EXPECT_FLOAT_EQ(LightFlareLook(k_LightBrake, 1.0f, 0.0f, 1.0f).a, 0.0f);  // brake lamp off
  EXPECT_FLOAT_EQ(LightFlareLook(k_LightBrake, 0.5f, 0.8f, 0.0f).a, 0.4f);
  EXPECT_FLOAT_EQ(LightFlareLook(k_LightReverse, 1.0f, 1.0f, 0.0f).a, 0.0f);  // not reversing
}

TEST(SpriteRules, GlareBuildsInFiftyTicksAndFadesInAHundred) {
  float glare = 0.0f;
  for (int tick = 0; tick < 25; ++tick) glare = NextSunGlare(glare, true, 1.0f);
  EXPECT_NEAR(glare, 0.5f, 1e-5);
  for (int tick = 25; tick < 50; ++tick) glare = NextSunGlare(glare, true, 1.0f);
  EXPECT_NEAR(glare, 1.0f, 1e-5);
  for (int tick = 0; tick < 50; ++tick) glare = NextSunGlare(glare, false, 1.0f);
  EXPECT_NEAR(glare, 0.5f, 1e-5);
  for (int tick = 50; tick < 101; ++tick) glare = NextSunGlare(glare, false, 1.0f);
  EXPECT_EQ(glare, 0.0f);
  EXPECT_EQ(NextSunGlare(0.0f, false, 5.0f), 0.0f);
  EXPECT_EQ(NextSunGlare(0.99f, true, 10.0f), 1.0f);
}

TEST(SpriteRules, MarkerPulsesBetweenItsSizesAndKeepsItsPhaseInOnePeriod) {
  float phase = 0.0f, smallest = 10.0f, largest = 0.0f;
  for (int frame = 0; frame < 100000; ++frame) {
    phase = AdvanceMarkerPulse(phase, 1.7f);
    ASSERT_GE(phase, 0.0f);
    ASSERT_LT(phase, 2.0f * k_Pi + 1e-4f);
    const float size = 3.0f * MarkerPulseAt(phase).q;
    smallest = std::fmin(smallest, size);
    largest = std::fmax(largest, size);
  }
  EXPECT_NEAR(smallest, 3.0f, 1e-3);
  EXPECT_NEAR(largest, 3.6f, 1e-3);
  EXPECT_EQ(AdvanceMarkerPulse(NAN, 1.0f), 0.0f);
}

TEST(SpriteRules, ArrowSignsStandBesideTheTurnFacingTheNextWaypoint) {
  Waypoint course[4] = {{{0, 0, 0}, WaypointType::CheckpointArrowLeft},
                        {{100, 0, 0}, WaypointType::Checkpoint},
                        {{100, 0, 100}, WaypointType::Plain},
                        {{0, 0, 100}, WaypointType::ArrowRight}};
  SignQuad sign;
  EXPECT_FALSE(ArrowSign(course, 3, 1, 1.0f, sign));  // a checkpoint alone has no sign
  EXPECT_FALSE(ArrowSign(course, 3, 2, 1.0f, sign));

  // The last waypoint's sign faces across the road toward waypoint 0 (travel
  // along -z, its right side +x): it stands 11.5 to that side and 4 up, its
  // quad spanning the direction of travel.
  ASSERT_TRUE(ArrowSign(course, 3, 3, 1.0f, sign));
  EXPECT_NEAR((sign.corners[0].x + sign.corners[2].x) / 2, 11.5f, 1e-4);
  EXPECT_NEAR((sign.corners[0].y + sign.corners[2].y) / 2, 4.0f, 1e-4);
  EXPECT_NEAR((sign.corners[0].z + sign.corners[2].z) / 2, 100.0f, 1e-4);
  EXPECT_NEAR(sign.corners[1].x - sign.corners[0].x, 0.0f, 1e-4);
  EXPECT_NEAR(std::fabs(sign.corners[1].z - sign.corners[0].z), 3.0f, 1e-4);
  EXPECT_NEAR(sign.corners[3].y - sign.corners[0].y, 3.0f, 1e-4);

  // A left-hand sign stands on the left of travel (+x heading: -z), the quad 1.2 times as large.
  ASSERT_TRUE(ArrowSign(course, 3, 0, 1.2f, sign));
  EXPECT_NEAR((sign.corners[0].z + sign.corners[2].z) / 2, -11.5f, 1e-4);
  EXPECT_NEAR(sign.corners[3].y - sign.corners[0].y, 3.6f, 1e-4);

  // A next waypoint straight above leaves no direction to face.
  Waypoint stacked[2] = {{{5, 0, 5}, WaypointType::ArrowRight}, {{5, 9, 5}, WaypointType::Plain}};
  EXPECT_FALSE(ArrowSign(stacked, 1, 0, 1.0f, sign));
}

TEST(SpriteRules, SkyDarkensWithBrightness) {
  const SkyColours c = SkyColoursAt(0.55f);
  EXPECT_NEAR(c.sky[0], 0.1925f, 1e-6);
  EXPECT_NEAR(c.sky[1], 0.1925f, 1e-6);
  EXPECT_NEAR(c.sky[2], 0.3025f, 1e-6);
  EXPECT_NEAR(c.clouds[0], 0.22f, 1e-6);
  EXPECT_NEAR(c.clouds[3], 0.2f, 1e-6);
}

TEST(SpriteRules, BillboardHasNoBasisStraightAboveItsCentre) {
  BillboardCorner corners[4];
  EXPECT_FALSE(BillboardCorners({0, 10, 0}, {0, 0, 0}, {1, 1, 1}, corners));
  ASSERT_TRUE(BillboardCorners({0, 0, 10}, {0, 0, 0}, {2, 3, 4}, corners));
  // Seen level along +z: r = d x up = (-1, 0, 0) scaled by 2, u = d x r = (0, -1, 0) by 3.
  EXPECT_NEAR(corners[0].position.x, -2.0, 1e-9);
  EXPECT_NEAR(corners[1].position.y, 3.0, 1e-9);
  EXPECT_NEAR(corners[3].position.y, -3.0, 1e-9);
}

TEST(SpriteRules, BillboardLiesOutsideAcrossOrInsideTheView) {
  // One plane keeps x > 0 (its normal twice unit length); the other five keep
  // everything, until the far plane (the third) keeps z < 100.
  float planes[6][4] = {{2, 0, 0, 0}};
  for (int p = 1; p < 6; ++p) planes[p][3] = 1.0f;
  struct Case {
    double x, z;  // centre of a quad of half-size 1 seen from 10 further along +z
    bool farPlane;
    ViewReach reach;
  };
  const Case cases[] = {
      {5, 0, false, ViewReach::Inside},      {1.2, 0, false, ViewReach::Inside},
      {1.01, 0, false, ViewReach::Crossing}, {-0.99, 0, false, ViewReach::Crossing},
      {-1.03, 0, false, ViewReach::Crossing}, {-1.2, 0, false, ViewReach::Outside},
      {-50, 0, false, ViewReach::Outside},   {5, 90, true, ViewReach::Inside},
      {5, 97, true, ViewReach::Crossing},    {5, 300, true, ViewReach::Crossing},
  };
  for (const Case& c : cases) {
    if (c.farPlane) {
      planes[2][2] = -1.0f;
      planes[2][3] = 100.0f;
    }
    BillboardCorner corners[4];
    ASSERT_TRUE(BillboardCorners({c.x, 0, c.z + 10}, {c.x, 0, c.z}, {1, 1, 1}, corners));
    EXPECT_EQ(BillboardViewReach(planes, corners), c.reach) << c.x << ", " << c.z;
  }
}
