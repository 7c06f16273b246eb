// The player's car as its update sees it, without a race: g_Cars[0] on a box
// body in a simulator that never advances (tests move it with SetPos), a
// course of waypoints, fresh award and run state, recorded sounds and the
// race flags at "racing".
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/DataTables.h"
#include "core/Settings.h"
#include "simulation/Car.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/SoundDevice.h"

class PlayerFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A closed loop of `count` waypoints on a circle of `radius` at height 0,
  // running counter-clockwise seen from above; `checkpoints` get type 1.
  static void SetCircleCourse(int count, float radius, const std::vector<int>& checkpoints);
  static neV3 OnCircle(float waypoint, int count, float radius);
  // The opponents' progress, which ranks the player.
  static void SetOpponentProgress(float a, float b, float c);
  // Moves the body to `position` and runs one update of `tick`.
  void UpdateAt(const neV3& position, float tick);
  static void HoldKey(Control control, bool held);

  PhysicsScene scene;
  RecordingSounds sounds;
  Car& car = g_Cars[0];
  int32_t soundOn_ = 1;  // the setting before the test, which turns sound on
};
