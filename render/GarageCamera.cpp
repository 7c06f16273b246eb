/*
 * Moves the garage camera by mouse or toward a preset for the screen, and turns its state into an
 * eye, a look-at point and an up vector. UpdateGarageCamera runs at most one controller per frame;
 * both change elevation, yaw and distance in g_GarageCamera and finish with UpdateShownValues,
 * which writes the swayed values to separate slots. GarageCameraView reads those slots and the
 * sway phase, so it has to run after the update to show the current movement.
 */
#include "render/GarageCamera.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Input.h"

// The values follow GarageCameraIndex. The start distance of 3.5 lies beyond k_MaxDistance, so the
// first controller update brings it to 2.3.
float g_GarageCamera[k_GarageCameraCount] = {8.0f, 240.0f, 3.5f, 8.0f, 240.0f, 3.5f, 1.58f};
float g_GarageYawVelocity = 0;
float g_GarageElevationVelocity = 0;
uint8_t g_NoWidgetHovered = 1;

namespace {

constexpr float k_MinElevation = 0.0f, k_MaxElevation = 16.0f;
constexpr float k_MinDistance = -0.5f, k_MaxDistance = 2.3f;
constexpr float k_OrbitRadius = 11.5f;
constexpr float k_DegreesPerRadian = 57.2957f;
constexpr float k_FlightRate = 0.06f;  // of the remaining angle per tick
constexpr float k_SwayPerTick = 0.0015f;

struct PresetRow {
  ScreenId screen;
  GaragePreset view;
};
constexpr PresetRow k_GaragePresets[] = {
    {ScreenId::Title, {8, 240, 3.5f}},        {ScreenId::MainMenu, {0, 284, -0.5f}},
    {ScreenId::Options, {0, 276, 2.3f}},      {ScreenId::Graphics, {1, 172, 2.3f}},
    {ScreenId::Audio, {1, 172, 2.3f}},        {ScreenId::Controls, {1, 172, 2.3f}},
    {ScreenId::Career, {7, 59, 2.3f}},        {ScreenId::NewShow, {3, 233, 0.5f}},
    {ScreenId::Garage, {1, 258, 0.3f}},       {ScreenId::Design, {4, 295, 2.3f}},
    {ScreenId::Tuning, {9, 265, -0.5f}},      {ScreenId::CarMarket, {16, 226, 2.3f}},
    {ScreenId::BodyKit, {0, 223, 2.3f}},      {ScreenId::Rims, {0, 321, -0.5f}},
    {ScreenId::Optics, {0, 266, -0.5f}},      {ScreenId::Spoiler, {11, 53, 2.3f}},
    {ScreenId::RigidFrame, {12, 214, -0.5f}}, {ScreenId::Hood, {5, 265, -0.5f}},
    {ScreenId::Paint, {14, 220, 2.3f}},       {ScreenId::VinylOnTop, {16, 241, 2.3f}},
    {ScreenId::VinylOnSide, {0, 243, -0.5f}}, {ScreenId::Championship, {4, 126, -0.5f}},
    {ScreenId::SelectTrack, {12, 316, -0.5f}}, {ScreenId::Quit, {16, 330, 2.3f}},
};
static_assert(std::size(k_GaragePresets) == 24);
constexpr GaragePreset k_OtherScreensPreset = {8, 240, 1.0f};

bool Settled(const GarageCameraFrame& frame) { return frame.screenFade >= 0.95f && frame.screen == frame.nextScreen; }

// Friction in proportion to the velocity; a crawl stops.
float Damped(float v, float ticks) {
  // At velocity 1, one tick leaves 0.97. Proportional friction alone would only creep toward 0,
  // hence the cut-off at 0.01.
  v -= std::copysign(std::fabs(v) * 0.03f * ticks, v);
  return std::fabs(v) < 0.01f ? 0.0f : v;
}

void UpdateShownValues() {
  float* c = g_GarageCamera;
  c[k_GarageShownElevation] = c[k_GarageElevation];
  // The sway goes into the shown slots only, so it never builds up in the yaw and distance the
  // controllers work on. The distance runs a quarter period ahead of the yaw: it is at its extreme
  // when the yaw passes the middle.
  c[k_GarageShownYaw] = c[k_GarageYaw] + 15.0f * std::sin(c[k_GarageSwayPhase]);
  c[k_GarageShownDistance] = c[k_GarageDistance] + 0.5f * std::sin(c[k_GarageSwayPhase] + 1.570796f);
}

// The yaw speed toward the target along the shorter arc; negative when that
// arc crosses 0/360, which moves the yaw away from the target until it wraps.
float FlightSpeed(float yaw, float target, float elevationGap, float& ratio) {
  const float direct = std::fabs(yaw - target);
  float speed;
  if (direct <= 180.0f) {
    speed = direct;
    ratio = elevationGap / std::max(direct, 0.01f);
  } else {
    // For yaw 350 and target 10 the direct gap is 340 and this one 20, so the speed is -20.
    // StepToward then subtracts a negative step and the yaw climbs through 360.
    const float around = std::fabs(target < yaw ? yaw - 360.0f - target : yaw + 360.0f - target);
    speed = -around;
    ratio = elevationGap / around;
  }
  // The floor keeps the last stretch from slowing without end: at k_FlightRate it is still 0.00015
  // degrees per tick.
  if (speed != 0.0f && std::fabs(speed) < 0.0025f) speed = std::copysign(0.0025f, speed);
  return std::clamp(speed, -100.0f, 100.0f);
}

// Moves value toward goal by step (never over it as written: the second test
// takes back a step that went past).
float StepToward(float value, float goal, float step) {
  if (value < goal) value += step;
  if (value > goal) value -= step;
  return value;
}

neV3 Normalised(neV3 v) {
  v.Normalize();
  return v;
}

}  // namespace

