// A driver for test runs: it holds the throttle and steers the player's car
// toward a waypoint ahead, by pressing only the bound driving keys, as a
// player would. It reads the render copy of the player's matrix and the
// course, so it runs on the main thread before each race frame.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/DataTables.h"
#include "core/Settings.h"
#include "core/VecMath.h"

struct AutopilotKeys {
  bool accelerate = false;
  bool steerLeft = false;
  bool steerRight = false;
};

// How many waypoints beyond the nearest one the car aims at.
inline constexpr int32_t k_AutopilotLookAhead = 3;

// Pure: the keys for a car at `carMatrix` (column-major, the body's +x
// forward) on the course of waypoints 0..lastWaypoint. Throttle always; a
// turn toward the waypoint k_AutopilotLookAhead past the nearest one when it
// lies more than a few degrees off; no turn without a course.
AutopilotKeys DecideAutopilotKeys(const Matrix4& carMatrix, const Waypoint* waypoints, int32_t lastWaypoint);

// Main thread, before each race frame: decides from g_RenderCarMatrix[0] and
// g_Waypoints and writes the three keys through g_KeyBindings.
void DriveAutopilot();

// In a lap run the autopilot keeps behind the last opponent still to complete
// its laps: the opponents brake to a stop with the player's finish, so only a
// player who crosses the line last lets every car see the flag.
enum class AutopilotPedal { Throttle, Coast, Brake };
// Waypoints of progress kept between the player and that opponent.
inline constexpr double k_AutopilotKeepBehind = 2.5;
// Units between body centres the autopilot keeps to an opponent in front of
// it, and within which it drives on out of the way of one beside or behind
// it. A player's touch stuns an opponent, so a player standing against one
// would hold it there for good.
inline constexpr double k_AutopilotKeepClear = 25.0;
inline constexpr double k_AutopilotMakeRoom = 9.0;
// Closer than this to one in front the cars touch: the autopilot backs off.
inline constexpr double k_AutopilotBackOff = 7.5;
// The opponents around the player, in flat units between body centres: the
// nearest within 60 degrees of the player's nose, and the nearest elsewhere.
struct AutopilotTraffic {
  double ahead = INFINITY;
  double aside = INFINITY;
};
// Pure: the traffic around the player's matrix among `count` opponents'.
AutopilotTraffic TrafficAround(const Matrix4& player, const Matrix4* opponents, int32_t count);
// The player's reverse as the game keeps it: the brake key was held, and a
// release at a standstill has armed it to reverse at the next press.
struct AutopilotReverse {
  bool brakeHeld = false;
  bool armed = false;
};
// Pure: the pedal for a gap in waypoints of progress to the opponent kept
// behind (infinity when none is left) at the player's speed, with the
// traffic around. It never brakes near a standstill, where the brake key
// would reverse, never drives on into an opponent in front, and makes room
// for one beside or behind it; touching one in front, it backs off (letting
// the brake go once to arm the reverse).
AutopilotPedal PedalBehind(double gap, double speed, const AutopilotTraffic& traffic,
                           const AutopilotReverse& reverse = {});
// Main thread, before each race frame: steers as DriveAutopilot, with the
// pedals from PedalBehind(gap, the player's speed, the traffic of the
// render copies of the cars' matrices).
void DriveAutopilotBehind(double gap);
// Main thread: holds or lets go the key bound to a control.
void HoldBoundKey(Control control, bool down);
// Main thread: lets the throttle and steering go and holds the brake.
void BrakeWithAutopilot();
// Main thread: holds the bound N2O key besides whatever else is held.
void HoldNitroWithAutopilot();
// Lets every key the autopilot may hold go.
void ReleaseAutopilotKeys();
