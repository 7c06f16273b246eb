/*
 * Draws the 2D layer of a race frame and, once per loaded race, the course map that the minimap
 * samples. DrawRaceHud lays down the scene, then the gauges, plates, minimap and banner while the
 * player is still racing, and last the countdown or the finish overlay. Eased and spinning values
 * live in globals that the drawing functions advance as they draw, so drawing a part twice in a
 * frame would run it at double speed. The helpers pass blending, colour and text settings on
 * through GL state and globals, which is why these are set again between parts. g_RaceTimer serves
 * as the countdown's time here and as the overlay's time after the finish.
 */
#include "frontend/RaceHud.h"

#include <cmath>

#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "frontend/Backdrop.h"
#include "frontend/HudRules.h"
#include "frontend/MenuSounds.h"
#include "frontend/RaceFinishOverlay.h"
#include "frontend/UiDraw.h"
#include "render/Font.h"
#include "render/RaceFrame.h"
#include "render/RenderTargets.h"
#include "render/SkyDome.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"

float g_HudSpeedNeedle = 0.0f;
float g_NitroGaugeShown = 0.0f;
float g_NitroGaugeSpin = 0.0f;
float g_MinimapMarkerSpin = 0.0f;
int32_t g_CountdownStep = 2;

namespace {

constexpr float k_Pi = 3.1415927f;
constexpr float k_DialX = 680.0f, k_DialY = 95.0f;
constexpr float k_MapX = 120.0f, k_MapY = 110.0f;
constexpr float k_MapRadius = 80.5f;
constexpr int32_t k_FirstCountdownStep = 2;

// Interface textures of the display.
enum HudTexture : int {
  k_TexOrnaments = 19,
  k_TexCarArrow = 20,
  k_TexBanners = 23,
  k_TexMapDot = 27,
  k_TexRevNeedle = 32,
  k_TexDial = 36,
  k_TexSpeedNeedle = 38,
  k_TexMarker = 40,
  k_TexMapBackground = 42,
  k_TexCountdown = 43,
  k_TexMapFrame = 46,
  k_TexNitroSprite = 49,
  k_TexPlates = 56,
};

// The arc's sprites, each with its own shade, size and radius, made once.
struct NitroSprite {
  float alpha, halfSize, radius;
};
// Filled by the first gauge drawn and kept for later races, so the sprites' random sizes do not
// flicker from frame to frame.
NitroSprite g_NitroSprites[k_NitroSpriteCount];
bool g_NitroSpritesBuilt = false;

void BuildNitroSprites() {
  for (int32_t i = 0; i < k_NitroSpriteCount; ++i) {
    NitroSprite& sprite = g_NitroSprites[i];
    sprite.alpha = 0.775f + 0.05f * std::sin(0.15f * static_cast<float>(i));
    // A remainder of 0..20 becomes -1.5..1.5, so half sizes run from 5.5 to 8.5 and radii from
    // -91.5 to -88.5. The negative radius puts a sprite on the side opposite its angle.
    sprite.halfSize = 7.0f + 0.15f * static_cast<float>(10 - GameRand() % 21);
    sprite.radius = -90.0f + 0.15f * static_cast<float>(10 - GameRand() % 21);
  }
  g_NitroSpritesBuilt = true;
}

void AlphaBlending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawCell(int texture, AtlasCell cell, int32_t columns, int32_t rows, float hw, float hh) {
  BindUiTexture(texture);
  const CellRect r = AtlasCellRect(cell, columns, rows);
  DrawCentredQuad(hw, hh, r.s0, r.t0, r.s1, r.t1);
}

// Something at (x, y), turned by `degrees` and scaled by `scale`.
void PushPlaced(float x, float y, float degrees, float scale = 1.0f) {
  // GL applies these to the vertices in reverse: scale, then turn, then move, so the thing turns
  // about its own centre. The matrix stays pushed, and the caller must pop it.
  glPushMatrix();
  glTranslatef(x, y, 0.0f);
  glRotatef(degrees, 0.0f, 0.0f, 1.0f);
  glScalef(scale, scale, 1.0f);
}

neV3 MatrixPosition(const Matrix4& m) { return neV3(m.At(0, 3), m.At(1, 3), m.At(2, 3)); }
// The first column is the car's forward axis, and the fourth, read above, is its position.
neV3 MatrixForward(const Matrix4& m) { return neV3(m.At(0, 0), m.At(1, 0), m.At(2, 0)); }

void DrawTachometer(const Car& player, float tick) {
  AlphaBlending();
  glPushMatrix();
  glTranslatef(k_DialX, k_DialY, 0.0f);
  BindUiTexture(k_TexDial);
  DrawCentredQuad(120.0f, 120.0f, 0, 0, 1, 1);
  DrawNitroGauge();
  // The nitro arc leaves additive blending and its blue colour behind; without these two lines the
  // needles would be drawn with both.
  AlphaBlending();
  glColor4f(1, 1, 1, 1);

  // The eased travel is kept between frames, so the needle glides towards the target instead of
  // jumping with the speed.
  g_HudSpeedNeedle =
      EaseSpeedNeedle(g_HudSpeedNeedle, SpeedNeedleTarget(player.velocityRender.Length()), tick);
  PushPlaced(0.0f, 0.0f, SpeedNeedleRotation(g_HudSpeedNeedle));
  // Moved after the turn, so the quad swings about the dial's centre and not its own: with a half
  // height of 44 it reaches from 11.5 behind the pivot to 76.5 ahead of it.
  glTranslatef(0.0f, 32.5f, 0.0f);
  BindUiTexture(k_TexSpeedNeedle);
  DrawCentredQuad(11.0f, 44.0f, 0, 0, 1, 1);
  glPopMatrix();

  PushPlaced(-64.0f, 63.0f, RevNeedleRotation(player.rpmShown));
  // The same pivot for the smaller needle, from 6 behind to 42 ahead.
  glTranslatef(0.0f, 18.0f, 0.0f);
  BindUiTexture(k_TexRevNeedle);
  DrawCentredQuad(6.0f, 24.0f, 0, 0, 1, 1);
  glPopMatrix();
  glPopMatrix();
}

void DrawPlates() {
  BindUiTexture(k_TexPlates);
  // The texture holds two plates side by side: its left half backs the three clocks here, its
  // right half the position and lap plates below.
  for (float y : {555.0f, 510.0f, 465.0f}) DrawQuad(30.0f, y - 30.0f, 210.0f, y + 30.0f, 0.0f, 0.0f, 0.5f, 1.0f);
  for (float y : {530.0f, 495.0f}) DrawQuad(595.0f, y - 30.0f, 775.0f, y + 30.0f, 0.5f, 0.0f, 1.0f, 1.0f);
}

void DrawBanner(int32_t code, float secondsLeft) {
  const AwardBannerStyle* style = AwardBanner(code);
  // Codes without a style draw nothing. The negated test also turns away a time that is not a
  // number.
  if (!style || !(secondsLeft > 0.0f)) return;
  const BannerLayer backing = BannerBacking(secondsLeft);
  // Colour 0 keeps only the shape of the first layer, a black backing that the coloured layer
  // later covers.
  glColor4f(0, 0, 0, backing.alpha);
  PushPlaced(400.0f, 500.0f, 0.0f, backing.scale);
  DrawCell(k_TexBanners, style->banner, 2, 4, 160.0f, 53.3f);
  glPopMatrix();

  glColor4f(1, 1, 1, backing.alpha);
  // One full swing takes 4 s. With 1 s left the swing is 1, so the first ornament stands at 69
  // degrees, the second at 29 and the third at 7.
  const float swing = std::sin(0.5f * k_Pi * secondsLeft);
  struct Ornament {
    uint8_t bit;
    AtlasCell cell;
    float x, y, degrees;
  };
  const Ornament ornaments[] = {{k_OrnamentA, {3, 0}, 335.0f, 480.0f, 65.0f + 4.0f * swing},
                                {k_OrnamentB, {2, 0}, 350.0f, 505.0f, 35.0f - 6.0f * swing},
                                {k_OrnamentC, {1, 1}, 450.0f, 505.0f, 7.0f * secondsLeft}};
  for (const Ornament& o : ornaments) {
    if (!(style->ornaments & o.bit)) continue;
    PushPlaced(o.x, o.y, o.degrees);
    DrawCell(k_TexOrnaments, o.cell, 6, 4, 52.0f, 52.0f);
    glPopMatrix();
  }

  const BannerLayer colour = BannerColourLayer(secondsLeft);
  // Until the coloured layer has some size, its texts are held back too. This exit comes before
  // the text globals are changed, so there is nothing to put back.
  if (colour.scale <= 0.0f) return;
  glColor4f(1, 1, 1, colour.alpha);
  PushPlaced(400.0f, 500.0f, 0.0f, colour.scale);
  DrawCell(k_TexBanners, style->second, 2, 4, 160.0f, 53.3f);
  glPopMatrix();

  g_TextAlpha = colour.alpha;
  g_TextRotation = 9.0f;
  g_TextColor = style->textColor;
  for (const BannerText& line : style->lines)
    if (line.text) PrintFont2(line.x, line.y, "%s", line.text);
  g_TextAlpha = 1.0f;
  g_TextRotation = 0.0f;
  glColor4f(1, 1, 1, 1);
}

void PrintClock(float x, float labelY, const char* label, const RaceClock& clock) {
  PrintFont1(x, labelY, "%s", label);
  // The three parts share one line. Leading blanks and a small shift in x give each its own
  // columns, so a changing digit in one part does not push the others along. The x passed in moves
  // only the label.
  const ClockParts parts = SplitClock(clock.minutes, clock.seconds, clock.hundredths);
  const float y = labelY - 5.0f;
  PrintFont1(108.0f, y, "    %2i", parts.minutes);
  PrintFont1(112.0f, y, "       :%02i", parts.seconds);
  PrintFont1(116.0f, y, "            .%02i", parts.hundredths);
}

void DrawPlateTexts(const Car& player) {
  glEnable(GL_TEXTURE_2D);
  g_TextAlpha = 1.0f;
  g_TextPreRotation = 0.0f;
  // A null text means that no gear is shown.
  if (const char* gear = GearText(player.gear)) {
    g_TextColor = 0;
    g_TextRotation = 0.0f;
    PrintFont1(673.0f, 50.0f, "%s", gear);
  }

  g_TextColor = 1;
  // The right plates' texts lean by -13 degrees and the left ones by 13, each to match its plate's
  // slant.
  g_TextRotation = -13.0f;
  PrintFont1(621.0f, 539.0f, "Position");
  PrintFont1(684.0f, 525.0f, "%2i/", static_cast<int32_t>(player.position));
  // The total is a second text at the same origin, with blanks that step over the position and its
  // slash.
  PrintFont1(684.0f, 525.0f, "    %2i", k_CarCount);
  PrintFont1(626.0f, 504.0f, "Lap");
  PrintFont1(684.0f, 490.0f, "%2i/", DisplayedLap(player.lap));
  PrintFont1(684.0f, 490.0f, "    %2i", g_RaceLaps);

  g_TextRotation = 13.0f;
  PrintClock(45.0f, 536.0f, "Race time", player.raceTime);
  PrintClock(45.0f, 491.0f, "Lap time", player.lapTime);
  PrintClock(45.0f, 446.0f, "Best lap", player.bestLap);
  g_TextColor = 0;
  g_TextAlpha = 1.0f;
  g_TextRotation = 0.0f;
  g_TextPreRotation = 0.0f;
}

void DrawMapDisk(const neV3& player, float heading) {
  glBindTexture(GL_TEXTURE_2D, g_MinimapTexture);
  // Near the edge of the course the disk reaches past the texture; clamping repeats the border
  // there instead of showing the opposite side of the map.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  // Read from the last call back: the disk's 0..1 coordinates shrink to half, are centred on 0,
  // turned, and moved to the player. The disk's middle (0.5, 0.5) becomes 0.25, then 0, then the
  // player's own map point, and its width covers half of the texture.
  glTranslatef(MapU(player.x), MapV(player.z), 0.0f);
  // Turning the lookup one way turns the picture the other way, so this negative angle matches the
  // positive mapTurn used for the icons.
  glRotatef(-(heading + 90.0f), 0.0f, 0.0f, 1.0f);
  glTranslatef(-0.25f, -0.25f, 0.0f);
  glScalef(0.5f, 0.5f, 1.0f);
  glMatrixMode(GL_MODELVIEW);
  glColor4f(1, 1, 1, 1);
  glPushMatrix();
  glTranslatef(k_MapX, k_MapY, 0.0f);
  // One ring draws the same flat disk as many: its texture coordinates
  // are linear across it.
  gluDisk(SharedQuadric(), 0.0, k_MapRadius, 32, 1);
  glPopMatrix();
  // The texture matrix must go back to identity, or every textured quad after this would be
  // sampled turned and shrunk.
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

// Something `offset` from the player on the minimap, turned by `degrees` in
// the map's frame.
void DrawOnMap(const neV3& offset, float mapTurn, float degrees, int texture, float hw, float hh) {
  float x, y;
  MinimapPlace(offset, x, y);
  glPushMatrix();
  glTranslatef(k_MapX, k_MapY, 0.0f);
  // The turn comes before the move to (x, y), so icons circle the player together with the map
  // beneath them.
  glRotatef(mapTurn, 0.0f, 0.0f, 1.0f);
  PushPlaced(x, y, degrees);
  BindUiTexture(texture);
  DrawCentredQuad(hw, hh, 0, 0, 1, 1);
  glPopMatrix();
  glPopMatrix();
}

void DrawCountdownFrame(const CountdownFrame& frame) {
  if (!frame.shown) return;
  glColor4f(1, 1, 1, frame.alpha);
  PushPlaced(400.0f, 445.0f, 0.0f, frame.scale);
  BindUiTexture(k_TexCountdown);
  // The frame gives full sizes, while the quad takes half sizes.
  DrawCentredQuad(0.5f * frame.width, 0.5f * frame.height, frame.s0, 0.0f, frame.s1, 1.0f);
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
}

}  // namespace

void ResetRaceHud() {
  // The speed needle and the two spins are not reset, so they go on from where the last race left
  // them.
  g_NitroGaugeShown = 0.0f;
  g_CountdownStep = k_FirstCountdownStep;
  g_CountdownPulse = 0.0f;
}

void DrawNitroGauge() {
  const float tick = g_RenderTick;
  glEnable(GL_BLEND);
  // Additive blending makes overlapping sprites brighten each other into a glow. It is still on
  // when this returns, so the caller has to set its own blending again.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  BindUiTexture(k_TexNitroSprite);
  g_NitroGaugeShown = AdvanceNitroShown(g_NitroGaugeShown, g_Cars[0].nitro, tick);
  g_NitroGaugeSpin = AdvanceSpin(g_NitroGaugeSpin, 0.2f * tick);
  if (!g_NitroSpritesBuilt) BuildNitroSprites();

  // One batch of quads: each sprite's corners turned on the CPU, since a
  // draw per sprite costs more than the sprites themselves.
  const int32_t lit = NitroSpritesLit(g_NitroGaugeShown);
  constexpr float k_DegToRad = 0.0174532924f;
  glBegin(GL_QUADS);
  for (int32_t i = 0; i < lit; ++i) {
    const NitroSprite& sprite = g_NitroSprites[i];
    const float place = NitroSpriteAngle(i) * k_DegToRad;
    // Neighbouring sprites spin in opposite directions, the even ones a fifth slower.
    const float spin = (i % 2 == 0 ? 0.8f * g_NitroGaugeSpin : -g_NitroGaugeSpin) * k_DegToRad;
    const float cx = -0.4f + sprite.radius * std::cos(place), cy = -2.0f + sprite.radius * std::sin(place);
    // c and s hold the turned half size, so each corner below needs only a rotation by them. With
    // a half size of 7 and an angle of 90 degrees they are 0 and 7, and corner (1, 1) lands at
    // (-7, 7) from the centre.
    const float c = std::cos(place + spin) * sprite.halfSize, s = std::sin(place + spin) * sprite.halfSize;
    glColor4f(0.12f, 0.22f, 0.9f, sprite.alpha);
    const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    for (const auto& k : corners) {
      glTexCoord2f(k[2], k[3]);
      glVertex2f(cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c);
    }
  }
  glEnd();
}

void DrawMinimapHud() {
  // The player's render matrix is the origin for the whole map: each offset below is measured from
  // it, and the player's own arrow stays fixed in the middle.
  const neV3 player = MatrixPosition(g_RenderCarMatrix[0]);
  const float heading = MapHeading(MatrixForward(g_RenderCarMatrix[0]));
  const float mapTurn = heading + 90.0f;
  AlphaBlending();
  DrawMapDisk(player, heading);

  g_MinimapMarkerSpin = AdvanceSpin(g_MinimapMarkerSpin, 1.25f * g_RenderTick);
  const int32_t next = g_Cars[0].nextCheckpoint;
  // The index is checked before it is used, so with no valid next checkpoint the marker is simply
  // left out.
  if (WaypointOnCourse(next, g_LastWaypoint)) {
    const neV3 offset = g_Waypoints[next].position - player;
    glColor4f(1, 1, 1, MinimapAlpha(offset.Length(), k_MarkerFadeStart));
    DrawOnMap(offset, mapTurn, -g_MinimapMarkerSpin, k_TexMarker, 10.0f, 10.0f);
  }

  // Slot 0 is the player, who is drawn separately below.
  for (int32_t slot = 1; slot < k_CarCount; ++slot) {
    const Matrix4& m = g_RenderCarMatrix[slot];
    const neV3 offset = MatrixPosition(m) - player;
    glColor4f(1.0f, 0.75f, 0.0f, MinimapAlpha(offset.Length(), k_OpponentFadeStart));
    // Added to mapTurn, this leaves the player's heading minus the opponent's. A car driving the
    // same way gets 0 and points like the player's arrow.
    DrawOnMap(offset, mapTurn, -(MapHeading(MatrixForward(m)) + 90.0f), k_TexCarArrow, 6.0f, 8.0f);
  }

  glColor4f(0.22f, 0.89f, 1.0f, 1.0f);
  PushPlaced(k_MapX, k_MapY, 0.0f);
  BindUiTexture(k_TexCarArrow);
  DrawCentredQuad(6.0f, 8.0f, 0, 0, 1, 1);
  glPopMatrix();

  glColor4f(1, 1, 1, 1);
  // The frame comes last, so it covers the rim of the disk and icons that reach over it.
  BindUiTexture(k_TexMapFrame);
  DrawQuad(k_MapX - 110.0f, k_MapY - 110.0f, k_MapX + 110.0f, k_MapY + 110.0f);
}

void DrawStartCountdown() {
  BeginInterfaceProjection();
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  AlphaBlending();

  // The picture and the beat both use the time as it stood on entry; it is moved on only
  // afterwards, so the two always belong together.
  float countdown = g_RaceTimer.load(std::memory_order_relaxed);
  const CountdownFrame frame = CountdownAt(countdown);
  DrawCountdownFrame(frame);
  // Frames without a pulse leave the last value standing.
  if (frame.pulses) g_CountdownPulse = frame.pulse;
  // The step counter remembers which beats have sounded, so a digit that stays up for many frames
  // beeps once.
  switch (CountdownBeat(frame, g_CountdownStep)) {
    case CountdownSound::Beep: PlayMenuSound(SoundId::Menu10); break;
    case CountdownSound::Go: PlayMenuSound(SoundId::Menu9); break;
    case CountdownSound::None: break;
  }

  bool notStarted = g_RaceNotStarted.load(std::memory_order_relaxed) != 0;
  // notStarted is handed in with the time, and a false value after the call is what releases the
  // cars below.
  countdown = AdvanceCountdown(countdown, g_RenderTick, notStarted);
  g_RaceTimer.store(countdown, std::memory_order_relaxed);
  if (!notStarted) g_RaceNotStarted.store(0, std::memory_order_relaxed);

  glDisable(GL_BLEND);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void DrawRaceHud() {
  BeginInterfaceProjection();
  glLoadIdentity();
  DrawSceneAndGlow(g_MotionBlurOn == 1 ? g_MotionBlurTex : g_FinalSceneTex);

  // One reading decides both the gauges and the countdown, so a finish that arrives during the
  // frame cannot split them. The overlay makes its own check.
  const bool finished = PlayerFinished();
  if (!finished) {
    // Every element is blended by its alpha, so a texel of alpha 0 leaves the
    // screen as it is: the alpha test drops it before the blend.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    const Car& player = g_Cars[0];
    glColor4f(1, 1, 1, 1);
    DrawTachometer(player, g_RenderTick);
    AlphaBlending();
    glColor4f(1, 1, 1, 1);
    DrawPlates();
    DrawMinimapHud();
    AlphaBlending();
    DrawBanner(g_RenderAwardCode, g_RenderAwardBannerTimer);
    AlphaBlending();
    DrawPlateTexts(player);
    // Put back to pass everything, so code that turns the alpha test on later does not inherit
    // this threshold.
    glAlphaFunc(GL_ALWAYS, 0.0f);
    glDisable(GL_ALPHA_TEST);
  }

  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  // The display's projection is popped before the countdown and the overlay, because each of them
  // pushes and pops one of its own.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  if (CountdownShown(g_RaceNotStarted.load(std::memory_order_relaxed) != 0,
                     g_RaceTimer.load(std::memory_order_relaxed), finished))
    DrawStartCountdown();
  DrawRaceFinishOverlay();
}

