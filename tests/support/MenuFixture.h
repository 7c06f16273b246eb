// A fixture for the menu buttons and the shops without a window: a settled
// screen with the loader idle, a career in play whose owned car is live, the
// catalogue's tables, sound effects on and every sound recorded. It runs in a
// fresh user folder, as a new career saves the career file.
#pragma once

#include <vector>

#include "frontend/MenuButton.h"
#include "core/ScreenId.h"
#include "tests/support/SoundDevice.h"
#include "tests/support/UserFolderFixture.h"

class MenuTest : public UserFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The screen fully in with no switch pending, the latch free, every key
  // and the mouse button up and the mouse away from every button.
  static void SettleOn(ScreenId screen);
  static void Hold(ButtonHotkey hotkey);
  static void Release(ButtonHotkey hotkey);
  // One frame of the button at (x, y) with the given hotkey and id.
  static void Frame(ButtonHotkey hotkey, float x = 520, float y = 28, int id = 1);

  // The sounds played since the last call, in order.
  std::vector<SoundId> TakePlayed();

  RecordingSounds sounds_;
};
