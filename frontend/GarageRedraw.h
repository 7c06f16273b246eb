// When the front end draws the 3D garage behind the menus anew. A frame over
// 100 ms counts no time (k_LongestCountedFrameMs), so a machine that cannot
// draw the garage within that would hold every menu still: after a garage
// frame that slow, the menus show the last garage image and draw it anew only
// every half second, and the frames between keep the menus moving. A garage
// frame within 100 ms brings back drawing on every frame. Main thread only.
#pragma once

#include <cstdint>

class GarageRedrawPace {
 public:
  // Once per menu frame that shows the garage, at `nowMs` on the platform's
  // millisecond clock: true when this frame draws it. The frame after a
  // garage frame measures how long that one took.
  bool DrawThisFrame(uint32_t nowMs);

 private:
  bool started_ = false;
  bool drewLast_ = false;
  bool slow_ = false;
  uint32_t lastFrameMs_ = 0;
  uint32_t lastDrawMs_ = 0;
};

extern GarageRedrawPace g_GarageRedrawPace;
