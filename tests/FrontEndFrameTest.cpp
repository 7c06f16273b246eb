// Whole front-end frames in a GL context: each screen's frame hands the GL
// state back as the race and the next frame expect it, and the frame's end
// maps the mouse (never on the title).
#include <gtest/gtest.h>

#include "core/CareerFile.h"
#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "frontend/RaceFinishOverlay.h"
#include "render/Font.h"
#include "render/PaintSources.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"
#include "platform/Platform.h"
#include "render/Font.h"

namespace {

// Runs complete front-end frames against a real GL context that the whole suite shares, and checks
// what they leave behind in GL and in the game's globals. SetUp gives the globals a known start, a
// test picks a screen and calls the frame or overlay function, and TearDown restores the
// resolution and rebuild values. Because the context and most globals persist between tests, a
// test that changes anything else must undo it itself.
class FrontEndFrameGl : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(PlatformCreateTestGlContext(800, 600)); }
  static void TearDownTestSuite() { PlatformDestroyTestGlContext(); }
  void SetUp() override {
    glGetError();
    g_FrameTicks.store(1.0f);
    g_SoundOn = 0;
    g_ResolutionIndex = 1;
    g_ScreenMode = k_Resolutions[1];
    g_CursorPos = {1023, 0};
    g_MouseX = g_MouseY = -1;
    g_KeyLatch = 0;
    g_LoadState.store(LoadState::Idle);
  }
  void TearDown() override {
    g_ResolutionIndex = 0;
    g_ScreenMode = k_Resolutions[0];
    g_CarRebuildFade = 0.0f;
    g_CarRebuildFreeze = 0;
  }
};

// The GL state compared around a frame. Stack depths are checked against their values before the
// call, the other fields against fixed values.
struct GlState {
  GLint projectionDepth, modelviewDepth, matrixMode;
  GLboolean depthTest, blend;
  GLfloat modelview[16];
};

GlState ReadGlState() {
  GlState s{};
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  s.depthTest = glIsEnabled(GL_DEPTH_TEST);
  s.blend = glIsEnabled(GL_BLEND);
  glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
  return s;
}

