// The autodrive build's race driver: quick round a course and safe against
// walls and the other cars. It brakes for the corners of the course ahead
// and for a car moving on in its path, steers past a car standing there,
// steers with the car's turn already under way in mind so it does not saw,
// and when the car has made no progress along the course for a few seconds
// it backs away with opposite lock (the other way on each further try) and
// drives on. Like the harness's autopilot it presses only the bound driving
// keys, as a player would.
//
// The decisions are pure functions of the course and of what the race frame
// hands over (any thread); DriveQuickly and DriveQuicklyDuringRaces run them
// on the main thread before each frame, reading only the render copies and
// the fields the race shows, never the worker's own.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/DataTables.h"
#include "core/VecMath.h"

// Braking the driver counts on, in units per second per second, and the
// sideways pull a corner may ask of the tyres.
inline constexpr double k_QuickBraking = 7.0;
inline constexpr double k_QuickCornerGrip = 7.5;
// No corner is taken slower than this, and a car this slow never brakes,
// where the brake key would reverse.
inline constexpr double k_QuickSlowest = 6.0;

// Seconds without a waypoint gained before the car counts as stuck, and the
// seconds it then backs away; a car still held where it first stuck backs
// away longer, past the 2 s a touched opponent stands stunned, as a car
// hooked on it drags it along.
inline constexpr double k_QuickStuckSeconds = 3.0;
inline constexpr double k_QuickReverseSeconds = 1.6;
inline constexpr double k_QuickReverseAgainSeconds = 2.6;
// Waypoints past the place where it first stuck that count as freed.
inline constexpr int64_t k_QuickFreedAfter = 2;
// A car this fast is turning or finding its way, not stuck; backing away
// ends once the car has backed this far, so a free car does not spin round.
inline constexpr double k_QuickStuckBelow = 2.5;
inline constexpr double k_QuickBackingDistance = 5.0;

// The waypoint nearest `position` on the ground plane among `count`: within
// a few behind and a stretch ahead of `last`, or over the whole course when
// last is negative, so a course that passes near itself never moves the car
// to its other side.
int32_t NearestWaypointNear(const Waypoint* waypoints, int32_t count, const neV3& position, int32_t last);

// The speed at which a turn of `radians` (either side) spread over `length`
// units of the course is taken; straight on, no limit (infinity).
double CornerSpeed(double radians, double length);

// The highest speed the car at `position` near waypoint `nearest` may have
// now, so that braking it meets every corner within the distance it needs at
// `speed` (plus a margin) at that corner's speed.
double SpeedAllowedAhead(const Waypoint* waypoints, int32_t count, int32_t nearest, const neV3& position,
                         double speed);

// The point `distance` units along the course from the waypoint after
// `nearest`, measured from `position`.
neV3 CoursePointAhead(const Waypoint* waypoints, int32_t count, int32_t nearest, const neV3& position,
                      double distance);

// Another car as the driver sees it.
struct QuickCar {
  neV3 position;
  neV3 velocity;
};
// What the other cars in the path from `position` to `aim` (a lane wide,
// and never shorter than a fast car's braking distance) ask of the driver:
// to keep below the speed from which it can still brake to the pace of each
// one moving on ahead, a car's length behind it; and to aim past the nearest
// one standing or crawling there, beside it on the side of the path's middle
// it leaves the wider.
struct QuickTraffic {
  double allowed = INFINITY;
  bool passBeside = false;
  neV3 aim;  // with passBeside: the point beside that car
};
QuickTraffic ReadTraffic(const neV3& position, const neV3& aim, const QuickCar* cars, int32_t count);

enum class QuickPedal { Throttle, Coast, Brake };
// Throttle below the allowed speed, brake well above it (never near a
// standstill), coast in between.
QuickPedal PedalForCorner(double speed, double allowed);

struct QuickSteer {
  bool left = false;
  bool right = false;
};
// Toward the side of the aim's heading error (radians, positive to the
// car's left) as it will stand a moment from now at the car's yaw rate
// (radians a second, positive turning left); neither key within a few
// degrees of it, so a turn under way is let go before it passes the aim.
QuickSteer SteerWithoutSawing(double headingError, double yawRate);

// Progress along the course and the recovery when there is none.
struct QuickProgress {
  int64_t waypoints = 0;        // waypoints gained, counted across the line
  int64_t best = 0;             // the most gained so far
  int32_t lastWaypoint = -1;    // the nearest at the last look; -1: none yet
  double sinceGain = 0.0;       // seconds since best grew
  double reverseLeft = 0.0;     // seconds left of backing away
  double backed = 0.0;          // distance backed on this try
  int32_t tries = 0;            // backings since the car last broke free
  int64_t stuckAt = 0;          // waypoints when the first of them began
};
// Moves the count by the nearest waypoint now (the shorter way round a
// course of `count`), and after `seconds` of a frame at `speed` decides:
// true while the car backs away. Stuck k_QuickStuckSeconds without a gain
// and slower than k_QuickStuckBelow, it backs away k_QuickReverseSeconds
// (k_QuickReverseAgainSeconds when it has not got k_QuickFreedAfter past the
// place of the first try) or k_QuickBackingDistance, then drives on with the
// watch started anew.
bool WatchProgress(QuickProgress& progress, int32_t nearest, int32_t count, double seconds, double speed);

// The brake key while backing away: it brakes while the car still rolls
// forward, lets go once at a standstill so the game arms its reverse, then
// holds it in reverse (gear -1).
bool ReverseBrakeKey(int32_t gear, double speed, bool brakeHeldLastFrame);

struct QuickKeys {
  bool accelerate = false;
  bool brake = false;
  bool steerLeft = false;
  bool steerRight = false;
};

// What the driver reads before a frame.
struct QuickView {
  Matrix4 car;             // the player's matrix, column-major, +x forward
  neV3 velocity;
  int32_t gear = 0;
  double frameSeconds = 0.0;  // of the frame handed over; 0: the race stood still on it
  bool started = false;       // the countdown has let the cars go
  QuickCar others[3];         // the opponents
  int32_t otherCount = 0;
};
// The driver's memory between frames.
struct QuickDriver {
  QuickProgress progress;
  neV3 forward;             // the car's nose at the last look
  double yawRate = 0.0;     // radians a second at the last frame that moved
  bool looked = false;      // forward holds a look
  bool brakeHeld = false;   // the brake key at the last frame
};
// The keys for one frame on the course of waypoints 0..lastWaypoint: none
// without a course.
QuickKeys DecideQuickKeys(QuickDriver& driver, const QuickView& view, const Waypoint* waypoints,
                          int32_t lastWaypoint);

// Main thread: forgets the last race's progress and heading.
void StartQuickDriver();
// Main thread, before each race frame: decides from the render copies and
// writes the four keys through g_KeyBindings. A frame the race's physics did
// not step (over 1/17 s, as NextPhysicsStep tells from the frame times)
// counts no time, so a slow machine neither looks stuck nor turning.
void DriveQuickly();
// Main thread, before each frame of the whole game: drives as DriveQuickly
// while a race runs (the screen and the requested screen both the race, the
// countdown included), with a fresh memory whenever it starts again (a new
// race, or the race after a pause), and lets every key go once when it stops
// (pause, finish), so they neither hold the menus' key latch nor reach a menu.
void DriveQuicklyDuringRaces();
