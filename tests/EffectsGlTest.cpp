// Particles and the sun's visibility test on a real driver (Xvfb, Mesa).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/UiTextures.h"
#include "render/CourseMarkers.h"
#include "render/LightFlares.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/SunGlare.h"
#include "render/View.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/ParticleEmitter.h"
#include "tests/support/RaceRendererGl.h"
#include "tools/datawrite/EffectWriter.h"

namespace {

// Draws particle pools, lamp glows, the sun's glare and the course markers into the race's scene
// target, then judges them by the pixels read back and by the counters the drawing code keeps.
// Every test goes the same way: BeginScene binds and clears the target and places the camera, the
// draw calls run, and Pixels copies the result. The drawing code is driven largely through globals
// that outlive a test. Each test ends by checking that GL raised no error and binding framebuffer
// 0 again.
constexpr int k_Width = 800, k_Height = 600;

class EffectsGl : public RaceRendererGl {
 protected:
  static void SetUpTestSuite() {
    RaceRendererGl::SetUpTestSuite();
    // A fatal failure in the base's set-up only leaves that function, so without this return the
    // GL calls below could run with no context behind them.
    if (HasFatalFailure()) return;
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete, so a filter without mipmaps is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  }
  static void TearDownTestSuite() {
    glDeleteTextures(1, &white_);
    RaceRendererGl::TearDownTestSuite();
  }

  // The scene target with its depth, cleared, and a camera at `eye` looking at `centre`.
  void BeginScene(const neV3& eye, const neV3& centre) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB,
                              g_FinalSceneTex, 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, g_SceneDepthRb);
    ASSERT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The camera is given twice, in these globals and in the matrix from gluLookAt, and both must
    // agree. gluLookAt multiplies the current matrix, so it comes after the view is set up.
    g_RenderCamEye = eye;
    g_RenderCamCentre = centre;
    g_RenderCamUp = neV3(0, 1, 0);
    g_FarPlane = g_RaceFarPlane;
    SetViewportAndProjection(k_Width, k_Height);
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0, 1, 0);
  }

  // Reads whatever framebuffer is bound, so a test calls it before going back to framebuffer 0. A
  // row is 800 x 4 = 3200 bytes, a multiple of the default pack alignment of 4, so rows follow
  // each other without padding.
  static std::vector<uint8_t> Pixels() {
    std::vector<uint8_t> pixels(4 * k_Width * k_Height);
    glReadPixels(0, 0, k_Width, k_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // Rows count from the bottom, as in window coordinates, so a point from gluProject can be used
  // unchanged. The screen's middle, (400, 300), is byte 4 x (300 x 800 + 400) = 961600.
  static int Red(const std::vector<uint8_t>& pixels, int x, int y) { return pixels[4 * (y * k_Width + x)]; }

  static GLuint white_;
};

GLuint EffectsGl::white_ = 0;

// A small additive puff: every particle reborn at its origin on the first step.
EffectValues Puff() {
  // The leading 16 is the number of particles, the count Draw and Queue give back in the tests.
  const EffectDesc desc{16, 2.0f, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 1.0f, {1, 1, 1}, {0, 0, 0}, 10, 100.0f, 0.05f, 0.0f,
                        0.5f, 0.0f, 1.0f, 1};
  EffectValues values;
  const std::vector<uint8_t> bytes = EncodeEffect(desc);
  EXPECT_TRUE(ParseEffect(bytes.data(), bytes.size(), values));
  return values;
}

}  // namespace

