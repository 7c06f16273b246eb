// Time of the race physics per tick on the generated world: the step rule,
// the car logic and the simulator advance, then the trackside objects, at a
// fixed 1/60 s frame. Run from the build folder (it reads base/). It takes
// the track whose layout has the most object bodies, builds the race world
// with four cars and drives them itself (steering and drive force), twice:
//   course: all four cars follow the waypoints;
//   smash:  the player drives at the nearest object it has not knocked yet,
//           the opponents follow the waypoints.
// Each run prints one line: its name, then the median, 90th percentile and
// maximum microseconds per tick, the mean and maximum awake object bodies,
// and the objects woken, knocked and put back. A run's name as the argument
// runs only that one (for profiling).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "core/Ms3dModel.h"
#include "core/Settings.h"
#include "core/WorldModels.h"
#include "core/VecMath.h"
#include "frontend/CarCatalogue.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/RacePhysics.h"
#include "simulation/TracksideObjects.h"

namespace {

constexpr int k_Ticks = 6000;
constexpr float k_FrameSeconds = 1.0f / 60.0f;
constexpr int k_CarModels[k_CarCount] = {0, 5, 10, 15};
constexpr float k_FullDrive = 160.0f;
constexpr int k_TicksPerTarget = 600;  // the smash driver gives up an object it cannot reach

std::string LayoutPath(int track) { return "base/world/models/objects" + std::to_string(track) + ".sbm"; }

int BiggestLayout() {
  int best = 0;
  int32_t bestBodies = -1;
  for (int track = 1; track <= k_TrackCount; ++track) {
    Ms3dModel layout;
    if (!layout.LoadFromFile(LayoutPath(track).c_str())) continue;
    PlaceTracksideObjects(layout);
    if (TracksideBodyTotal() > bestBodies) best = track, bestBodies = TracksideBodyTotal();
  }
  return best;
}

// The race world of one track as the race load builds it, with sound off.
bool BuildRace(int track, bool report) {
  Ms3dModel layout;
  auto* terrain = new Ms3dModel;
  if (!LoadRaceWaypoints(track) || !layout.LoadFromFile(LayoutPath(track).c_str()) ||
      !terrain->LoadFromFile("base/world/models/physic.sbm")) {
    delete terrain;
    return false;
  }
  PlaceTracksideObjects(layout);
  g_WorldPhysicsModel = terrain;
  if (report)
    std::printf("world track=%d objects=%d bodies=%d terrain_triangles=%d waypoints=%d\n", track,
                g_TracksideObjectCount, TracksideBodyTotal(), terrain->numTriangles, g_LastWaypoint + 1);
  for (int slot = 0; slot < k_CarCount; ++slot) g_Cars[slot].carId = k_CarModels[slot];
  g_PhysicsStep = 0.0f;
  SetupRacePhysics();
  return true;
}

// Steers a car toward a point and holds a speed: slower when the point is
// well off its nose.
void DriveToward(Car& car, const neV3& target, float cruise) {
  neV3 position = car.body->GetPos();
  neV3 forward = car.body->GetRotationM3()[0];
  float turn = static_cast<float>(HeadingDelta(forward, target - position));
  car.steer = std::clamp(1.5f * turn, -0.7f, 0.7f);
  float speed = car.body->GetVelocity().Length();
  float wanted = std::fabs(turn) < 0.2f ? cruise : 0.5f * cruise;
  car.driveForce = speed < wanted ? k_FullDrive : (speed > wanted + 3.0f ? -100.0f : 0.0f);
}

class Driver {
 public:
  explicit Driver(bool smash) : smash_(smash) {}

