#include "tools/race/RaceShow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "core/Gl.h"
#include "frontend/RaceHud.h"
#include "physics/neRigidBody.h"
#include "render/RaceFrame.h"
#include "simulation/Car.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"
#include "tools/autopilot/Autopilot.h"
#include "core/Worker.h"
#include "tools/framepng/FramePng.h"
#include "tools/race/CpuTime.h"
#include "tools/race/RaceFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float k_StoppedSpeed = 0.5f;
// The camera check: the nose held down, then the roof, then the car stopped
// and left alone, in ticks.
constexpr int k_NoseDownTicks = 300;
constexpr int k_RoofDownTicks = 300;
constexpr int k_CameraCheckTicks = 1000;
// The shots at speed, in seconds after GO, and the second minimap 5 s later.
constexpr double k_SpeedShotAfterGo = 12.0;
constexpr double k_SecondMapAfter = 5.0;

struct Region {
  const char* name;
  int x, y, width, height;
};
constexpr Region k_Countdown = {"countdown", 208, 317, 384, 256};
constexpr Region k_Tachometer = {"tachometer", 560, 0, 240, 215};
constexpr Region k_Gear = {"gear", 640, 25, 70, 55};
constexpr Region k_Plates = {"plates", 590, 455, 190, 110};
constexpr Region k_Minimap = {"minimap", 10, 0, 220, 220};

struct Show {
  RaceOptions options;
  bool released = false;
  double goSeconds = 0.0;
  bool stopped = false;
  int cameraTick = -1;  // -1 before the check, then ticks into it
  int cameraNan = 0;     // ticks with a value that is not finite
  int cameraBroken = 0;  // ticks with a camera the look-at cannot use (NaN included)
  int cameraTicks = 0;
  std::vector<double> hudMs;
  std::vector<double> hudCpuMs;  // the whole process's CPU time in the display
  // Shots of this race: countdown 3, GO, idle, at speed, the later map.
  bool shot3 = false, shotGo = false, shotIdle = false, shotSpeed = false, shotMap = false;
};

Show g_Show;

bool Finite(const neV3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A camera the look-at can use: finite, a unit look direction and an up
// vector clearly apart from it.
bool CameraUsable(const neV3& eye, const neV3& centre, const neV3& dir, const neV3& up) {
  if (!Finite(eye) || !Finite(centre) || !Finite(dir) || !Finite(up)) return false;
  return std::fabs(dir.Length() - 1.0f) < 1e-3f && up.Cross(dir).Length() > 0.1f;
}

neM3 Axes(const neV3& forward, const neV3& up) {
  neM3 m;
  m[0] = forward;
  m[1] = up;
  m[2] = forward.Cross(up);
  return m;
}

void HoldBody(const neM3& rotation) {
  neRigidBody* body = g_Cars[0].body;
  if (!body) return;
  body->SetRotation(rotation);
  body->SetAngularMomentum(neV3());
}

void StopBody() {
  neRigidBody* body = g_Cars[0].body;
  if (!body) return;
  body->SetVelocity(neV3());
  body->SetAngularMomentum(neV3());
}

void CameraCheckTick() {
  const int t = g_Show.cameraTick++;
  if (t < k_NoseDownTicks)
    HoldBody(Axes(neV3(0, -1, 0), neV3(1, 0, 0)));
  else if (t < k_NoseDownTicks + k_RoofDownTicks)
    HoldBody(Axes(neV3(1, 0, 0), neV3(0, -1, 0)));
  else if (t == k_NoseDownTicks + k_RoofDownTicks)
    StopBody();
  ++g_Show.cameraTicks;
  // The tick just ended and the worker waits: its camera and the hand-over
  // the frame takes next are both still.
  const neV3 values[] = {g_ChaseEye, g_ChaseCentre, g_ChaseDir, g_ChaseUp, g_HandoverCamEye,
                        g_HandoverCamCentre, g_HandoverCamDir, g_HandoverCamUp};
  if (!std::all_of(std::begin(values), std::end(values), Finite)) ++g_Show.cameraNan;
  if (!CameraUsable(g_ChaseEye, g_ChaseCentre, g_ChaseDir, g_ChaseUp) ||
      !CameraUsable(g_HandoverCamEye, g_HandoverCamCentre, g_HandoverCamDir, g_HandoverCamUp))
    ++g_Show.cameraBroken;
}

// From --brake-at on: the brake until the car stands, then no key at all.
bool BrakeKeys(double seconds) {
  if (g_Show.options.brakeAt < 0.0 || seconds < g_Show.options.brakeAt) return false;
  if (!g_Show.stopped && std::fabs(g_Cars[0].speed) < k_StoppedSpeed) g_Show.stopped = true;
  if (g_Show.stopped)
    ReleaseAutopilotKeys();
  else
    BrakeWithAutopilot();
  return true;
}

void Save(const Region& region, const char* moment) {
  char name[512];
  std::snprintf(name, sizeof(name), "%s/%s_%s.png", g_Show.options.hudShotFolder.c_str(), region.name, moment);
  if (!SaveFramebufferRegionPng(name, region.x, region.y, region.width, region.height))
    std::fprintf(stderr, "velocade_race: cannot write %s\n", name);
}

void SaveScreen(const char* moment) {
  char name[512];
  std::snprintf(name, sizeof(name), "%s/screen_%s.png", g_Show.options.hudShotFolder.c_str(), moment);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (!SaveFramebufferPng(name, viewport[2], viewport[3]))
    std::fprintf(stderr, "velocade_race: cannot write %s\n", name);
}

void TakeShots(double seconds) {
  if (g_Show.options.hudShotFolder.empty()) return;
  const float countdown = g_RaceTimer.load(std::memory_order_relaxed);
  const bool held = g_RaceNotStarted.load(std::memory_order_relaxed) != 0;
  if (!g_Show.shot3 && held && countdown >= 8.3f) {
    g_Show.shot3 = true;
    Save(k_Countdown, "3");
    SaveScreen("3");
  }
  if (!g_Show.shotIdle && held && countdown >= 10.5f) {
    g_Show.shotIdle = true;
    Save(k_Tachometer, "idle");
    Save(k_Gear, "idle");
  }
  if (!g_Show.shotGo && !held && countdown >= 11.15f) {
    g_Show.shotGo = true;
    Save(k_Countdown, "go");
    SaveScreen("go");
  }
  if (!g_Show.released) return;
  if (!g_Show.shotSpeed && seconds >= g_Show.goSeconds + k_SpeedShotAfterGo) {
    g_Show.shotSpeed = true;
    Save(k_Tachometer, "speed");
    Save(k_Gear, "speed");
    Save(k_Plates, "speed");
    Save(k_Minimap, "a");
    SaveScreen("speed");
  }
  if (!g_Show.shotMap && seconds >= g_Show.goSeconds + k_SpeedShotAfterGo + k_SecondMapAfter) {
    g_Show.shotMap = true;
    Save(k_Minimap, "b");
    Save(k_Plates, "later");
  }
}

}  // namespace

