/*
 * Turns race state into the angles, scales, alphas and texture coordinates the display draws, from
 * its arguments and constant tables alone. The caller keeps whatever moves over time: it passes in
 * last frame's needle, spin, nitro reserve or countdown time and stores the result. For the
 * countdown, AdvanceCountdown moves the time, CountdownAt picks the picture for it, and
 * CountdownBeat gives that picture's sound once by stepping the caller's counter.
 */
#include "frontend/HudRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/VecMath.h"

namespace {

constexpr float k_Pi = 3.1415927f;
constexpr float k_RevsPerDegree = 0.0328f;
constexpr float k_MaxRevTravel = 230.0f;
constexpr float k_MaxSpeedTravel = 260.0f;  // the speed dial's end
constexpr float k_NitroRisePerTick = 0.75f;
constexpr float k_SlowFrameTick = 9.5f;
constexpr float k_ReleaseTime = 11.0f;
constexpr float k_CountdownEnd = 13.0f;
constexpr float k_MapScale = 0.723f * 0.001f;
constexpr float k_MinimapScale = 0.3125f * 0.723f;

constexpr AwardBannerStyle k_AwardBanners[] = {
    {{0, 0}, {0, 3}, {{"DESTROYER!", 280, 450}, {nullptr, 0, 0}}, 1, k_OrnamentA | k_OrnamentB | k_OrnamentC},
    {{1, 0}, {0, 2}, {{"AGGRESSIVE", 280, 470}, {"  DRIVER!", 280, 430}}, 0, k_OrnamentC},
    {{1, 1}, {1, 2}, {{"LOST", 305, 470}, {"THE TRACK!", 305, 430}}, 2, k_OrnamentC},
    {{1, 0}, {1, 3}, {{"CUT", 305, 470}, {"THE TRACK!", 305, 430}}, 2, k_OrnamentA | k_OrnamentB},
    {{0, 1}, {0, 2}, {{"SUPER OUTRUN!", 275, 450}, {nullptr, 0, 0}}, 0, k_OrnamentA | k_OrnamentB},
    {{0, 1}, {1, 3}, {{"LEADER!!!", 280, 450}, {nullptr, 0, 0}}, 1, k_OrnamentA | k_OrnamentB},
    {{1, 0}, {1, 3}, {{"ACCURATE", 290, 470}, {" DRIVER!!!", 290, 430}}, 2,
     k_OrnamentA | k_OrnamentB | k_OrnamentC},
    {{1, 1}, {0, 3}, {{"  CRASH!", 290, 450}, {nullptr, 0, 0}}, 1, k_OrnamentA | k_OrnamentB | k_OrnamentC},
};
static_assert(std::size(k_AwardBanners) == k_AwardCodeCount);

constexpr const char* k_GearTexts[] = {"R", "N", "1", "2", "3", "4", "5"};  // gear -1..5
static_assert(std::size(k_GearTexts) == 7);

// One beat of the countdown: from `start` for a second (GO for two), the
// atlas strip, the picture's width, the growth per second and the counter
// step whose sound it plays.
struct CountdownRow {
  float start, end;
  float s0, s1;
  float width;
  float growth;
  int32_t fromStep;
};
// The rows are half-open and do not overlap, so at most one matches. Each grows toward the same
// final scale of 1.35: 0.75 + 0.6 x 1 for a one-second beat, 0.75 + 0.3 x 2 for GO.
constexpr CountdownRow k_CountdownRows[] = {
    {8.0f, 9.0f, 0.332f, 0.498f, 128.0f, 0.6f, 2},
    {9.0f, 10.0f, 0.166f, 0.332f, 128.0f, 0.6f, 3},
    {10.0f, 11.0f, 0.0f, 0.166f, 128.0f, 0.6f, 4},
    {11.0f, 13.0f, 0.5f, 0.833f, 256.0f, 0.3f, 5},
};
constexpr int32_t k_GoStep = 5;

}  // namespace

// Clamping the travel before the subtraction holds the turn within -90..140. 5000 revs travel 4000
// x 0.0328 = 131.2 degrees and give 8.8; the end comes near 8012 revs.
float RevNeedleRotation(float rpmShown) {
  return 140.0f - std::clamp((rpmShown - 1000.0f) * k_RevsPerDegree, 0.0f, k_MaxRevTravel);
}

// The squared term makes the travel grow faster than the speed: 20 gives (34 + 130) x 0.65 =
// 106.6, and 260 is reached near 40.3.
float SpeedNeedleTarget(float speed) {
  return std::min((0.085f * speed * speed + 6.5f * speed) * 0.65f, k_MaxSpeedTravel);
}

float EaseSpeedNeedle(float needle, float target, float tick) {
  const float step = std::fabs(target - needle) * 0.05f * tick;
  return needle < target ? needle + step : needle - step;
}

float SpeedNeedleRotation(float needle) { return 113.0f - needle; }

float AdvanceSpin(float angle, float step) { return std::fmod(angle + step, 360.0f); }

float AdvanceNitroShown(float shown, float nitro, float tick) {
  const float target = std::clamp(nitro, 0.0f, 100.0f);
  if (shown < target) return std::min(shown + k_NitroRisePerTick * tick, target);
  return target;
}

