/*
 * Adds the list's own globals to the menu fixture's reset, and plays input by writing the key and
 * mouse globals directly. A key or button set here stays down until Release, Unclick or the next
 * SettleList.
 */
#include "tests/support/ListFixture.h"

#include "core/Input.h"
#include "frontend/ListStepping.h"
#include "frontend/RaceSelect.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenFlow.h"
#include "render/GarageCamera.h"

void ListTest::SetUp() {
  MenuTest::SetUp();
  SettleList(ScreenId::MainMenu);
}

void ListTest::TearDown() {
  for (auto& key : g_KeyDown) key.store(0);
  MenuTest::TearDown();
}

void ListTest::SettleList(ScreenId screen) {
  // Must come first: it parks the mouse at (0, 0), which the 700s below replace.
  SettleOn(screen);
  // SettleOn frees just the button hotkeys' keys; this clears the rest.
  for (auto& key : g_KeyDown) key.store(0);
  g_MouseX = g_MouseY = 700;
  g_ListCursor = g_NextListCursor = 0;
  g_ListRotation = g_ListSwing = 0.0f;
  g_ListRepeatTimer = g_ChampionshipRepeatTimer = g_TrackRepeatTimer = 0.0f;
  g_SeriesPreviewTimer = 1.0f;
  g_MenuRow = g_MenuCol = 0;
  g_NoWidgetHovered = 1;
}

void ListTest::Hold(int key) { g_KeyDown[key].store(1); }
void ListTest::Release(int key) { g_KeyDown[key].store(0); }

void ListTest::Click(int x, int y) {
  g_MouseX = x;
  g_MouseY = y;
  g_MouseLeftDown = 1;
}

void ListTest::Unclick() { g_MouseLeftDown = 0; }
