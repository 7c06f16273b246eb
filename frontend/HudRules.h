// The rules of the race's heads-up display, without drawing: the needles, the
// nitro arc, the award banner's curves and cells, the start countdown, the
// minimap's placement and fading, and the clocks' split. Pure; any thread.
// Angles in degrees, times in hundredths of a second (tick) unless named.
#pragma once

#include <cstdint>

#include "physics/neMath.h"

// ---- Tachometer ------------------------------------------------------------------
// The rev needle's turn: 140 at 1000 revs, falling 0.0328 degrees per rev to
// at most 230 degrees of travel.
float RevNeedleRotation(float rpmShown);
// The speed needle's target travel at `speed`, held at the dial's end (260).
float SpeedNeedleTarget(float speed);
// The eased needle after one frame of `tick`, toward `target`.
float EaseSpeedNeedle(float needle, float target, float tick);
// The speed needle's turn for its travel; it turns clockwise as speed rises.
float SpeedNeedleRotation(float needle);
// An angle advanced by `step` degrees and kept within one turn.
float AdvanceSpin(float angle, float step);

// ---- Nitro arc ---------------------------------------------------------------------
inline constexpr int k_NitroSpriteCount = 100;
// The displayed reserve after one frame: it rises by 0.75 a tick toward the
// car's reserve, never past it, and drops to it at once; always 0..100.
float AdvanceNitroShown(float shown, float nitro, float tick);
// Sprites lit for a displayed reserve: its whole part, 0..100.
int32_t NitroSpritesLit(float shown);
// Sprite i's place on the arc: its turn about the dial centre.
float NitroSpriteAngle(int32_t i);

// ---- Text plates --------------------------------------------------------------------
// The lap the plate shows: 1 before the first full lap.
int32_t DisplayedLap(int32_t lap);
// "R", "N", "1" to "5"; null for a gear outside -1..5.
const char* GearText(int32_t gear);
struct ClockParts {
  int32_t minutes, seconds, hundredths;  // hundredths truncated
};
ClockParts SplitClock(int32_t minutes, int32_t seconds, float hundredths);

// ---- Award banner ---------------------------------------------------------------------
struct AtlasCell {
  int32_t column, row;
};
struct BannerText {
  const char* text;  // null: no line
  float x, y;
};
enum BannerOrnament : uint8_t { k_OrnamentA = 1, k_OrnamentB = 2, k_OrnamentC = 4 };
struct AwardBannerStyle {
  AtlasCell banner;  // the dark backing's cell of the banner atlas
  AtlasCell second;  // the coloured layer's cell
  BannerText lines[2];
  int32_t textColor;
  uint8_t ornaments;  // BannerOrnament bits
};
inline constexpr int32_t k_AwardCodeCount = 8;
// The banner of award code 1..8; null for any other code.
const AwardBannerStyle* AwardBanner(int32_t code);
struct BannerLayer {
  float scale, alpha;  // scale 0: not drawn
};
// The layers at B seconds left (2 when the banner starts, 0 at its end).
BannerLayer BannerBacking(float secondsLeft);
BannerLayer BannerColourLayer(float secondsLeft);
// Texture coordinates of an atlas cell, rows counted from v = 0.
struct CellRect {
  float s0, t0, s1, t1;
};
CellRect AtlasCellRect(AtlasCell cell, int32_t columns, int32_t rows);

// ---- Start countdown -----------------------------------------------------------------
enum class CountdownSound : uint8_t { None, Beep, Go };
struct CountdownFrame {
  bool shown = false;       // a picture is drawn
  float s0 = 0, s1 = 0;     // its part of the countdown atlas (v 0..1)
  float width = 0, height = 0;
  float scale = 0, alpha = 0;
  bool pulses = false;      // the beat sets the pulse this frame
  float pulse = 0;
  int32_t fromStep = -1;    // the counter step whose sound this beat plays
};
// What the countdown shows at countdown time C (7 at race load).
CountdownFrame CountdownAt(float countdown);
// The beat's sound when the counter is at the beat's step, and the step after
// it; None and the same step otherwise (each beat sounds once).
CountdownSound CountdownBeat(const CountdownFrame& frame, int32_t& step);
// The countdown time after a frame of `tick` (a frame of 9.5 or more leaves
// it); it ends at 0 once past 13. Clears `notStarted` past 11.
float AdvanceCountdown(float countdown, float tick, bool& notStarted);
// The countdown is drawn while the cars are held or 0 < C < 13, until the finish.
bool CountdownShown(bool notStarted, float countdown, bool finished);

// ---- Minimap -------------------------------------------------------------------------
// A world point's place on the course map (0..1 over the map texture).
float MapU(float x);
float MapV(float z);
// The heading angle of a forward axis, for the map's turn: -57.3 x its signed angle.
float MapHeading(const neV3& forward);
// Where an object `offset` from the player sits in the minimap's turned frame.
void MinimapPlace(const neV3& offset, float& x, float& y);
// Full within `fadeStart`, then fading out over 20.
float MinimapAlpha(float distance, float fadeStart);
inline constexpr float k_MarkerFadeStart = 300.0f;
inline constexpr float k_OpponentFadeStart = 320.0f;
// The marker of waypoint `index` is drawn only for a waypoint of the course.
bool WaypointOnCourse(int32_t index, int32_t lastWaypoint);