TEST_F(FrontEndFrameGl, EveryScreenHandsTheGlStateBack) {
  struct Case {
    const char* name;
    ScreenId screen;
    // Matters to the title screen's cases: 3 is its splash stage and 12 the title proper.
    float introClock;
    float rebuildFade;
    // True where the frame's end must turn the cursor position into g_MouseX; false for the title
    // screen's two stages.
    bool mapsMouse;
  };
  const Case cases[] = {
      {"splash", ScreenId::Title, 3.0f, 0.0f, false},
      {"title", ScreenId::Title, 12.0f, 0.0f, false},
      {"main menu", ScreenId::MainMenu, 12.0f, 0.0f, true},
      {"career", ScreenId::Career, 12.0f, 0.0f, true},
      {"garage", ScreenId::Garage, 12.0f, 0.0f, true},
      {"design", ScreenId::Design, 12.0f, 0.0f, true},
      {"vinyl shop", ScreenId::VinylOnTop, 12.0f, 0.0f, true},
      {"car market", ScreenId::CarMarket, 12.0f, 0.0f, true},
      {"options", ScreenId::Options, 12.0f, 0.0f, true},
      {"championship", ScreenId::Championship, 12.0f, 0.0f, true},
      {"select track", ScreenId::SelectTrack, 12.0f, 0.0f, true},
      {"race series", ScreenId::RaceSeries, 12.0f, 0.0f, true},
      {"garage during a rebuild", ScreenId::Garage, 12.0f, 0.5f, true},
      {"pause", ScreenId::Pause, 12.0f, 0.0f, true},
      {"loading", ScreenId::Loading, 12.0f, 0.0f, true},
      {"finish", ScreenId::Finish, 12.0f, 0.0f, true},
      {"race series", ScreenId::RaceSeries, 12.0f, 0.0f, true},
      {"quick race", ScreenId::QuickRace, 12.0f, 0.0f, true},
      {"career", ScreenId::Career, 12.0f, 0.0f, true},
      {"new show", ScreenId::NewShow, 12.0f, 0.0f, true},
      {"profile", ScreenId::Profile, 12.0f, 0.0f, true},
      {"championship", ScreenId::Championship, 12.0f, 0.0f, true},
      {"select track", ScreenId::SelectTrack, 12.0f, 0.0f, true},
      {"results", ScreenId::Results, 12.0f, 0.0f, true},
      {"award points", ScreenId::ResultsAwards, 12.0f, 0.0f, true},
      {"design", ScreenId::Design, 12.0f, 0.0f, true},
      {"tuning", ScreenId::Tuning, 12.0f, 0.0f, true},
      {"car market", ScreenId::CarMarket, 12.0f, 0.0f, true},
      {"body kit", ScreenId::BodyKit, 12.0f, 0.0f, true},
      {"rims", ScreenId::Rims, 12.0f, 0.0f, true},
      {"optics", ScreenId::Optics, 12.0f, 0.0f, true},
      {"spoiler", ScreenId::Spoiler, 12.0f, 0.0f, true},
      {"rigid frame", ScreenId::RigidFrame, 12.0f, 0.0f, true},
      {"hood", ScreenId::Hood, 12.0f, 0.0f, true},
      {"side vinyl", ScreenId::VinylOnSide, 12.0f, 0.0f, true},
      {"paint during a rebuild", ScreenId::Paint, 12.0f, 0.5f, true},
      {"paint", ScreenId::Paint, 12.0f, 0.0f, true},
      {"quit", ScreenId::Quit, 12.0f, 0.0f, true},
      {"options", ScreenId::Options, 12.0f, 0.0f, true},
      {"graphics", ScreenId::Graphics, 12.0f, 0.0f, true},
      {"audio", ScreenId::Audio, 12.0f, 0.0f, true},
      {"controls", ScreenId::Controls, 12.0f, 0.0f, true},
  };
  // The cases run one after another in the same context, so whatever a frame leaves behind and
  // this loop does not reset is what the next frame starts from.
  for (const Case& c : cases) {
    // Equal current and next screens mean that no screen change is under way during the frame.
    g_Screen = g_NextScreen = c.screen;
    g_IntroClock.store(c.introClock);
    g_CarRebuildFade = c.rebuildFade;
    g_CarRebuildFreeze = c.rebuildFade > 0.0f;
    // Lets the check below tell a mapped mouse from an untouched one.
    g_MouseX = -1;
    g_LoadState.store(LoadState::Idle);  // the finish screen asks to leave the race
    g_ScreenFade = 1.0f;  // fully in, so the widgets draw everything they have
    // Starts from the identity in modelview mode. A frame that changes either must put it back,
    // since the checks after it ask for exactly this state.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GlState before = ReadGlState();
    FrontEndFrame();
    GlState after = ReadGlState();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
    EXPECT_EQ(after.projectionDepth, before.projectionDepth) << c.name;
    EXPECT_EQ(after.modelviewDepth, before.modelviewDepth) << c.name;
    EXPECT_EQ(after.matrixMode, GL_MODELVIEW) << c.name;
    EXPECT_TRUE(after.depthTest) << c.name;
    EXPECT_FALSE(after.blend) << c.name;
    // In a 4 by 4 matrix stored as 16 values, the indices divisible by 5 (0, 5, 10 and 15) are the
    // diagonal, so this asks for the exact identity.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(after.modelview[i], i % 5 == 0 ? 1.0f : 0.0f) << c.name;
    // SetUp puts the cursor at x = 1023, which maps to 799. On the title the -1 written before the
    // frame must survive.
    EXPECT_EQ(g_MouseX, c.mapsMouse ? 799 : -1) << c.name;
    // Text colour and rotation are globals as well: a value left set here would carry over into
    // text drawn later.
    EXPECT_EQ(g_TextColor, 0) << c.name;
    EXPECT_EQ(g_TextPreRotation, 0.0f) << c.name;
    EXPECT_EQ(g_TextRotation, 0.0f) << c.name;
  }
}

