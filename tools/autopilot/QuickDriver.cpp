#include "tools/autopilot/QuickDriver.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/ScreenId.h"
#include "core/Settings.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"
#include "tools/autopilot/Autopilot.h"

namespace {

// The stretch searched around the last nearest waypoint, and how far the car
// may lie from the waypoint found there before the whole course is searched
// (the game puts a lost car back a few waypoints behind).
constexpr int32_t k_SearchBehind = 5;
constexpr int32_t k_SearchAhead = 25;
constexpr double k_FoundWithin = 40.0;
// Braking looks this far ahead beyond the distance the brakes need: the
// reaction of a frame or two and the car's own length.
constexpr double k_ReactionSeconds = 0.4;
constexpr double k_LookBeyond = 12.0;
constexpr double k_BrakeAbove = 1.0;  // units a second over the allowed speed
// The aim lies this far ahead: farther the faster the car.
constexpr double k_AimNear = 9.0;
constexpr double k_AimPerSpeed = 0.55;
constexpr double k_AimFar = 28.0;
// Steering reads the heading error as it will be this many seconds on.
constexpr double k_SteerLead = 0.22;
constexpr double k_SteerDeadZone = 0.035;  // radians
constexpr double k_Standstill = 1.0;       // below this speed the game arms its reverse

// Index i of a loop of `count`, from either side of it.
int32_t Wrap(int64_t i, int32_t count) { return int32_t(((i % count) + count) % count); }

const neV3& At(const Waypoint* waypoints, int32_t count, int64_t i) { return waypoints[Wrap(i, count)].position; }

neV3 Lerp(const neV3& a, const neV3& b, double t) {
  return neV3(float(a.x + (b.x - a.x) * t), float(a.y + (b.y - a.y) * t), float(a.z + (b.z - a.z) * t));
}

// The segment (from, from + 1) the car's foot lies on, at fraction t of it:
// the one leaving `nearest` once the car is past that waypoint, else the one
// arriving at it.
struct CourseFoot {
  int64_t from;
  double t;
};
CourseFoot FootOnCourse(const Waypoint* waypoints, int32_t count, int32_t nearest, const neV3& position) {
  for (int64_t from : {int64_t(nearest), int64_t(nearest) - 1}) {
    const neV3& a = At(waypoints, count, from);
    const neV3& b = At(waypoints, count, from + 1);
    const double ex = double(b.x) - a.x, ez = double(b.z) - a.z;
    const double lengthSq = ex * ex + ez * ez;
    if (lengthSq <= 0.0) continue;
    const double t = ((double(position.x) - a.x) * ex + (double(position.z) - a.z) * ez) / lengthSq;
    if (t > 0.0 || from != nearest) return {from, std::clamp(t, 0.0, 1.0)};
  }
  return {nearest, 0.0};
}

}  // namespace

int32_t NearestWaypointNear(const Waypoint* waypoints, int32_t count, const neV3& position, int32_t last) {
  auto nearestOf = [&](int64_t first, int64_t end) {
    int32_t nearest = Wrap(first, count);
    double best = INFINITY;
    for (int64_t i = first; i < end; ++i) {
      const double distance = FlatDistance(At(waypoints, count, i), position);
      if (distance < best) nearest = Wrap(i, count), best = distance;
    }
    return nearest;
  };
  if (last >= 0 && count > k_SearchBehind + k_SearchAhead) {
    const int32_t near = nearestOf(int64_t(last) - k_SearchBehind, int64_t(last) + k_SearchAhead + 1);
    if (FlatDistance(waypoints[near].position, position) <= k_FoundWithin) return near;
  }
  return nearestOf(0, count);
}

double CornerSpeed(double radians, double length) {
  const double turn = std::fabs(radians);
  if (turn < 1e-6) return INFINITY;
  return std::max(std::sqrt(k_QuickCornerGrip * length / turn), k_QuickSlowest);
}

double SpeedAllowedAhead(const Waypoint* waypoints, int32_t count, int32_t nearest, const neV3& position,
                         double speed) {
  if (count < 3) return INFINITY;
  const double reach = speed * speed / (2.0 * k_QuickBraking) + speed * k_ReactionSeconds + k_LookBeyond;
  const int64_t first = FootOnCourse(waypoints, count, nearest, position).from + 1;
  double allowed = INFINITY;
  double distance = FlatDistance(position, At(waypoints, count, first));
  for (int64_t i = first; i < first + count && distance <= reach; ++i) {
    const neV3& before = At(waypoints, count, i - 1);
    const neV3& corner = At(waypoints, count, i);
    const neV3& after = At(waypoints, count, i + 1);
    const double in = FlatDistance(before, corner), out = FlatDistance(corner, after);
    const double cornerSpeed = CornerSpeed(HeadingDelta(corner - before, after - corner), 0.5 * (in + out));
    allowed = std::min(allowed, std::sqrt(cornerSpeed * cornerSpeed + 2.0 * k_QuickBraking * distance));
    distance += out;
  }
  return allowed;
}

neV3 CoursePointAhead(const Waypoint* waypoints, int32_t count, int32_t nearest, const neV3& position,
                      double distance) {
  const CourseFoot foot = FootOnCourse(waypoints, count, nearest, position);
  neV3 from = Lerp(At(waypoints, count, foot.from), At(waypoints, count, foot.from + 1), foot.t);
  for (int64_t next = foot.from + 1; next <= foot.from + count; ++next) {
    const neV3& to = At(waypoints, count, next);
    const double leg = FlatDistance(from, to);
    if (leg >= distance) return Lerp(from, to, leg > 0.0 ? distance / leg : 0.0);
    distance -= leg;
    from = to;
  }
  return from;
}