void BeginRaceShow(const RaceOptions& options) {
  std::vector<double> hud = std::move(g_Show.hudMs);
  std::vector<double> hudCpu = std::move(g_Show.hudCpuMs);
  const int nan = g_Show.cameraNan, broken = g_Show.cameraBroken, ticks = g_Show.cameraTicks;
  g_Show = Show{};
  g_Show.options = options;
  g_Show.hudMs = std::move(hud);
  g_Show.hudCpuMs = std::move(hudCpu);
  g_Show.cameraNan = nan;
  g_Show.cameraBroken = broken;
  g_Show.cameraTicks = ticks;
}

bool RaceShowBeforeFrame(double seconds) {
  if (!g_Show.released && g_RaceNotStarted.load(std::memory_order_relaxed) == 0) {
    g_Show.released = true;
    g_Show.goSeconds = seconds;
  }
  const bool braking = BrakeKeys(seconds);
  if (g_Show.options.nitroAt >= 0.0 && seconds >= g_Show.options.nitroAt && !braking) HoldNitroWithAutopilot();
  if (g_Show.options.cameraCheck) {
    // The check starts once the brake has stopped the car, or at once without a brake.
    if (g_Show.cameraTick < 0 && g_Show.released && (g_Show.options.brakeAt < 0.0 || g_Show.stopped))
      g_Show.cameraTick = 0;
    if (g_Show.cameraTick >= 0 && g_Show.cameraTick < k_CameraCheckTicks) CameraCheckTick();
  }
  return braking;
}

void RaceShowDrawFrame(double seconds) {
  if (!WaitForRaceTick()) return;
  DrawRaceFrame();
  glFinish();
  const Clock::time_point hudStart = Clock::now();
  const double hudCpuStart = CpuNow().process;
  DrawRaceHud();
  glFinish();
  g_Show.hudMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - hudStart).count());
  g_Show.hudCpuMs.push_back(CpuNow().process - hudCpuStart);
  glReadBuffer(GL_BACK);
  TakeShots(seconds);
}

std::string RaceShowLines(const RaceOptions& options) {
  std::string lines;
  char line[256];
  if (options.draw) {
    std::snprintf(line, sizeof(line), "hud frames=%zu hud_ms_median=%.3f hud_ms_p90=%.3f hud_cpu_ms_median=%.3f\n",
                  g_Show.hudMs.size(), Percentile(g_Show.hudMs, 0.5), Percentile(g_Show.hudMs, 0.9),
                  Percentile(g_Show.hudCpuMs, 0.5));
    lines += line;
  }
  if (options.cameraCheck) {
    std::snprintf(line, sizeof(line), "camera ticks=%d nan=%d broken=%d\n", g_Show.cameraTicks, g_Show.cameraNan,
                  g_Show.cameraBroken);
    lines += line;
  }
  return lines;
}
