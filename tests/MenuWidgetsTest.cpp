// The menu widgets' rules without GL: the banner's pop-in, the bars' easing,
// the award icons' ripple and the award page's counting total.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/CareerRules.h"
#include "frontend/ScreenDecor.h"
#include "frontend/Widgets.h"

namespace {

TEST(PopupBanner, FirstLayerZoomsInThenTheSecondSwells) {
  BannerLayers early = BannerLayersAt(0.25f);
  EXPECT_NEAR(early.first.scale, 2.5f - 1.5f * std::sin(3.14159265f / 4), 1e-5);
  EXPECT_NEAR(early.first.alpha, 0.7071f, 1e-4);
  EXPECT_EQ(early.second.alpha, 0.0f);
  BannerLayers late = BannerLayersAt(0.75f);
  EXPECT_EQ(late.first.scale, 1.0f);
  EXPECT_NEAR(late.second.scale, 1.15f, 1e-5);
  EXPECT_NEAR(late.second.alpha, 0.7071f, 1e-4);
  for (float phase : {-0.5f, 1.25f, 2.0f}) {
    BannerLayers still = BannerLayersAt(phase);
    EXPECT_EQ(still.second.scale, 1.0f) << phase;
    EXPECT_EQ(still.second.alpha, 1.0f) << phase;
  }
}

TEST(MenuBars, EaseOnlyWhileMoving) {
  EXPECT_NEAR(EaseBarValue(0.5f, 1.0f, true, 2.0f), 0.535f, 1e-6);
  EXPECT_NEAR(EaseBarValue(1.0f, 0.5f, true, 1.0f), 0.9825f, 1e-6);
  EXPECT_EQ(EaseBarValue(0.5f, 1.0f, false, 2.0f), 0.5f);
}

TEST(AwardGrid, RowsRippleInTurnBySecond) {
  for (int32_t column = 0; column < 4; ++column) {
    EXPECT_EQ(AwardIconPulse(0.5f, column, 1), 1.0f) << column;
    EXPECT_EQ(AwardIconPulse(1.5f, column, 0), 1.0f) << column;
  }
  // sin(pi - 0) = 0 at the first column, the wave's crest reaches the third.
  EXPECT_NEAR(AwardIconPulse(0.5f, 2, 0), std::pow(1.02f, 5.0f), 1e-3);
  EXPECT_GT(AwardIconPulse(1.5f, 2, 1), 1.09f);
  EXPECT_EQ(AwardIconPulse(0.75f, 0, 0), 1.0f);  // the trough stays at rest
}

TEST(AwardPage, TotalCountsUpOverFiveSeconds) {
  EXPECT_EQ(CountedAwardTotal(0.0f, 1234.9f), 0);
  EXPECT_EQ(CountedAwardTotal(2.5f, 1000.0f), 500);
  EXPECT_EQ(CountedAwardTotal(9.0f, 1234.9f), 1234);
}

}  // namespace