  void Drive() {
    for (int slot = 0; slot < k_CarCount; ++slot) {
      Car& car = g_Cars[slot];
      if (slot == 0 && smash_) {
        DriveAtObject(car);
        continue;
      }
      neV3 position = car.body->GetPos();
      while (FlatDistance(position, g_Waypoints[target_[slot]].position) < 15.0f)
        target_[slot] = (target_[slot] + 1) % (g_LastWaypoint + 1);
      DriveToward(car, g_Waypoints[target_[slot]].position, 28.0f);
    }
  }

  // An object counts as hit once any of its pieces has been knocked.
  void NoteKnocked(int32_t object) { hit_[object] = true; }

 private:
  void DriveAtObject(Car& car) {
    if (object_ < 0 || hit_[object_] || ++ticksOnTarget_ > k_TicksPerTarget) {
      if (object_ >= 0) hit_[object_] = true;
      object_ = NearestUnhit(car.body->GetPos());
      ticksOnTarget_ = 0;
    }
    if (object_ < 0) {
      car.driveForce = 0.0f;
      return;
    }
    DriveToward(car, g_TracksideObjects[object_].restPosition, 22.0f);
    car.driveForce = k_FullDrive;
  }

  int32_t NearestUnhit(const neV3& from) const {
    int32_t nearest = -1;
    float best = 1e30f;
    for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
      if (hit_[i] || g_TracksideObjects[i].bodyCount == 0) continue;
      float d = FlatDistance(from, g_TracksideObjects[i].restPosition);
      if (d < best) best = d, nearest = i;
    }
    return nearest;
  }

  bool smash_;
  int32_t target_[k_CarCount] = {};
  bool hit_[k_MaxTracksideObjects] = {};
  int32_t object_ = -1;
  int ticksOnTarget_ = 0;
};

void Run(const char* name, int track, bool smash, bool report) {
  if (!BuildRace(track, report)) {
    std::printf("%s: the race world of track %d could not be read\n", name, track);
    return;
  }
  g_FrameSeconds = k_FrameSeconds;
  g_FrameTicks = 100.0f * k_FrameSeconds;
  Driver driver(smash);
  std::vector<double> micros;
  micros.reserve(k_Ticks);
  std::vector<uint8_t> wasActive(k_MaxTracksideObjects, 0), wasKnocked(k_MaxTracksideObjects, 0);
  int64_t awakeSum = 0;
  int awakeMax = 0, wakeups = 0, knocks = 0, resets = 0;
  for (int tick = 0; tick < k_Ticks; ++tick) {
    driver.Drive();
    auto start = std::chrono::steady_clock::now();
    StepRacePhysics();
    UpdateTracksideObjects();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    int awake = 0;
    for (int32_t i = 0; i < g_TracksideObjectCount; ++i) {
      const TracksideObject& o = g_TracksideObjects[i];
      bool active = o.active != 0;
      bool knocked = o.bodyCount > 0 && o.knocked[0];
      wakeups += active && !wasActive[i];
      resets += !active && wasActive[i];
      if (knocked && !wasKnocked[i]) {
        ++knocks;
        driver.NoteKnocked(i);
      }
      wasActive[i] = active;
      wasKnocked[i] = knocked;
      if (active) awake += o.bodyCount;
    }
    awakeSum += awake;
    awakeMax = std::max(awakeMax, awake);
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  std::printf("%s median_us=%.1f p90_us=%.1f max_us=%.1f awake_mean=%.1f awake_max=%d wakeups=%d knocks=%d resets=%d\n",
              name, sorted[k_Ticks / 2], sorted[k_Ticks * 9 / 10], sorted.back(),
              static_cast<double>(awakeSum) / k_Ticks, awakeMax, wakeups, knocks, resets);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  InitCarCatalogueTables();
  g_SoundOn = 0;
  int track = BiggestLayout();
  if (track == 0) {
    std::printf("no object layout under base/world/models: run from the build folder\n");
    return 1;
  }
  bool course = only.empty() || only == "course";
  if (course) Run("course", track, false, true);
  if (only.empty() || only == "smash") Run("smash", track, true, !course);
  return 0;
}
