// The key table, the key and button rules, and the input rules after a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/MainLoop.h"
#include "app/Window.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "frontend/FrontEnd.h"
#include "frontend/ScreenFlow.h"
#include "simulation/SimulationTick.h"

namespace {

TEST(KeyTable, SdlKeysToVirtualKeys) {
  struct Case {
    const char* name;
    int vk;
  } cases[] = {
      {"Return", 0x0D}, {"Keypad Enter", 0x0D}, {"Left Shift", 0x10}, {"Right Shift", 0x10},
      {"Left Ctrl", 0x11}, {"Right Ctrl", 0x11}, {"Escape", 0x1B},   {"Space", 0x20},
      {"Left", 0x25},     {"Up", 0x26},          {"Right", 0x27},    {"Down", 0x28},
      {"0", 0x30},        {"9", 0x39},           {"A", 0x41},        {"K", 0x4B},
      {"Z", 0x5A},        {"F1", 0x70},          {"F10", 0x79},      {"F12", 0x7B},
      {";", 0xBA},        {",", 0xBC},           {".", 0xBE},        {"/", 0xBF},
      {"[", 0xDB},        {"]", 0xDD},           {"'", 0xDE},        {"Tab", 0},
      {"Left Alt", 0},    {"F13", 0},            {"Keypad 5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlatformVirtualKeyForKeyName(c.name), c.vk) << c.name;
}

class InputRules : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    EndInputFrame();
    for (auto& key : g_KeyDown) key = 0;
    g_KeyLatch = 0;
    g_MouseLeftDown = g_MouseRightDown = 0;
    g_Screen = g_NextScreen = ScreenId::Title;
    g_RaceFinished = 0;
    g_WaitingForKey = 0;
    g_MenuRow = 0;
    g_FrameTicks = 0.0f;
    g_ScreenFade = 1.0f;
  }
  static void Hold(std::initializer_list<int> keys) {
    for (int vk : keys) g_KeyDown[vk] = 1;
  }
};

TEST_F(InputRules, KeyEvents) {
  ApplyKeyEvent('W', true, false);
  EXPECT_TRUE(IsKeyDown('W'));
  ApplyKeyEvent('X', true, true);  // with Alt: a system key
  EXPECT_FALSE(IsKeyDown('X'));
  ApplyKeyEvent(0x79, true, false);  // F10 is a system key too
  EXPECT_FALSE(IsKeyDown(0x79));
  EndInputFrame();
  ApplyKeyEvent('W', false, true);  // a key-up with Alt held still counts
  EXPECT_FALSE(IsKeyDown('W'));
  ApplyKeyEvent(0, true, false);  // a key the game has no code for
  EXPECT_FALSE(IsKeyDown(0));
  EXPECT_FALSE(IsKeyDown(-1));
  EXPECT_FALSE(IsKeyDown(256));
}

// A slow frame may find a whole tap or click, down and up, waiting in the
// queue: the key or button is down for that frame, its one action is taken,
// and the frame's end lets go of it and of the latch.
TEST_F(InputRules, ATapWithinOneFrameIsSeenOnce) {
  struct Case {
    const char* name;
    bool button;                         // the left button in place of Enter
    bool heldBefore;                     // down and seen by an earlier frame, its action taken
    std::initializer_list<bool> events;  // down (true) and up, in order, before the frame
    bool seen, downAfter;
  } cases[] = {
      {"tap", false, false, {true, false}, true, false},
      {"held", false, false, {true}, true, true},
      {"tapped, then held", false, false, {true, false, true}, true, true},
      {"two taps", false, false, {true, false, true, false}, true, false},
      {"let go of a key seen down", false, true, {false}, false, false},
      {"click", true, false, {true, false}, true, false},
      {"clicked, then held", true, false, {true, false, true}, true, true},
      {"let go of a button seen down", true, true, {false}, false, false},
  };
  for (const Case& c : cases) {
    Reset();
    g_Screen = g_NextScreen = ScreenId::MainMenu;
    auto apply = [&c](bool down) {
      if (c.button)
        ApplyMouseButton(true, down);
      else
        ApplyKeyEvent(0x0D, down, false);
    };
    auto isDown = [&c] { return c.button ? g_MouseLeftDown != 0 : IsKeyDown(0x0D); };
    if (c.heldBefore) {
      apply(true);
      PostProcessInput();
    }
    for (bool down : c.events) apply(down);
    const bool seen = isDown();
    EXPECT_EQ(seen, c.seen) << c.name;
    int actions = 0;
    for (int frame = 0; frame < 3; ++frame) {
      if (isDown() && TakeKeyLatch()) ++actions;
      PostProcessInput();
    }
    EXPECT_EQ(actions, c.seen ? 1 : 0) << c.name;
    EXPECT_EQ(isDown(), c.downAfter) << c.name;
    EXPECT_EQ(g_KeyLatch, c.downAfter ? 1 : 0) << c.name;
    apply(false);
  }
}

// Either button starts a drag at its press and its release, also when both
// come within one frame; the button then stays down until the frame's end.
TEST_F(InputRules, ButtonsStartADragWhereTheMouseIs) {
  struct Case {
    PlatformButton button;
    const uint8_t& down;
  } cases[] = {{PlatformButton::Left, g_MouseLeftDown}, {PlatformButton::Right, g_MouseRightDown}};
  for (const Case& c : cases) {
    Reset();
    g_MouseX = 123;
    g_MouseY = 456;
    g_GarageCameraDrag = 0;
    HandleWindowEvent({PlatformEventType::ButtonDown, 0, false, 0, 0, c.button});
    HandleWindowEvent({PlatformEventType::ButtonUp, 0, false, 0, 0, c.button});
    EXPECT_EQ(g_GarageCameraDrag, 1);
    EXPECT_EQ(c.down, 1);
    EndInputFrame();
    EXPECT_EQ(c.down, 0);
    EXPECT_EQ(g_MouseLeftDown, 0);
    for (int position : {g_DragMouseX, g_DragPrevMouseX}) EXPECT_EQ(position, 123);
    for (int position : {g_DragMouseY, g_DragPrevMouseY}) EXPECT_EQ(position, 456);
  }
}

TEST_F(InputRules, EscPausesOnlyARunningRace) {
  struct Case {
    ScreenId screen, next;
    bool latch, finished, pauses;
  } cases[] = {
      {ScreenId::Race, ScreenId::Race, false, false, true},
      {ScreenId::Race, ScreenId::Race, true, false, false},   // still held from before
      {ScreenId::Race, ScreenId::Race, false, true, false},   // the player has finished
      {ScreenId::Race, ScreenId::Finish, false, false, false},
      {ScreenId::Garage, ScreenId::Garage, false, false, false},
  };
  for (const Case& c : cases) {
    Reset();
    Hold({0x1B});
    g_Screen = c.screen;
    g_NextScreen = c.next;
    g_KeyLatch = c.latch;
    g_RaceFinished = c.finished;
    g_ScreenFade = 1.0f;
    PostProcessInput();
    EXPECT_EQ(g_Screen == ScreenId::Pause && g_NextScreen == ScreenId::Pause, c.pauses);
    if (c.pauses) {
      EXPECT_EQ(g_KeyLatch, 1);
      EXPECT_EQ(g_ScreenFade, 0.0f);
    }
  }
}

TEST_F(InputRules, KeyCapture) {
  struct Case {
    std::initializer_list<int> held;
    int32_t row;
    int bound;  // -1: nothing bound
    bool ends;
  } cases[] = {
      {{0x10, 'K'}, 2, 0x10, true},  // Shift comes first in the scan
      {{0x70, 'K'}, 1, 'K', true},   // F1 cannot be bound
      {{'K'}, 5, -1, true},          // no such row: the capture still ends
      {{0x0D}, 0, -1, false},        // Enter from the click: wait for a key
      {{0xDE}, 4, 0xDE, true},
  };
  int32_t saved[5];
  std::copy(std::begin(g_KeyBindings), std::end(g_KeyBindings), saved);
  for (const Case& c : cases) {
    Reset();
    int32_t before[5] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) g_KeyBindings[i] = g_KeyBindingsEdit[i] = before[i];
    Hold(c.held);
    g_Screen = ScreenId::Controls;
    g_NextScreen = ScreenId::Controls;
    g_WaitingForKey = 1;
    g_MenuRow = c.row;
    PostProcessInput();
    EXPECT_EQ(g_WaitingForKey, c.ends ? 0 : 1) << "row " << c.row;
    for (int i = 0; i < 5; ++i) {
      int32_t expected = (i == c.row && c.bound >= 0) ? c.bound : before[i];
      EXPECT_EQ(g_KeyBindings[i], expected) << "row " << c.row << " slot " << i;
      EXPECT_EQ(g_KeyBindingsEdit[i], expected) << "row " << c.row << " slot " << i;
    }
  }
  std::copy(std::begin(saved), std::end(saved), g_KeyBindings);
}