GaragePreset GaragePresetFor(ScreenId screen) {
  for (const PresetRow& row : k_GaragePresets)
    if (row.screen == screen) return row.view;
  return k_OtherScreensPreset;
}

void UpdateGarageCameraMouse(const GarageCameraFrame& frame) {
  float* c = g_GarageCamera;
  const float t = frame.ticks;
  if (Settled(frame)) {
    // Holding a button covers the whole range of 2.8 in 112 ticks.
    if (g_MouseLeftDown && g_NoWidgetHovered) c[k_GarageDistance] -= 0.025f * t;
    if (g_MouseRightDown) c[k_GarageDistance] += 0.025f * t;
  }
  c[k_GarageDistance] = std::clamp(c[k_GarageDistance], k_MinDistance, k_MaxDistance);
  if (g_MouseLeftDown || g_MouseRightDown) {
    g_DragMouseX = g_MouseX;
    // A move of 20 pixels to the right changes the yaw velocity by -0.2. The limit of 1 keeps the
    // spin within 0.65 degrees per tick.
    g_GarageYawVelocity =
        std::clamp(g_GarageYawVelocity - 0.01f * static_cast<float>(g_DragMouseX - g_DragPrevMouseX), -1.0f, 1.0f);
    g_DragPrevMouseX = g_DragMouseX;
    g_DragMouseY = g_MouseY;
    g_GarageElevationVelocity = std::clamp(
        g_GarageElevationVelocity + 0.0075f * static_cast<float>(g_DragMouseY - g_DragPrevMouseY), -1.0f, 1.0f);
    g_DragPrevMouseY = g_DragMouseY;
  }
  // From here on the code runs with or without a button down, so a released camera coasts until
  // the friction stops it.
  g_GarageElevationVelocity = Damped(g_GarageElevationVelocity, t);
  c[k_GarageElevation] =
      std::clamp(c[k_GarageElevation] + 0.65f * g_GarageElevationVelocity * t, k_MinElevation, k_MaxElevation);
  g_GarageYawVelocity = Damped(g_GarageYawVelocity, t);
  c[k_GarageYaw] += 0.65f * g_GarageYawVelocity * t;
  UpdateShownValues();
  // Set again only after the press test above has read it, so what the widgets clear during one
  // frame counts in the next update.
  g_NoWidgetHovered = 1;
}

