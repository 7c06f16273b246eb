// How often the garage behind the menus is drawn anew when its frames are slow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GarageRedraw.h"

namespace {

TEST(GarageRedraw, SlowGarageFramesLeaveTimeForTheMenus) {
  struct Case {
    const char* name;
    uint32_t start;
    std::vector<uint32_t> frameMs;  // each frame's length, in order
    const char* drawn;              // per frame: 'x' draws the garage, '.' keeps the last image
  } cases[] = {
      {"fast garage frames", 0, {40, 40, 40, 40, 40}, "xxxxxx"},
      {"exactly 100 ms still counts", 0, {100, 100, 100}, "xxxx"},
      // 200 ms garage frames, 50 ms without: anew every half second.
      {"slow garage frames", 0, {200, 50, 50, 50, 50, 50, 50, 200, 50}, "x......x.."},
      {"a slow frame after fast ones", 0, {40, 150, 50, 50, 50, 50, 50, 50, 50, 50}, "xx.......xx"},
      {"back to fast garage frames", 0, {200, 50, 50, 50, 50, 50, 50, 40, 40}, "x......xxx"},
      {"across the clock's wrap", 0xFFFFFF00u, {200, 50, 50, 50, 50, 50, 50, 200}, "x......x."},
  };
  for (const Case& c : cases) {
    GarageRedrawPace pace;
    std::string drawn;
    uint32_t now = c.start;
    drawn += pace.DrawThisFrame(now) ? 'x' : '.';
    for (uint32_t ms : c.frameMs) {
      now += ms;
      drawn += pace.DrawThisFrame(now) ? 'x' : '.';
    }
    EXPECT_EQ(drawn, c.drawn) << c.name;
  }
}

// Back from a race, the last garage frame lies far in the past: the first
// menu frame draws the garage and measures itself afresh.
TEST(GarageRedraw, FirstFrameAfterAPauseDraws) {
  GarageRedrawPace pace;
  EXPECT_TRUE(pace.DrawThisFrame(1000));
  EXPECT_TRUE(pace.DrawThisFrame(1040));
  EXPECT_TRUE(pace.DrawThisFrame(200000));  // slow by the clock, but half a second on
  EXPECT_TRUE(pace.DrawThisFrame(200040));  // that frame itself took 40 ms
}

}  // namespace