TEST_F(InputRules, LatchRelease) {
  struct Case {
    std::initializer_list<int> held;
    bool mouseLeft, released;
  } cases[] = {
      {{}, false, true},      {{}, true, false},     {{0x0D}, false, false},
      {{'K'}, false, false},  {{0x74}, false, false}, {{'B'}, false, true},
      {{0x10}, false, true},  {{0x34}, false, true},
  };
  for (const Case& c : cases) {
    Reset();
    Hold(c.held);
    g_MouseLeftDown = c.mouseLeft;
    g_KeyLatch = 1;
    PostProcessInput();
    EXPECT_EQ(g_KeyLatch, c.released ? 0 : 1);
  }
}

TEST_F(InputRules, SunCameraTuningStaysUsable) {
  float tune[5] = {50.0f, 1.0f, 1.2f, 3000.0f, 100000.0f};
  Hold({'Q', 'W', 'E', 'R', 'T'});
  TuneSunCamera(tune, 2.0f);
  const float raised[5] = {50.02f, 1.001f, 1.201f, 3002.0f, 100020.0f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(tune[i], raised[i]) << i;

  Reset();
  Hold({'S', 'D', 'F', 'G'});
  for (int frame = 0; frame < 100000; ++frame) TuneSunCamera(tune, 10.0f);
  EXPECT_GT(tune[1], 0.0f);
  EXPECT_GT(tune[2], 0.0f);
  EXPECT_GT(tune[3], 0.0f);
  EXPECT_GT(tune[4], tune[3]);

  Reset();
  Hold({'E'});
  for (int frame = 0; frame < 1000000; ++frame) TuneSunCamera(tune, 10.0f);
  EXPECT_LT(tune[2], 180.0f);
}

}  // namespace
