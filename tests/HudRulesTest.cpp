// The heads-up display's rules without drawing: needles, nitro arc, lap and
// gear texts, the award banner's curves, the start countdown and the minimap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frontend/HudRules.h"

namespace {

// Checks the display's rules by their numbers alone, so no window or renderer is needed. Needles,
// nitro arc, plates, banner and minimap are mostly single calls compared with worked values. Where
// a value moves over time the test holds it and hands it back: the countdown loop carries the
// clock, the sound step and the not-started flag from frame to frame.
TEST(HudNeedles, FollowRevsAndSpeedWithinTheDial) {
  EXPECT_FLOAT_EQ(RevNeedleRotation(1000), 140.0f);
  // 6500 revs above the dial's start turn the needle 213.2 degrees down from 140, or 0.0328 a rev.
  // Below 1000 it rests at 140, and far above it stops at -90.
  EXPECT_NEAR(RevNeedleRotation(7500), -73.2f, 1e-3f);
  EXPECT_FLOAT_EQ(RevNeedleRotation(500), 140.0f);
  EXPECT_FLOAT_EQ(RevNeedleRotation(20000), 140.0f - 230.0f);
  EXPECT_NEAR(SpeedNeedleTarget(30), 176.475f, 1e-3f);
  EXPECT_EQ(SpeedNeedleTarget(200), 260.0f);  // a launched car cannot wrap the needle
  // A step of 2 closes a tenth of the gap, upwards and downwards alike.
  EXPECT_NEAR(EaseSpeedNeedle(0, 100, 2), 10.0f, 1e-5f);
  EXPECT_NEAR(EaseSpeedNeedle(100, 0, 2), 90.0f, 1e-5f);
  EXPECT_LT(AdvanceSpin(359.0f, 2.0f), 360.0f);
  EXPECT_GE(AdvanceSpin(359.0f, 2.0f), 0.0f);
}

// The shown amount climbs by 0.75 per unit of time, so 10 becomes 10.75, and the reserve caps it.
// The sprites lit are its whole part, held within 0 to 100.
TEST(HudNitro, ArcCountsWholeSpritesAndStopsAtTheReserve) {
  EXPECT_EQ(NitroSpritesLit(AdvanceNitroShown(37.9f, 37.9f, 1)), 37);
  EXPECT_EQ(AdvanceNitroShown(99.5f, 100.0f, 1.5f), 100.0f);  // not 100.625
  EXPECT_EQ(NitroSpritesLit(AdvanceNitroShown(99.5f, 100.0f, 1.5f)), 100);
  EXPECT_FLOAT_EQ(AdvanceNitroShown(10.0f, 100.0f, 1.0f), 10.75f);
  EXPECT_EQ(AdvanceNitroShown(80.0f, 20.0f, 1.0f), 20.0f);  // drops at once
  EXPECT_EQ(NitroSpritesLit(150.0f), 100);
  EXPECT_EQ(NitroSpritesLit(-3.0f), 0);
  EXPECT_NEAR(NitroSpriteAngle(99) - NitroSpriteAngle(0), 135.0f, 0.02f);
}

TEST(HudPlates, LapGearAndClock) {
  EXPECT_EQ(DisplayedLap(0), 1);
  EXPECT_EQ(DisplayedLap(1), 1);
  EXPECT_EQ(DisplayedLap(2), 2);
  const struct {
    int gear;
    const char* text;
  } gears[] = {{-2, nullptr}, {-1, "R"}, {0, "N"}, {1, "1"}, {5, "5"}, {6, nullptr}};
  for (const auto& g : gears) {
    const char* text = GearText(g.gear);
    if (!g.text) EXPECT_EQ(text, nullptr) << g.gear;
    else EXPECT_STREQ(text, g.text) << g.gear;
  }
  // Hundredths are cut, not rounded: 99.9 rounded up would show 100 and need a carry into the
  // seconds.
  const ClockParts clock = SplitClock(2, 7, 99.9f);
  EXPECT_EQ(clock.hundredths, 99);
  EXPECT_EQ(clock.seconds, 7);
}

// Read from b = 2 down, the colour layer is the fainter one at both ends: 0.81 against the
// backing's 0.95 at b = 1.6, and already gone at 0.2, where the backing still has 0.59.
TEST(HudBanner, SwellsHoldsAndFades) {
  const struct {
    float b;
    float scale, alpha, scale2, alpha2;
  } cases[] = {
      {2.0f, 0.5f, 0.0f, 0.0f, 0.0f},
      {1.6f, 0.5f + 0.5f * std::cos(0.1f * 3.1415927f), std::cos(0.1f * 3.1415927f),
       1.0f + 0.15f * std::sin(0.4f * 3.1415927f), std::cos(0.2f * 3.1415927f)},
      {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
      {0.3f, 1.35f - 0.35f * std::sin(0.3f * 3.1415927f), std::sin(0.3f * 3.1415927f),
       1.0f + 0.1f * std::sin(0.2f * 3.1415927f), std::sin(0.1f * 3.1415927f)},
      {0.2f, 1.35f - 0.35f * std::sin(0.2f * 3.1415927f), std::sin(0.2f * 3.1415927f), 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const BannerLayer back = BannerBacking(c.b), colour = BannerColourLayer(c.b);
    EXPECT_NEAR(back.scale, c.scale, 1e-5f) << c.b;
    EXPECT_NEAR(back.alpha, c.alpha, 1e-5f) << c.b;
    EXPECT_NEAR(colour.scale, c.scale2, 1e-5f) << c.b;
    EXPECT_NEAR(colour.alpha, c.alpha2, 1e-5f) << c.b;
  }
}

TEST(HudBanner, OnlyKnownAwardsHaveOne) {
  EXPECT_EQ(AwardBanner(0), nullptr);
  EXPECT_EQ(AwardBanner(9), nullptr);
  EXPECT_EQ(AwardBanner(-5), nullptr);
  ASSERT_NE(AwardBanner(1), nullptr);
  EXPECT_STREQ(AwardBanner(1)->lines[0].text, "DESTROYER!");
  EXPECT_STREQ(AwardBanner(8)->lines[0].text, "  CRASH!");
  const CellRect r = AtlasCellRect({1, 3}, 2, 4);  // rows count from v = 0
  EXPECT_FLOAT_EQ(r.s0, 0.5f);
  EXPECT_FLOAT_EQ(r.t0, 0.75f);
  EXPECT_FLOAT_EQ(r.t1, 1.0f);
}

// Steps the clock by 0.01 a frame from 7 until it is set back to exactly 0, which ends the loop.
// CountdownBeat moves step on with a sound, so 2 plus three beeps and one go makes 6, and the
// frames that follow a beat stay silent.
TEST(HudCountdown, BeepsOncePerDigitAndReleasesTheCars) {
  int32_t step = 2;
  int beeps = 0, gos = 0;
  bool notStarted = true;
  float c = 7.0f;
  float releasedAt = 0.0f;
  while (c != 0.0f) {
    const CountdownFrame frame = CountdownAt(c);
    switch (CountdownBeat(frame, step)) {
      case CountdownSound::Beep: ++beeps; break;
      case CountdownSound::Go: ++gos; break;
      case CountdownSound::None: break;
    }
    const bool before = notStarted;
    c = AdvanceCountdown(c, 1.0f, notStarted);
    // Catches the frame in which the flag falls; the clock has already advanced by then, hence a
    // value just past 11.
    if (before && !notStarted) releasedAt = c;
  }
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(gos, 1);
  EXPECT_EQ(step, 6);
  EXPECT_GT(releasedAt, 11.0f);
  EXPECT_LT(releasedAt, 11.02f);

  notStarted = true;
  EXPECT_EQ(AdvanceCountdown(9.0f, 9.5f, notStarted), 9.0f);  // a slow frame holds it
  EXPECT_NEAR(AdvanceCountdown(11.0f, 1.0f, notStarted), 11.01f, 1e-5f);
  EXPECT_FALSE(notStarted);
  EXPECT_EQ(AdvanceCountdown(13.0f, 1.0f, notStarted), 0.0f);
}

TEST(HudCountdown, PicturesAndPulse) {
  EXPECT_FALSE(CountdownAt(7.5f).shown);
  const CountdownFrame three = CountdownAt(8.2f);
  EXPECT_TRUE(three.shown);
  EXPECT_FLOAT_EQ(three.s0, 0.332f);
  EXPECT_NEAR(three.scale, 0.87f, 1e-5f);
  EXPECT_NEAR(three.alpha, 0.8f, 1e-5f);
  EXPECT_NEAR(three.pulse, 1.0f - std::sin(0.2f * 3.1415927f), 1e-5f);
  // The formula used at 8.2 would still give 0.19 here, so the pulse must be cut off before this
  // point.
  EXPECT_EQ(CountdownAt(8.7f).pulse, 0.0f);
  const CountdownFrame go = CountdownAt(12.5f);
  EXPECT_TRUE(go.shown);
  EXPECT_EQ(go.width, 256.0f);
  EXPECT_EQ(go.alpha, 0.0f);
  EXPECT_TRUE(CountdownShown(true, 7.0f, false));
  EXPECT_TRUE(CountdownShown(false, 12.5f, false));
  EXPECT_FALSE(CountdownShown(false, 0.0f, false));
  EXPECT_FALSE(CountdownShown(true, 9.0f, true));
}

TEST(HudMinimap, PlacementFadeAndCourseBounds) {
  EXPECT_FLOAT_EQ(MinimapAlpha(200, k_OpponentFadeStart), 1.0f);
  EXPECT_NEAR(MinimapAlpha(330, k_OpponentFadeStart), 0.5f, 1e-5f);
  EXPECT_EQ(MinimapAlpha(340, k_OpponentFadeStart), 0.0f);
  EXPECT_EQ(MinimapAlpha(400, k_OpponentFadeStart), 0.0f);
  EXPECT_NEAR(MinimapAlpha(310, k_MarkerFadeStart), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(MapU(0), 0.44f);
  EXPECT_FLOAT_EQ(MapV(1000), 0.556f - 0.723f);
  // The factor is 57.3, not 180/pi: the result is -90.006, and the tolerance would reject a plain
  // -90.
  EXPECT_NEAR(MapHeading(neV3(0, 0, -1)), -57.3f * 1.5707963f, 1e-3f);
  float x, y;
  MinimapPlace(neV3(100, 0, 100), x, y);
  EXPECT_NEAR(x, 0.3125f * 72.3f + 0.44f, 1e-4f);
  EXPECT_NEAR(y, -0.3125f * 72.3f + 0.556f, 1e-4f);
  EXPECT_FALSE(WaypointOnCourse(-1, 10));
  // The second argument is the last valid index, not a count, so 10 of 10 passes and -1 leaves no
  // valid index at all.
  EXPECT_TRUE(WaypointOnCourse(10, 10));
  EXPECT_FALSE(WaypointOnCourse(11, 10));
  EXPECT_FALSE(WaypointOnCourse(0, -1));
}

}  // namespace
