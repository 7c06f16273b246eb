#include "tools/autopilot/QuickDriver.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/ScreenId.h"
#include "core/Settings.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/RacePhysics.h"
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

// The path the other cars are looked for in: half a lane to either side,
// at least this long; a car ahead is followed this far behind (centre to
// centre) when it moves on at least this speed along the path, and passed
// this far beside it, once more than half a car ahead, when it does not.
constexpr double k_PathHalfWidth = 2.6;
constexpr double k_PathShortest = 25.0;
constexpr double k_FollowGap = 6.0;
constexpr double k_MovingOn = 2.0;
constexpr double k_PassBeside = 4.0;
constexpr double k_PassFrom = 3.0;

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

QuickTraffic ReadTraffic(const neV3& position, const neV3& aim, const QuickCar* cars, int32_t count) {
  QuickTraffic traffic;
  const double length = FlatDistance(position, aim);
  if (length <= 0.0) return traffic;
  const double ax = (double(aim.x) - position.x) / length, az = (double(aim.z) - position.z) / length;
  const double look = std::max(length, k_PathShortest);
  double nearestStanding = INFINITY;
  for (int32_t i = 0; i < count; ++i) {
    const double rx = double(cars[i].position.x) - position.x, rz = double(cars[i].position.z) - position.z;
    const double along = rx * ax + rz * az;
    const double side = rx * -az + rz * ax;  // to the right of the path
    if (along <= 0.0 || along > look || std::fabs(side) > k_PathHalfWidth) continue;
    const double pace = double(cars[i].velocity.x) * ax + double(cars[i].velocity.z) * az;
    if (pace >= k_MovingOn) {
      const double room = std::max(along - k_FollowGap, 0.0);
      traffic.allowed = std::min(traffic.allowed, pace + std::sqrt(2.0 * k_QuickBraking * room));
    } else if (along > k_PassFrom && along < nearestStanding && along < length) {
      nearestStanding = along;
      const double away = side > 0.0 ? -k_PassBeside : k_PassBeside;  // right of the path is +side
      traffic.passBeside = true;
      traffic.aim = neV3(float(cars[i].position.x + away * -az), aim.y, float(cars[i].position.z + away * ax));
    }
  }
  return traffic;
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

bool WatchProgress(QuickProgress& progress, int32_t nearest, int32_t count, double seconds, double speed) {
  if (progress.lastWaypoint >= 0 && count > 0) {
    int32_t step = Wrap(int64_t(nearest) - progress.lastWaypoint, count);
    if (step > count / 2) step -= count;
    progress.waypoints += step;
  }
  progress.lastWaypoint = nearest;
  if (progress.tries > 0 && progress.waypoints >= progress.stuckAt + k_QuickFreedAfter) progress.tries = 0;
  if (progress.reverseLeft > 0.0) {
    progress.reverseLeft -= seconds;
    progress.backed += speed * seconds;
    if (progress.reverseLeft > 0.0 && progress.backed < k_QuickBackingDistance) return true;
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
  if (progress.sinceGain < k_QuickStuckSeconds || speed >= k_QuickStuckBelow) return false;
  progress.sinceGain = 0.0;
  progress.backed = 0.0;
  if (progress.tries++ == 0) progress.stuckAt = progress.waypoints;
  progress.reverseLeft = progress.tries == 1 ? k_QuickReverseSeconds : k_QuickReverseAgainSeconds;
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
  if (driver.looked && view.frameSeconds > 0.0)
    driver.yawRate = HeadingDelta(driver.forward, forward) / view.frameSeconds;
  const double yawRate = driver.yawRate;
  driver.forward = forward;
  driver.looked = true;
  keys.accelerate = true;
  if (!view.started) {
    driver.brakeHeld = false;
    return keys;
  }
  const double speed = VecLength(view.velocity);
  const int32_t nearest = NearestWaypointNear(waypoints, count, position, driver.progress.lastWaypoint);
  const bool backing = WatchProgress(driver.progress, nearest, count, view.frameSeconds, speed);
  const double aimDistance = std::clamp(k_AimNear + k_AimPerSpeed * speed, k_AimNear, k_AimFar);
  const neV3 courseAim = CoursePointAhead(waypoints, count, nearest, position, aimDistance);
  const QuickTraffic traffic = ReadTraffic(position, courseAim, view.others, view.otherCount);
  const neV3 aim = traffic.passBeside ? traffic.aim : courseAim;
  const double error = HeadingDelta(forward, aim - position);
  if (backing) {
    // Opposite lock: backing with the wheels turned away from the aim swings
    // the nose toward it; every second try swings it the other way, as the
    // nose may be hooked on what lies toward the aim.
    keys.accelerate = false;
    keys.brake = ReverseBrakeKey(view.gear, speed, driver.brakeHeld);
    keys.steerLeft = (error < 0.0) == (driver.progress.tries % 2 == 1);
    keys.steerRight = !keys.steerLeft;
  } else {
    const QuickSteer steer = SteerWithoutSawing(error, yawRate);
    keys.steerLeft = steer.left;
    keys.steerRight = steer.right;
    const double allowed = std::min(SpeedAllowedAhead(waypoints, count, nearest, position, speed), traffic.allowed);
    const QuickPedal pedal = PedalForCorner(speed, allowed);
    keys.accelerate = pedal == QuickPedal::Throttle;
    keys.brake = pedal == QuickPedal::Brake;
  }
  driver.brakeHeld = keys.brake;
  return keys;
}

namespace {

static_assert(sizeof(QuickView::others) / sizeof(QuickCar) == k_CarCount - 1, "a place for every opponent");

QuickDriver g_QuickDriver;          // main thread
float g_QuickPhysicsStep = 0.0f;    // main thread: the race's physics step as the frame times give it
bool g_QuickDriverDriving = false;  // main thread: it drove in the last frame

}  // namespace

void StartQuickDriver() {
  g_QuickDriver = QuickDriver{};
  g_QuickPhysicsStep = 0.0f;
}

void DriveQuickly() {
  QuickView view;
  view.car = g_RenderCarMatrix[0];
  view.velocity = g_Cars[0].velocityRender;
  view.gear = g_Cars[0].gear;
  const float seconds = g_RenderTick * 0.01f;
  const PhysicsStep step = NextPhysicsStep(g_QuickPhysicsStep, seconds);
  g_QuickPhysicsStep = step.seconds;
  view.frameSeconds = step.runs ? seconds : 0.0;
  view.started = g_RaceNotStarted.load(std::memory_order_acquire) == 0;
  for (int32_t slot = 1; slot < k_CarCount; ++slot) {
    const Matrix4& m = g_RenderCarMatrix[slot];
    view.others[view.otherCount++] = {neV3(m.At(0, 3), m.At(1, 3), m.At(2, 3)), g_Cars[slot].velocityRender};
  }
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