QuickPedal PedalForCorner(double speed, double allowed) {
  if (speed < allowed) return QuickPedal::Throttle;
  if (speed > allowed + k_BrakeAbove && speed > k_QuickSlowest) return QuickPedal::Brake;
  return QuickPedal::Coast;
}

QuickSteer SteerWithoutSawing(double headingError, double yawRate) {
  const double ahead = headingError - yawRate * k_SteerLead;
  return {ahead > k_SteerDeadZone, ahead < -k_SteerDeadZone};
}

bool WatchProgress(QuickProgress& progress, int32_t nearest, int32_t count, double seconds) {
  if (progress.lastWaypoint >= 0 && count > 0) {
    int32_t step = Wrap(int64_t(nearest) - progress.lastWaypoint, count);
    if (step > count / 2) step -= count;
    progress.waypoints += step;
  }
  progress.lastWaypoint = nearest;
  if (progress.reverseLeft > 0.0) {
    progress.reverseLeft -= seconds;
    if (progress.reverseLeft > 0.0) return true;
    progress.reverseLeft = 0.0;
    progress.best = progress.waypoints;
    progress.sinceGain = 0.0;
    return false;
  }
  if (progress.waypoints > progress.best) {
    progress.best = progress.waypoints;
    progress.sinceGain = 0.0;
    return false;
  }
  progress.sinceGain += seconds;
  if (progress.sinceGain < k_QuickStuckSeconds) return false;
  progress.sinceGain = 0.0;
  progress.reverseLeft = k_QuickReverseSeconds;
  return true;
}

bool ReverseBrakeKey(int32_t gear, double speed, bool brakeHeldLastFrame) {
  if (gear == -1 || speed >= k_Standstill) return true;
  return !brakeHeldLastFrame;
}

QuickKeys DecideQuickKeys(QuickDriver& driver, const QuickView& view, const Waypoint* waypoints,
                          int32_t lastWaypoint) {
  QuickKeys keys;
  const int32_t count = lastWaypoint + 1;
  if (count < 2) return keys;
  const neV3 position(view.car.At(0, 3), view.car.At(1, 3), view.car.At(2, 3));
  const neV3 forward(view.car.At(0, 0), view.car.At(1, 0), view.car.At(2, 0));
  const double yawRate = driver.looked && view.frameSeconds > 0.0
                             ? HeadingDelta(driver.forward, forward) / view.frameSeconds
                             : 0.0;
  driver.forward = forward;
  driver.looked = true;
  keys.accelerate = true;
  if (!view.started) {
    driver.brakeHeld = false;
    return keys;
  }
  const double speed = VecLength(view.velocity);
  const int32_t nearest = NearestWaypointNear(waypoints, count, position, driver.progress.lastWaypoint);
  const bool backing = WatchProgress(driver.progress, nearest, count, view.frameSeconds);
  const double aimDistance = std::clamp(k_AimNear + k_AimPerSpeed * speed, k_AimNear, k_AimFar);
  const neV3 aim = CoursePointAhead(waypoints, count, nearest, position, aimDistance);
  const double error = HeadingDelta(forward, aim - position);
  if (backing) {
    // Opposite lock: backing with the wheels turned away from the aim swings
    // the nose toward it.
    keys.accelerate = false;
    keys.brake = ReverseBrakeKey(view.gear, speed, driver.brakeHeld);
    keys.steerLeft = error < 0.0;
    keys.steerRight = !keys.steerLeft;
  } else {
    const QuickSteer steer = SteerWithoutSawing(error, yawRate);
    keys.steerLeft = steer.left;
    keys.steerRight = steer.right;
    const QuickPedal pedal = PedalForCorner(speed, SpeedAllowedAhead(waypoints, count, nearest, position, speed));
    keys.accelerate = pedal == QuickPedal::Throttle;
    keys.brake = pedal == QuickPedal::Brake;
  }
  driver.brakeHeld = keys.brake;
  return keys;
}

namespace {

QuickDriver g_QuickDriver;          // main thread
bool g_QuickDriverDriving = false;  // main thread: it drove in the last frame

}  // namespace

void StartQuickDriver() { g_QuickDriver = QuickDriver{}; }

void DriveQuickly() {
  QuickView view;
  view.car = g_RenderCarMatrix[0];
  view.velocity = g_Cars[0].velocityRender;
  view.gear = g_Cars[0].gear;
  view.frameSeconds = g_RenderTick * 0.01;
  view.started = g_RaceNotStarted.load(std::memory_order_acquire) == 0;
  const QuickKeys keys = DecideQuickKeys(g_QuickDriver, view, g_Waypoints, g_LastWaypoint);
  HoldBoundKey(Control::Accelerate, keys.accelerate);
  HoldBoundKey(Control::BrakeReverse, keys.brake);
  HoldBoundKey(Control::SteerLeft, keys.steerLeft);
  HoldBoundKey(Control::SteerRight, keys.steerRight);
}

void DriveQuicklyDuringRaces() {
  const bool race = g_Screen.load() == ScreenId::Race && g_NextScreen.load() == ScreenId::Race;
  if (race && !g_QuickDriverDriving) StartQuickDriver();
  if (race)
    DriveQuickly();
  else if (g_QuickDriverDriving)
    ReleaseAutopilotKeys();
  g_QuickDriverDriving = race;
}