void RenderMinimapTexture() {
  // Without the framebuffer or the texture there is nothing to draw into, and the GL state is left
  // untouched.
  if (g_SceneFbo == 0 || g_MinimapTexture == 0) return;
  const float width = static_cast<float>(g_MinimapTexWidth), height = static_cast<float>(g_MinimapTexHeight);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, g_MinimapTexture, 0);
  // The screen-size depth buffer would leave a map-size target incomplete.
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
  glViewport(0, 0, g_MinimapTexWidth, g_MinimapTexHeight);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit is one texel, so the dots' half sizes of 6 and 10 are in texels.
  glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  AlphaBlending();
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_TexMapBackground);
  DrawQuad(0.0f, 0.0f, width, height);

  auto dot = [&](const Waypoint& w, float half) {
    // These are the same MapU and MapV that place the player in DrawMapDisk; both must use one
    // mapping, or the player would drift off the drawn course. On a map 512 texels wide, a u of
    // 0.25 puts the dot at x 128.
    const float x = MapU(w.position.x) * width, y = MapV(w.position.z) * height;
    DrawQuad(x - half, y - half, x + half, y + half);
  };
  // Added up, the closely set dots merge into a bright line over the background.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glColor4f(0.8f, 0.8f, 0.8f, 1.0f);
  BindUiTexture(k_TexMapDot);
  // g_LastWaypoint is an index and not a count, so it is drawn too, and a negative value draws no
  // dots at all.
  for (int32_t i = g_LastWaypoint; i >= 0; --i) dot(g_Waypoints[i], 6.0f);
  if (g_LastWaypoint >= 0) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.22f, 0.89f, 1.0f, 1.0f);
    dot(g_Waypoints[g_LastWaypoint], 10.0f);
  }

  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
  // The texture is detached so that it can be sampled without also being a render target. The
  // scene framebuffer is left with no colour or depth attachment, so the next pass that draws into
  // it must attach its own.
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glEnable(GL_DEPTH_TEST);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // The viewport was set to the map's size above, so it has to go back to the screen's.
  const Resolution& screen = ResolutionOf(g_ResolutionIndex);
  glViewport(0, 0, screen.width, screen.height);
}
