// The garage camera's two controllers and the view they give, without GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/Input.h"
#include "render/GarageCamera.h"

namespace {

class GarageCameraTest : public testing::Test {
 protected:
  void SetUp() override {
    const float start[k_GarageCameraCount] = {8, 240, 3.5f, 8, 240, 3.5f, 1.58f};
    std::copy(std::begin(start), std::end(start), g_GarageCamera);
    g_GarageYawVelocity = g_GarageElevationVelocity = 0;
    g_MouseLeftDown = g_MouseRightDown = 0;
    g_GarageCameraDrag = 0;
    g_NoWidgetHovered = 1;
    g_MouseX = g_MouseY = g_DragMouseX = g_DragMouseY = g_DragPrevMouseX = g_DragPrevMouseY = 400;
  }
  void TearDown() override { SetUp(); }

  static GarageCameraFrame Settled(ScreenId screen) {
    GarageCameraFrame frame;
    frame.ticks = 1;
    frame.screen = frame.nextScreen = screen;
    return frame;
  }
  // Yaw after each call while flying toward the screen's preset.
  static std::vector<float> Fly(ScreenId screen, int calls) {
    std::vector<float> yaws;
    for (int i = 0; i < calls; ++i) {
      UpdateGarageCameraPreset(Settled(screen));
      yaws.push_back(g_GarageCamera[k_GarageYaw]);
    }
    return yaws;
  }
};

TEST_F(GarageCameraTest, FliesTheShorterArcAndSnapsOnlyFromAbove) {
  // 350 to the main menu's 284: straight down, snapping with elevation and distance.
  g_GarageCamera[k_GarageYaw] = 350;
  std::vector<float> yaws = Fly(ScreenId::MainMenu, 300);
  EXPECT_LT(yaws[0], 350.0f);
  EXPECT_GT(yaws[0], 284.0f);
  for (size_t i = 1; i < yaws.size(); ++i) EXPECT_LE(yaws[i], yaws[i - 1]);
  EXPECT_EQ(yaws.back(), 284.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageElevation], 0.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageDistance], -0.5f);

  // 10 to the quit screen's 330: down through 0, then on down to 330.
  g_GarageCamera[k_GarageYaw] = 10;
  yaws = Fly(ScreenId::Quit, 300);
  EXPECT_LT(yaws[0], 10.0f);
  bool wrapped = false;
  for (float y : yaws) wrapped |= y > 330.0f;
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(yaws.back(), 330.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageElevation], 16.0f);

  // A long frame's step past the target: taken back from below, a snap from above.
  for (float start : {283.9f, 284.1f}) {
    g_GarageCamera[k_GarageYaw] = start;
    GarageCameraFrame frame = Settled(ScreenId::MainMenu);
    frame.ticks = 20;
    UpdateGarageCameraPreset(frame);
    EXPECT_FLOAT_EQ(g_GarageCamera[k_GarageYaw], start < 284.0f ? start : 284.0f) << start;
  }
}

TEST_F(GarageCameraTest, PresetsByScreenAndTheTitleDistanceClamped) {
  const struct {
    ScreenId screen;
    float elevation, yaw, distance;
  } cases[] = {{ScreenId::Title, 8, 240, 3.5f},     {ScreenId::Garage, 1, 258, 0.3f},
               {ScreenId::VinylOnSide, 0, 243, -0.5f}, {ScreenId::Quit, 16, 330, 2.3f},
               {ScreenId::Profile, 8, 240, 1.0f},   {ScreenId::QuickRace, 8, 240, 1.0f}};
  for (const auto& c : cases) {
    GaragePreset p = GaragePresetFor(c.screen);
    EXPECT_EQ(p.elevation, c.elevation) << int(c.screen);
    EXPECT_EQ(p.yaw, c.yaw) << int(c.screen);
    EXPECT_EQ(p.distance, c.distance) << int(c.screen);
  }
  g_GarageCamera[k_GarageYaw] = 250;  // from above, so it arrives by snapping
  Fly(ScreenId::Title, 300);
  EXPECT_EQ(g_GarageCamera[k_GarageYaw], 240.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageDistance], 2.3f);
}

