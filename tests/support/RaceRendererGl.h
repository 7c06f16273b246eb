// Test suites that draw with the race renderer on a real driver: an 800 x 600
// test context and the renderer set up with shadows off (size 16) and no
// anti-aliasing, drawing the race's view (the screen is the race whatever an
// earlier test left); the settings are put back afterwards. A context that
// cannot be made fails the suite.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/ScreenId.h"

class RaceRendererGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 private:
  static int32_t shadowMapSize_;
  static ScreenId screen_, nextScreen_;
};