int32_t NitroSpritesLit(float shown) {
  return std::clamp(static_cast<int32_t>(shown), 0, k_NitroSpriteCount);
}

// The arc runs from -209.5 for sprite 0 to about -74.5 for sprite 99.
float NitroSpriteAngle(int32_t i) { return 1.3635f * static_cast<float>(i) - 209.5f; }

int32_t DisplayedLap(int32_t lap) { return lap < 2 ? 1 : lap; }

const char* GearText(int32_t gear) {
  if (gear < -1 || gear > 5) return nullptr;
  return k_GearTexts[gear + 1];
}

ClockParts SplitClock(int32_t minutes, int32_t seconds, float hundredths) {
  return {minutes, seconds, FloatToInt(hundredths)};
}

const AwardBannerStyle* AwardBanner(int32_t code) {
  if (code < 1 || code > k_AwardCodeCount) return nullptr;
  return &k_AwardBanners[code - 1];
}

// b counts down, so the branches stand in time order: grow from 0.5 while fading in, hold, then
// swell to 1.35 while fading out. The curves meet the hold at 1.5 and 0.5 with scale and alpha 1;
// a changed curve must still do so or the banner jumps.
BannerLayer BannerBacking(float b) {
  if (b > 1.5f && b <= 2.0f) return {0.5f + 0.5f * std::cos((b - 1.5f) * k_Pi), std::cos((b - 1.5f) * k_Pi)};
  if (b > 0.5f && b <= 1.5f) return {1.0f, 1.0f};
  if (b > 0.0f && b <= 0.5f) return {1.35f - 0.35f * std::sin(b * k_Pi), std::sin(b * k_Pi)};
  return {0.0f, 0.0f};
}

// Appears a quarter second after the backing and is gone a quarter second before it. Both fades
// swell the scale and return it to 1, peaking at 1.15 for b = 1.625 and 1.1 for b = 0.375.
BannerLayer BannerColourLayer(float b) {
  if (b > 1.75f || b <= 0.25f) return {0.0f, 0.0f};
  if (b > 1.5f)
    return {1.0f + 0.15f * std::sin((b - 1.5f) * 4.0f * k_Pi), std::cos((b - 1.5f) * 2.0f * k_Pi)};
  if (b > 0.5f) return {1.0f, 1.0f};
  return {1.0f + 0.1f * std::sin((b - 0.25f) * 4.0f * k_Pi), std::sin((b - 0.25f) * 2.0f * k_Pi)};
}

CellRect AtlasCellRect(AtlasCell cell, int32_t columns, int32_t rows) {
  const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
  return {cell.column * w, cell.row * h, (cell.column + 1) * w, (cell.row + 1) * h};
}

CountdownFrame CountdownAt(float c) {
  CountdownFrame frame;
  for (const CountdownRow& row : k_CountdownRows) {
    if (c < row.start || c >= row.end) continue;
    const float into = c - row.start;
    frame.shown = true;
    frame.s0 = row.s0;
    frame.s1 = row.s1;
    frame.width = row.width;
    frame.height = 128.0f;
    frame.scale = 0.75f + row.growth * into;
    // GO lasts two seconds but has faded out after one, at c = 12; the max keeps its alpha from
    // going negative after that.
    frame.alpha = std::max(0.0f, 1.0f - into);
    frame.pulses = true;
    frame.pulse = into <= 0.5f ? 1.0f - std::sin(into * k_Pi) : 0.0f;
    frame.fromStep = row.fromStep;
  }
  return frame;
}

CountdownSound CountdownBeat(const CountdownFrame& frame, int32_t& step) {
  if (frame.fromStep < 0 || step != frame.fromStep) return CountdownSound::None;
  step = frame.fromStep + 1;
  return frame.fromStep == k_GoStep ? CountdownSound::Go : CountdownSound::Beep;
}

float AdvanceCountdown(float c, float tick, bool& notStarted) {
  // Skipping slow frames keeps one step below 0.095 s, so no beat is jumped over; a missed beat
  // would leave the sound counter behind and silence the beats after it.
  if (tick < k_SlowFrameTick) c += 0.01f * tick;
  if (c > k_ReleaseTime) notStarted = false;
  if (c > k_CountdownEnd) c = 0.0f;
  return c;
}

bool CountdownShown(bool notStarted, float c, bool finished) {
  return (notStarted || (c > 0.0f && c < k_CountdownEnd)) && !finished;
}

float MapU(float x) { return 0.44f + k_MapScale * x; }
float MapV(float z) { return 0.556f - k_MapScale * z; }

float MapHeading(const neV3& forward) {
  return -57.3f * static_cast<float>(HeadingDelta(neV3(1.0f, 0.0f, 0.0f), forward));
}

void MinimapPlace(const neV3& offset, float& x, float& y) {
  x = k_MinimapScale * offset.x + 0.44f;
  y = -k_MinimapScale * offset.z + 0.556f;
}

float MinimapAlpha(float distance, float fadeStart) {
  if (distance <= fadeStart) return 1.0f;
  // The alpha reaches 0 at fadeStart + 20: with 300, a distance of 310 gives 0.5.
  return std::max(0.0f, 1.0f - (distance - fadeStart) * 0.05f);
}

bool WaypointOnCourse(int32_t index, int32_t lastWaypoint) { return index >= 0 && index <= lastWaypoint; }