TEST_F(GarageCameraTest, DragSpinsAndTheSpinDecaysToRest) {
  g_MouseLeftDown = 1;
  g_MouseX = 410;  // ten interface units to the right
  GarageCameraFrame frame = Settled(ScreenId::MainMenu);
  frame.ticks = 0;  // no damping in this frame: the velocity shows the move alone
  UpdateGarageCameraMouse(frame);
  EXPECT_FLOAT_EQ(g_GarageYawVelocity, -0.1f);
  EXPECT_EQ(g_DragPrevMouseX, 410);
  g_MouseLeftDown = 0;
  frame.ticks = 1;
  float before = g_GarageYawVelocity, yaw = g_GarageCamera[k_GarageYaw];
  int frames = 0;
  while (g_GarageYawVelocity != 0.0f && frames < 1000) {
    UpdateGarageCameraMouse(frame);
    EXPECT_GT(g_GarageYawVelocity, before);
    EXPECT_LE(g_GarageCamera[k_GarageYaw], yaw);  // dragging right turns toward smaller yaw
    before = g_GarageYawVelocity;
    yaw = g_GarageCamera[k_GarageYaw];
    ++frames;
  }
  EXPECT_EQ(g_GarageYawVelocity, 0.0f);
  EXPECT_LT(frames, 1000);
}

TEST_F(GarageCameraTest, ButtonsOverWidgetsAndBeforeTheScreenSettles) {
  const struct {
    bool left, right, hovered, settled;
    float change;
  } cases[] = {
      {true, false, false, true, -0.025f},  // on the bare scene: closer
      {true, false, true, true, 0.0f},      // on a widget: no closer
      {false, true, true, true, 0.025f},    // the right button works on widgets too
      {false, true, false, false, 0.0f},    // not before the screen settles
  };
  for (const auto& c : cases) {
    g_GarageCamera[k_GarageDistance] = 1.0f;
    g_MouseLeftDown = c.left;
    g_MouseRightDown = c.right;
    g_NoWidgetHovered = c.hovered ? 0 : 1;
    GarageCameraFrame frame = Settled(ScreenId::Garage);
    if (!c.settled) frame.screenFade = 0.5f;
    UpdateGarageCameraMouse(frame);
    EXPECT_FLOAT_EQ(g_GarageCamera[k_GarageDistance], 1.0f + c.change) << c.left << c.hovered << c.settled;
    EXPECT_EQ(g_NoWidgetHovered, 1);
  }
}

TEST_F(GarageCameraTest, RebuildStopsTheFlightAndTheSwayButNotTheDrag) {
  GarageCameraFrame frame = Settled(ScreenId::MainMenu);
  frame.rebuildFade = 1.0f;
  const float phase = g_GarageCamera[k_GarageSwayPhase];
  UpdateGarageCamera(frame);
  EXPECT_EQ(g_GarageCamera[k_GarageYaw], 240.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageElevation], 8.0f);
  EXPECT_EQ(g_GarageCamera[k_GarageSwayPhase], phase);

  g_GarageCameraDrag = 1;
  g_GarageYawVelocity = 0.5f;
  UpdateGarageCamera(frame);
  EXPECT_GT(g_GarageCamera[k_GarageYaw], 240.0f);

  frame.rebuildFade = 0.5f;
  UpdateGarageCamera(frame);
  EXPECT_FLOAT_EQ(g_GarageCamera[k_GarageSwayPhase], phase + 0.0015f);
  frame.nextScreen = ScreenId::Garage;  // a change pending: no sway
  UpdateGarageCamera(frame);
  EXPECT_FLOAT_EQ(g_GarageCamera[k_GarageSwayPhase], phase + 0.0015f);
}

TEST_F(GarageCameraTest, ViewOrbitsTheCarAndLooksBelowIt) {
  g_GarageCamera[k_GarageShownElevation] = 0;
  g_GarageCamera[k_GarageShownYaw] = 0;
  g_GarageCamera[k_GarageDistance] = 1.0f;
  g_GarageCamera[k_GarageSwayPhase] = 0;
  GarageView view = GarageCameraView();
  EXPECT_NEAR(view.eye.x, 0.0f, 1e-5f);
  EXPECT_NEAR(view.eye.y, 0.5f, 1e-5f);
  EXPECT_NEAR(view.eye.z, -12.5f, 1e-5f);
  EXPECT_NEAR(view.up.y, 1.0f, 1e-5f);
  // The look-at point: the unit look direction shifted 1.4 to the side.
  neV3 look(0, -5.0f, 12.5f);
  look.Normalize();
  EXPECT_NEAR((view.target - look).Length(), 1.4f, 1e-4f);
  EXPECT_NEAR(view.target.y, look.y, 1e-5f);

  g_GarageCamera[k_GarageShownYaw] = 90;
  view = GarageCameraView();
  EXPECT_NEAR(view.eye.x, -12.5f, 1e-4f);
  EXPECT_NEAR(view.eye.z, 0.0f, 1e-4f);
}

}  // namespace