void UpdateGarageCameraPreset(const GarageCameraFrame& frame) {
  const GaragePreset goal = GaragePresetFor(frame.screen);
  float* c = g_GarageCamera;
  const float t = frame.ticks;
  const bool moving = frame.rebuildFade < 1.0f;
  float y = c[k_GarageYaw], e = c[k_GarageElevation], d = c[k_GarageDistance];
  // Dragging adds to the yaw without wrapping it, while FlightSpeed compares angles within one
  // turn. One turn is taken off or added per update.
  if (y > 360.0f) y -= 360.0f;
  if (y < 0.0f) y += 360.0f;
  const float before = y - goal.yaw;
  float ratio = 0;
  const float speed = FlightSpeed(y, goal.yaw, std::fabs(e - goal.elevation), ratio);
  if (moving) y = StepToward(y, goal.yaw, k_FlightRate * speed * t);
  // Crossing the target ends the flight: elevation and distance arrive with
  // it. A step that lands on the target exactly ends it too, or the yaw speed
  // would be 0 from then on and they would never arrive.
  const float after = y - goal.yaw;
  const bool snapped = before * after < 0.0f || (before != 0.0f && after == 0.0f);
  if (snapped) y = goal.yaw;
  // The ratio makes the elevation cover the same share of its gap as the yaw. From yaw 240 to 284
  // and elevation 8 to 0, one tick moves the yaw by 2.64 and the elevation by 0.48, 6 percent of
  // each. The speed's sign only tells the direction of the yaw, so it is dropped here.
  if (moving) e = StepToward(e, goal.elevation, k_FlightRate * std::fabs(speed) * ratio * t);
  if (snapped) e = goal.elevation;
  const float ratio2 = std::fabs(d - goal.distance) / std::max(std::fabs(y - goal.yaw), 0.01f);
  if (moving) d = StepToward(d, goal.distance, k_FlightRate * ratio2 * std::fabs(speed) * t);
  if (snapped) d = goal.distance;
  c[k_GarageYaw] = y;
  c[k_GarageElevation] = std::clamp(e, k_MinElevation, k_MaxElevation);
  c[k_GarageDistance] = std::clamp(d, k_MinDistance, k_MaxDistance);
  UpdateShownValues();
}

void UpdateGarageCamera(const GarageCameraFrame& frame) {
  const bool noChange = frame.nextScreen == frame.screen;
  // While a screen change is pending and no drag is on, neither controller runs and the camera
  // holds still.
  if (g_GarageCameraDrag)
    UpdateGarageCameraMouse(frame);
  else if (noChange)
    UpdateGarageCameraPreset(frame);
  // The phase moves after the shown values are worked out, so they use it from the next update on.
  // A full sway takes about 4200 ticks.
  if (noChange && frame.rebuildFade < 1.0f) g_GarageCamera[k_GarageSwayPhase] += k_SwayPerTick * frame.ticks;
}

GarageView GarageCameraView() {
  const float* c = g_GarageCamera;
  const float pitch = c[k_GarageShownElevation] / k_DegreesPerRadian;
  const float yaw = c[k_GarageShownYaw] / k_DegreesPerRadian;
  const float y0 = 0.5f, z0 = -(k_OrbitRadius + c[k_GarageDistance]);
  // The start point (0, 0.5, z0) is tilted about x by the pitch, then turned about y by the yaw.
  // With both at 0 and a distance of 0.5 the eye is at (0, 0.5, -12); more pitch raises it.
  const float y1 = std::cos(pitch) * y0 - std::sin(pitch) * z0;
  const float z1 = std::cos(pitch) * z0 + std::sin(pitch) * y0;
  const neV3 eye(std::sin(yaw) * z1, y1, std::cos(yaw) * z1);
  // Toward a point 4.5 below the car's origin.
  const neV3 look = Normalised(neV3(-eye.x, -eye.y - 4.5f, -eye.z));
  // The camera rolls gently with the sway.
  const float sway = 0.18f * std::sin(c[k_GarageSwayPhase]);
  const float rollX = sway * look.x, rollZ = sway * look.z;
  const neV3 upX(0.0f, std::cos(rollX), std::sin(rollX));
  const neV3 up = Normalised(
      neV3(-std::sin(rollZ) * upX.y, std::cos(rollZ) * upX.y, upX.z));
  const neV3 side = Normalised(up.Cross(look));
  // Off-centre framing: the car sits to one side of the menus.
  return {eye, look + side * 1.4f, up};
}