TEST_F(FrontEndFrameGl, FinishOverlayDrawsAndHandsTheGlStateBack) {
  g_Screen = g_NextScreen = ScreenId::Race;
  g_Career.raceMode = RaceMode::QuickRace;
  // The race has to count as finished before the overlay is drawn, and g_RaceFinished is cleared
  // again below so that later tests do not start with a finished race.
  MarkPlayerFinished();
  g_RaceTimer.store(1.0f);
  glMatrixMode(GL_MODELVIEW);
  GlState before = ReadGlState();
  DrawRaceFinishOverlay();
  GlState after = ReadGlState();
  g_RaceFinished.store(0);
  g_Screen = g_NextScreen = ScreenId::MainMenu;
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(after.projectionDepth, before.projectionDepth);
  EXPECT_EQ(after.matrixMode, GL_MODELVIEW);
  EXPECT_FALSE(after.blend);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after.modelview[i], i % 5 == 0 ? 1.0f : 0.0f);
  // SetUp sets g_FrameTicks to 1, and in that one tick the overlay moves the race timer on by
  // 0.01, from 1.0 to 1.01.
  EXPECT_FLOAT_EQ(g_RaceTimer.load(), 1.01f);
  EXPECT_EQ(g_TextAlpha, 1.0f);
  EXPECT_EQ(g_TextPreRotation, 0.0f);
}

// A race-series or quick race leaves a stock car of the owned model live; the
// main menu and the garage both bring the owned car back, bought parts and all.
TEST_F(FrontEndFrameGl, MenusBringTheOwnedCarBackAfterAStockCarOfItsModel) {
  for (ScreenId screen : {ScreenId::MainMenu, ScreenId::Garage}) {
    g_Career.ownedCarModel = 3;
    g_Career.ownedCar = g_CarCatalogue[3];
    // These three changes set the owned car apart from the catalogue's car 3, though both have the
    // same model number. Comparing models alone would therefore miss that the wrong car is live.
    g_Career.ownedCar.spoiler = 4;
    g_Career.ownedCar.paint[1][2] = 0.25f;
    g_Career.ownedCar.tuningLevel = 2;
    // Makes the stock car live after the owned one has been changed, which is the situation a race
    // leaves behind.
    SelectCatalogueCar(3);
    g_Screen = g_NextScreen = screen;
    g_ScreenFade = 1.0f;
    FrontEndFrame();
    EXPECT_FALSE(LiveCarDiffersFromOwned(g_CarConfig, g_Career)) << int(screen);
    EXPECT_EQ(g_CarConfig.spoiler, 4);
    EXPECT_EQ(g_CarConfig.tuningLevel, 2);
    // The changed car asked for its rebuild at the frame's end.
    g_LoadState.store(LoadState::Idle);
    // Clears the rebuild so that the garage pass starts from the same state as the main menu pass.
    g_CarRebuildFreeze = 0;
    g_CarRebuildFade = 0.0f;
  }
}

TEST_F(FrontEndFrameGl, TitleServesThePaintBakeAndTakesEnter) {
  g_Screen = g_NextScreen = ScreenId::Title;
  g_IntroClock.store(12.0f);
  // A pending request that the title's frame must serve, which it shows by setting the value back
  // to 0.
  g_PaintBakeRequest.store(102);
  // 0x0D is the Enter key. It is held for this one frame and released before the checks, so no
  // later frame sees it pressed.
  g_KeyDown[0x0D].store(1);
  FrontEndFrame();
  g_KeyDown[0x0D].store(0);
  EXPECT_EQ(g_PaintBakeRequest.load(), 0);
  EXPECT_EQ(g_Screen.load(), ScreenId::MainMenu);
  // The intro clock must keep running even in the frame that leaves the title.
  EXPECT_GT(g_IntroClock.load(), 12.0f);
}

}  // namespace
