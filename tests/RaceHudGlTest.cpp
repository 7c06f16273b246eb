// The heads-up display drawn by a real driver (llvmpipe under Xvfb) into an
// 800 x 600 framebuffer with the generated interface textures: each gauge,
// plate and the minimap change their own region of the screen when the value
// they show changes, and the countdown lights its digit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/Settings.h"
#include "core/UiTextures.h"
#include "frontend/RaceHud.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"
#include "tests/support/RaceRendererGl.h"

namespace {

struct Rect {
  int x0, y0, x1, y1;
};

class RaceHudGl : public RaceRendererGl {
 protected:
  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    if (HasFatalFailure()) return;
    LoadUiTexturesLate();
    glGenTextures(1, &target_);
    glBindTexture(GL_TEXTURE_2D, target_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 800, 600, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffersEXT(1, &fbo_);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo_);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, target_, 0);
    ASSERT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT));
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  }
  static void TearDownTestSuite() {
    glDeleteFramebuffersEXT(1, &fbo_);
    glDeleteTextures(1, &target_);
    DestroyUiTextures();
    RaceRendererGl::TearDownTestSuite();
  }
  void SetUp() override {
    soundOn_ = g_SoundOn;
    g_SoundOn = 0;
    Reset();
  }
  // The fixture's race: a running race with a course around the player.
  static void Reset() {
    g_MotionBlurOn = 0;
    g_RaceFinished = 0;
    g_RaceNotStarted = 0;
    g_RaceTimer = 0.0f;
    g_RenderTick = 1.0f;
    g_RenderAwardCode = 0;
    for (int slot = 0; slot < k_CarCount; ++slot) {
      g_RenderCarMatrix[slot] = Matrix4();
      g_RenderCarMatrix[slot].At(0, 3) = 30.0f * slot;
    }
    Car& player = g_Cars[0];
    player.rpmShown = 1000.0f;
    player.gear = 1;
    player.lap = 1;
    player.position = 2;
    player.nitro = 50.0f;
    player.nextCheckpoint = 3;
    // A course of dots around the player, so the map shows where it sits.
    g_LastWaypoint = 39;
    for (int i = 0; i <= g_LastWaypoint; ++i) {
      g_Waypoints[i].position.Set(-200.0f + 10.0f * i, 0.0f, 40.0f * ((i / 5) % 2));
      g_Waypoints[i].type = WaypointType::Plain;
    }
    RenderMinimapTexture();
  }
  void TearDown() override {
    g_SoundOn = soundOn_;
    g_LastWaypoint = -1;
  }

  // The display over a black scene, read back as RGBA rows from the bottom.
  static std::vector<uint8_t> Draw() {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo_);
    glViewport(0, 0, 800, 600);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawRaceHud();
    std::vector<uint8_t> pixels(800 * 600 * 4);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return pixels;
  }
  static long Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Rect r) {
    long sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x)
        for (int c = 0; c < 3; ++c) sum += std::abs(int(a[(y * 800 + x) * 4 + c]) - int(b[(y * 800 + x) * 4 + c]));
    return sum;
  }
  static int Brightness(const std::vector<uint8_t>& p, int x, int y) {
    const uint8_t* px = &p[(y * 800 + x) * 4];
    return px[0] + px[1] + px[2];
  }

  static inline GLuint fbo_ = 0, target_ = 0;
  uint8_t soundOn_ = 1;
};

constexpr Rect k_Tachometer = {560, 0, 800, 215};
constexpr Rect k_GearWindow = {655, 30, 705, 80};
constexpr Rect k_LapPlate = {680, 470, 780, 515};
constexpr Rect k_Minimap = {40, 30, 200, 190};
constexpr Rect k_PositionPlate = {680, 510, 780, 550};

// One shown value changed between two frames: its region changes clearly,
// another region stays exactly as it was.
struct RegionCase {
  const char* name;
  void (*change)();
  Rect changed, still;
};
const RegionCase k_RegionCases[] = {
    {"rev needle", [] { g_Cars[0].rpmShown = 6000.0f; }, k_Tachometer, k_LapPlate},
    {"gear", [] { g_Cars[0].gear = 3; }, k_GearWindow, k_LapPlate},
    {"lap", [] { g_Cars[0].lap = 2; }, k_LapPlate, k_PositionPlate},
    {"player moved", [] { g_RenderCarMatrix[0].At(0, 3) += 100.0f; }, k_Minimap, k_GearWindow},
};

TEST_F(RaceHudGl, EachValueChangesItsOwnRegion) {
  for (const RegionCase& c : k_RegionCases) {
    Reset();
    const auto before = Draw();
    c.change();
    const auto after = Draw();
    EXPECT_GT(Difference(before, after, c.changed), 2000) << c.name;
    EXPECT_EQ(Difference(before, after, c.still), 0) << c.name;
  }
}

TEST_F(RaceHudGl, TheCountdownLightsItsDigitAndMovesOn) {
  const auto plain = Draw();
  g_RaceNotStarted = 1;
  g_RaceTimer = 8.2f;
  g_CountdownStep = 2;
  const auto three = Draw();
  EXPECT_GT(Brightness(three, 400, 445), Brightness(plain, 400, 445) + 60);
  EXPECT_NEAR(g_RaceTimer.load(), 8.21f, 1e-4f);
  EXPECT_EQ(g_CountdownStep, 3);
  EXPECT_EQ(g_RaceNotStarted.load(), 1);
}

TEST_F(RaceHudGl, TheDisplayHandsTheGlStateBack) {
  GLint modelview = 0, projection = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projection);
  g_RenderAwardCode = 7;
  g_RenderAwardBannerTimer = 1.0f;
  g_RaceNotStarted = 1;
  g_RaceTimer = 11.2f;
  Draw();
  GLint modelviewAfter = 0, projectionAfter = 0, textureMatrix = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelviewAfter);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionAfter);
  glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &textureMatrix);
  EXPECT_EQ(modelviewAfter, modelview);
  EXPECT_EQ(projectionAfter, projection);
  EXPECT_EQ(textureMatrix, 1);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(g_RaceNotStarted.load(), 0);  // GO released the cars
}

}  // namespace