TEST_F(EffectsGl, AnEmitterLightsPixelsAroundItsOriginAndDeadParticlesNone) {
  ParticleEmitter emitter;
  emitter.Set(Puff());
  emitter.Update(0.0f, 0, 0, 0);
  // The origin lies 20 ahead of the eye, in the middle of the screen.
  BeginScene({0, 2, 20}, {0, 2, 0});
  EXPECT_EQ(emitter.Draw(0, 2, 0, 0, 2, 20, white_, 1.0f), 16);
  const std::vector<uint8_t> lit = Pixels();
  EXPECT_GT(Red(lit, k_Width / 2, k_Height / 2), 200);
  EXPECT_EQ(Red(lit, 40, 40), 0);
  EXPECT_EQ(Red(lit, k_Width / 2 + 150, k_Height / 2), 0);

  // With respawn off, a particle that runs out of life stays dead; 100 steps of 10 outlast the
  // whole pool, so Draw finds nothing to send.
  emitter.respawn = 0u;
  for (int frame = 0; frame < 100; ++frame) emitter.Update(10.0f, 0, 0, 0);
  BeginScene({0, 2, 20}, {0, 2, 0});
  const std::vector<uint8_t> before = Pixels();
  EXPECT_EQ(emitter.Draw(0, 2, 0, 0, 2, 20, white_, 1.0f), 0);
  EXPECT_EQ(Pixels(), before);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

TEST_F(EffectsGl, TheSunIsSeenInOpenSkyAndHiddenBehindANearQuadAFrameLater) {
  ASSERT_NE(g_SunQuery, 0u);
  g_LightPosition[0] = 0.0f, g_LightPosition[2] = -3000.0f;
  // Looking at the sun: up and far ahead. The first frame only sends its test.
  BeginScene({0, 0, 0}, {0, 1500, -1000});
  DrawSunGlare();
  // Each call stands for one frame: it reads the answer to the test the previous call sent, then
  // sends its own. This second call is the first with an answer to read.
  DrawSunGlare();
  EXPECT_GT(g_SunQuerySamples, 0u);

  BeginScene({0, 0, 0}, {0, 1500, -1000});
  // A wall of depth between the eye and the sun, drawn into depth only.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // The wall must write depth whichever way its corners wind. The line from the eye to the view's
  // centre climbs 1.5 for every 1 ahead, so at z -50 it is at height 75, inside the wall's -100 to
  // 200.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  glVertex3f(-100, -100, -50);
  glVertex3f(100, -100, -50);
  glVertex3f(100, 200, -50);
  glVertex3f(-100, 200, -50);
  glEnd();
  glEnable(GL_CULL_FACE);
  // glClear and later draws obey the colour mask, so leaving it off would keep the next pictures
  // from changing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The frame behind the wall still builds the glare on the last frame's answer.
  g_FrameTicks.store(1.0f);
  g_SunGlare = 0.0f;
  // This call reads the test sent in open sky and sends one behind the wall; the call after it
  // reads that one and finds 0 samples. Starting the glare from 0 shows that it grew in this
  // frame.
  DrawSunGlare();
  EXPECT_GT(g_SunQuerySamples, 0u);
  EXPECT_GT(g_SunGlare, 0.0f);
  DrawSunGlare();
  EXPECT_EQ(g_SunQuerySamples, 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

TEST_F(EffectsGl, QueuedPoolsOfOneLookWaitForTheBatchAndAnotherLookSendsItFirst) {
  ParticleEmitter left, right;
  for (ParticleEmitter* emitter : {&left, &right}) {
    emitter->Set(Puff());
    emitter->Update(0.0f, 0, 0, 0);
  }
  BeginScene({0, 2, 20}, {0, 2, 0});
  // Finds the red value where the world point (x, 2, 0) lands on the screen. It projects through
  // the matrices now current, so it is right only while BeginScene's camera is in place.
  const auto screenRed = [&](const std::vector<uint8_t>& pixels, double x) {
    GLdouble model[16], projection[16], sx, sy, sz;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(x, 2.0, 0.0, model, projection, viewport, &sx, &sy, &sz);
    return Red(pixels, static_cast<int>(sx), static_cast<int>(sy));
  };
  const std::vector<uint8_t> empty = Pixels();

  // Queue returns the pool's count at once but draws nothing yet: the two pools with the same
  // texture share the open batch, and the picture is still the empty one.
  EXPECT_EQ(left.Queue(-5, 2, 0, 0, 2, 20, white_, 1.0f), 16);
  EXPECT_EQ(left.Queue(-4, 2, 0, 0, 2, 20, white_, 1.0f), 16);
  EXPECT_EQ(Pixels(), empty);
  // Another texture: the open batch goes first, the new pool waits.
  EXPECT_EQ(right.Queue(5, 2, 0, 0, 2, 20, 0, 1.0f), 16);
  const std::vector<uint8_t> first = Pixels();
  EXPECT_GT(screenRed(first, -5.0), 200);
  EXPECT_GT(screenRed(first, -4.0), 200);
  EXPECT_EQ(screenRed(first, 5.0), 0);

  DrawParticleBatch();
  EXPECT_GT(screenRed(Pixels(), 5.0), 200);
  const std::vector<uint8_t> sent = Pixels();
  DrawParticleBatch();
  EXPECT_EQ(Pixels(), sent);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

TEST_F(EffectsGl, LampGlowsSentTogetherLightThePixelsTheyLightOneAtATime) {
  for (int index : {9, 30})
    ASSERT_TRUE(g_UiTextures[index].LoadFromTga(UiTextureFile(index).c_str(), UiTextureFilterMode(index)));
  g_Cars[0].brakeLamp = 0.6f;
  g_Cars[0].reverseLamp = 1.0f;
  const neV3 eye(0, 2, 20);
  struct Glow {
    neV3 at, facing;
    int32_t type;
  };
  // Overlapping glows of both textures and five looks, the two tail glows
  // alike; then one seen from the side, one behind the eye and one far off
  // to the side, which light nothing.
  const Glow glows[] = {
      {{-1.0f, 2.0f, 0.0f}, {0, 0, 1}, k_LightTail},         {{-0.5f, 2.2f, 0.0f}, {0, 0, 1}, k_LightHead},
      {{-0.2f, 2.0f, 0.2f}, {0, 0, 1}, k_LightTail},         {{0.4f, 2.0f, 1.0f}, {0.7071f, 0, 0.7071f}, k_LightHead},
      {{0.6f, 1.8f, 0.5f}, {0, 0, 1}, k_LightBrake},         {{1.0f, 2.0f, 0.0f}, {0, 0, 1}, k_LightReverse},
      {{2.0f, 2.0f, 0.0f}, {1, 0, 0}, k_LightHead},          {{0.0f, 2.0f, 30.0f}, {0, 0, -1}, k_LightTail},
      {{80.0f, 2.0f, 0.0f}, {-0.97f, 0, 0.2425f}, k_LightTail},
  };
  // DrawLightFlare takes the place of the glow from g_FlarePos, so it is set right before each
  // call. The glow is only queued here; DrawLightFlareBatch sends it.
  const auto queue = [](const Glow& glow) {
    g_FlarePos = {glow.at.x, glow.at.y, glow.at.z};
    DrawLightFlare(glow.facing, 0, glow.type);
  };

  BeginScene(eye, {0, 2, 0});
  for (const Glow& glow : glows) queue(glow);
  DrawLightFlareBatch();
  // Nine glows less the three that light nothing make six. The two tail glows share one draw
  // although a head glow was queued between them, which leaves five draws.
  EXPECT_EQ(LightFlaresSent(), 6);
  EXPECT_EQ(LightFlareDrawsSent(), 5);
  const std::vector<uint8_t> together = Pixels();
  int brightest = 0;
  for (size_t i = 0; i < together.size(); i += 4) brightest = std::max<int>(brightest, together[i]);
  EXPECT_GT(brightest, 200);

  BeginScene(eye, {0, 2, 0});
  int32_t sent = 0;
  for (const Glow& glow : glows) {
    queue(glow);
    DrawLightFlareBatch();
    sent += LightFlaresSent();
  }
  EXPECT_EQ(sent, 6);
  EXPECT_EQ(Pixels(), together);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  DestroyUiTextures();
}

TEST_F(EffectsGl, ASunOutsideTheViewSendsNoTestAndCountsAsHiddenTheNextFrame) {
  ASSERT_NE(g_SunQuery, 0u);
  g_LightPosition[0] = 0.0f, g_LightPosition[2] = -3000.0f;
  g_FrameTicks.store(1.0f);
  BeginScene({0, 0, 0}, {0, 1500, -1000});
  DrawSunGlare();
  DrawSunGlare();
  ASSERT_GT(g_SunQuerySamples, 0u);
  g_SunGlare = 0.5f;
  // Turned away from the sun: this frame still reads the last test, the next
  // finds the sun hidden without a test in between.
  BeginScene({0, 0, 0}, {0, 0, 1000});
  DrawSunGlare();
  EXPECT_GT(g_SunQuerySamples, 0u);
  // With no test sent, the next call has no answer to read and has to set the samples to 0 itself.
  EXPECT_FALSE(g_SunQuerySent);
  DrawSunGlare();
  EXPECT_EQ(g_SunQuerySamples, 0u);
  // From 0.5, one frame counting the sun as seen and one counting it as hidden, at one tick each,
  // leave a net gain of 0.01.
  EXPECT_NEAR(g_SunGlare, 0.51f, 1e-5);
  // Facing the sun again, the first frame only sends its test.
  BeginScene({0, 0, 0}, {0, 1500, -1000});
  DrawSunGlare();
  EXPECT_TRUE(g_SunQuerySent);
  EXPECT_EQ(g_SunQuerySamples, 0u);
  DrawSunGlare();
  EXPECT_GT(g_SunQuerySamples, 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

TEST_F(EffectsGl, TheCheckpointMarkerAndASignInViewLightTheirPixels) {
  for (int index : {40, 44})
    ASSERT_TRUE(g_UiTextures[index].LoadFromTga(UiTextureFile(index).c_str(), UiTextureFilterMode(index)));
  // A course running away from the eye, a right turn with its sign at
  // waypoint 0 (standing at x 11.5), the checkpoint marker over waypoint 0.
  g_Waypoints[0] = {{0, 0, 0}, WaypointType::CheckpointArrowRight};
  g_Waypoints[1] = {{0, 0, -50}, WaypointType::Plain};
  g_Waypoints[2] = {{50, 0, -50}, WaypointType::Plain};
  g_LastWaypoint = 2;
  g_Cars[0].nextCheckpoint = 0;
  g_FrameTicks.store(0.0f);
  const auto screenRed = [&](const std::vector<uint8_t>& pixels, double x, double y, double z) {
    GLdouble model[16], projection[16], sx, sy, sz;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(x, y, z, model, projection, viewport, &sx, &sy, &sz);
    return Red(pixels, static_cast<int>(sx), static_cast<int>(sy));
  };

  BeginScene({0, 5, 30}, {0, 4, 0});
  DrawCourseMarkers();
  const std::vector<uint8_t> lit = Pixels();
  EXPECT_GT(screenRed(lit, 0.0, 4.5, 0.0), 50);
  EXPECT_GT(screenRed(lit, 11.5, 4.0, 0.0), 50);
  EXPECT_EQ(screenRed(lit, -11.5, 4.0, 0.0), 0);

  BeginScene({0, 5, 30}, {0, 5, 60});
  const std::vector<uint8_t> empty = Pixels();
  DrawCourseMarkers();
  EXPECT_EQ(Pixels(), empty);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  // -1 stands for no course, so a later test does not find this one's waypoints in use.
  g_LastWaypoint = -1;
  DestroyUiTextures();
}

TEST_F(EffectsGl, AParticleOfTheFaintestAlphaStillAddsToThePicture) {
  EffectDesc desc{1, 2.0f, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 1.0f, {1, 1, 1}, {0, 0, 0}, 10, 100.0f, 0.05f, 0.0f,
                  0.5f, 0.0f, 1.0f, 1};
  EffectValues values;
  const std::vector<uint8_t> bytes = EncodeEffect(desc);
  ASSERT_TRUE(ParseEffect(bytes.data(), bytes.size(), values));
  // A white texture of one alpha, added at full life over black: the pixel
  // under the particle gains exactly that alpha.
  for (const uint8_t alpha : {0, 1, 3, 200}) {
    std::vector<uint8_t> texels(4 * 4 * 4, 255);
    // Only the alpha byte of each texel changes. White times alpha over black gives 255 x 3 / 255
    // = 3, so an alpha test that drops faint texels would show up as 0 for 1 and 3.
    for (size_t i = 3; i < texels.size(); i += 4) texels[i] = alpha;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    ParticleEmitter emitter;
    emitter.Set(values);
    emitter.Update(0.0f, 0, 0, 0);
    BeginScene({0, 2, 20}, {0, 2, 0});
    EXPECT_EQ(emitter.Draw(0, 2, 0, 0, 2, 20, texture, 1.0f), 1);
    EXPECT_EQ(Red(Pixels(), k_Width / 2, k_Height / 2), alpha) << int(alpha);
    glDeleteTextures(1, &texture);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}
