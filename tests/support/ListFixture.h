// A fixture for the list widgets without a window: a settled screen with the
// loader idle, every key, the mouse button and the latch free, the mouse away
// from every widget, effects on and every sound recorded. Frames run with a
// tick each (0.01 s).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/ScreenId.h"
#include "tests/support/SoundDevice.h"

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void SettleOn(ScreenId screen);
  static void Hold(int key);
  static void Release(int key);
  // The left button held with the mouse at (x, y), y from the top.
  static void Click(int x, int y);
  static void Unclick();

  // The sounds played since the last call, in order.
  std::vector<SoundId> TakePlayed();

  RecordingSounds sounds_;
};
