// The menu fixture for the list widgets: on top of a settled screen with a
// career in play, the list at rest with its cursor on the first item, every
// key free and the mouse away from every widget. Frames run with a tick each
// (0.01 s) unless a test says otherwise.
#pragma once

#include "core/ScreenId.h"
#include "tests/support/MenuFixture.h"

class ListTest : public MenuTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void SettleList(ScreenId screen);
  using MenuTest::Hold;
  using MenuTest::Release;
  static void Hold(int key);
  static void Release(int key);
  // The left button held with the mouse at (x, y), y from the top.
  static void Click(int x, int y);
  static void Unclick();
};
