/*
 * Gathers figures on two drawings, the trackside objects and the skid marks, with one CycleWatch
 * for each race. BeginTracksideWatch installs BeginCall and EndCall as the draw probe, through
 * which a named drawing is hidden or timed. ResetTracksideWatch adds the record that the frames
 * after it write to; PrepareTracksideFrame may blank the rings before a frame, and
 * WatchTracksideFrame adds up the results after it. TracksideWatchLines turns the records into
 * text.
 */
#include "tools/race/TracksideWatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "render/TracksideDraw.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "simulation/SkidMarks.h"
#include "simulation/TracksideObjects.h"
#include "tools/race/RaceFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float k_KnockedDistance = 0.1f;  // a body this far off its rest pose was moved
// The filled rings: strips behind each car's start, one per wheel.
constexpr float k_FillStep = 0.3f;
constexpr float k_FillAlpha = 0.6f;
constexpr float k_FillBelowBody = 0.95f;
constexpr float k_FillWheelSide[k_CarWheelCount] = {0.8f, -0.8f, 0.8f, -0.8f};

struct CycleWatch {
  std::vector<double> bodies;  // per drawn frame: selected
  std::vector<double> inView;  // and sent
  int32_t awakeMost = 0;
  int32_t knockedMost = 0;
  // Stays -1 when nothing was knocked, and is then printed as -1.00.
  double firstKnocked = -1.0;  // race seconds
  float restingFarthest = 0.0f;
  int64_t laid[k_CarCount][k_CarWheelCount] = {};
  int32_t lastHead[k_CarCount][k_CarWheelCount] = {};
  int32_t kept[k_CarCount][k_CarWheelCount] = {};  // marks already in the rings at the start
};

// Belongs to the whole run, not to one race: ms goes on growing over all cycles. The start is
// valid only between BeginCall and the matching EndCall.
struct TimedCall {
  const char* name = "";
  bool hidden = false;
  Clock::time_point start;
  std::vector<double> ms;
};

struct Watch {
  RaceOptions options;
  std::vector<CycleWatch> cycles;
  TimedCall calls[2];
  // Scratch flags by object index, all zero between calls of WatchObjects.
  uint8_t awake[k_MaxTracksideObjects] = {};
};

Watch g_Watch;

TimedCall* CallNamed(const char* name) {
  for (TimedCall& call : g_Watch.calls)
    if (std::strcmp(call.name, name) == 0) return &call;
  return nullptr;
}

// The result says whether the drawing should go ahead. A name not in the list is let through
// untimed.
bool BeginCall(const char* name) {
  TimedCall* call = CallNamed(name);
  if (!call) return true;
  if (call->hidden) return false;
  if (g_Watch.options.callTimes) {
    // Waits for the commands already queued, which would otherwise be counted in this drawing's
    // time.
    glFinish();
    call->start = Clock::now();
  }
  return true;
}

void EndCall(const char* name) {
  TimedCall* call = CallNamed(name);
  if (!call || call->hidden || !g_Watch.options.callTimes) return;
  // Without this wait the clock would show only how long it took to hand the commands over, not to
  // carry them out.
  glFinish();
  call->ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - call->start).count());
}

// Only the alphas change; the corner positions and the ring heads stay, so the count of laid
// segments is not disturbed.
void SetRingAlphas(float alpha) {
  for (auto& car : g_SkidMarks)
    for (auto& ring : car)
      for (SkidSegment& segment : ring) segment.newAlpha = segment.oldAlpha = alpha;
}

// Every record of every ring, as strips behind the cars' start places.
void FillRings() {
  for (int32_t c = 0; c < k_CarCount; ++c) {
    const float* m = g_RenderCarMatrix[c].m;
    // The matrix holds its axes in columns: m[0..2] is the car's x axis, m[8..10] its z axis and
    // m[12..14] its position.
    const neV3 origin(m[12], m[13] - k_FillBelowBody, m[14]);
    const neV3 back(-m[0], 0.0f, -m[2]), side(m[8], 0.0f, m[10]);
    for (int32_t w = 0; w < k_CarWheelCount; ++w) {
      for (int32_t i = 0; i < k_SkidRingLength; ++i) {
        SkidSegment& s = g_SkidMarks[c][w][i];
        // Record i reaches from 0.3 * i to 0.3 * (i + 1) behind the car, so record 2 covers 0.6 to
        // 0.9 and shares its edges with records 1 and 3, leaving no gaps in the strip.
        const neV3 centre = origin + side * k_FillWheelSide[w], older = back * (k_FillStep * (i + 1)),
                   newer = back * (k_FillStep * i), half = side * k_SkidHalfWidth;
        s.newLeft.Store(centre + newer - half);
        s.newRight.Store(centre + newer + half);
        s.oldRight.Store(centre + older + half);
        s.oldLeft.Store(centre + older - half);
        s.newAlpha = s.oldAlpha = k_FillAlpha;
      }
    }
  }
}

// One displaced body is enough. Only positions are compared, so a body turning on the spot does
// not count, and the squares are compared to spare the root: a limit of 0.1 becomes 0.01.
bool Moved(const TracksideObject& object, const ObjectPose& pose) {
  for (int32_t b = 0; b < pose.bodyCount; ++b) {
    const Matrix4 rest = RestBodyMatrix(object, b);
    const float dx = pose.body[b].m[12] - rest.m[12], dy = pose.body[b].m[13] - rest.m[13],
                dz = pose.body[b].m[14] - rest.m[14];
    if (dx * dx + dy * dy + dz * dz > k_KnockedDistance * k_KnockedDistance) return true;
  }
  return false;
}

// Works in three passes: flag the objects in the pose list as awake, measure the drawn ones
// without a flag, then take the flags off again.
void WatchObjects(CycleWatch& cycle, double raceSeconds) {
  const ObjectPoseList& poses = g_RenderObjectPoses;
  int32_t knocked = 0;
  for (int32_t k = 0; k < poses.count; ++k) {
    const ObjectPose& pose = poses.entries[k];
    g_Watch.awake[pose.index] = 1;
    if (Moved(g_TracksideObjects[pose.index], pose)) ++knocked;
  }
  cycle.awakeMost = std::max(cycle.awakeMost, poses.count);
  cycle.knockedMost = std::max(cycle.knockedMost, knocked);
  // Only the first such frame sets the time, as it is no longer negative afterwards.
  if (knocked > 0 && cycle.firstKnocked < 0.0) cycle.firstKnocked = raceSeconds;

  const DrawnBodyList& drawn = TracksideBodiesDrawn();
  cycle.bodies.push_back(drawn.count);
  cycle.inView.push_back(TracksideBodiesInView());
  // From the player's car as the frame's tick left it, as that tick measured
  // the distances the drawing chose by: the next tick, running by now, may
  // already have moved the car (or the harness put it elsewhere).
  const float* player = g_RenderCarMatrix[0].m;
  for (int32_t n = 0; n < drawn.count; ++n) {
    const int32_t object = drawn.entries[n].object;
    if (g_Watch.awake[object]) continue;
    const neV3& rest = g_TracksideObjects[object].restPosition;
    // Measured on the ground plane; a difference in height is left out.
    cycle.restingFarthest = std::max(cycle.restingFarthest, std::hypot(rest.x - player[12], rest.z - player[14]));
  }
  // Clears just the entries set above. One left over would hide that object from the resting
  // distance in later frames.
  for (int32_t k = 0; k < poses.count; ++k) g_Watch.awake[poses.entries[k].index] = 0;
}

std::string CallLine(const TimedCall& call) {
  char line[256];
  std::snprintf(line, sizeof line, "call name=%s frames=%zu median_ms=%.3f p90_ms=%.3f max_ms=%.3f\n", call.name,
                call.ms.size(), Percentile(call.ms, 0.5), Percentile(call.ms, 0.9), Percentile(call.ms, 1.0));
  return line;
}

}  // namespace

void BeginTracksideWatch(const RaceOptions& options) {
  g_Watch.options = options;
  g_Watch.calls[0].name = "trackside_objects";
  g_Watch.calls[0].hidden = options.noObjects;
  g_Watch.calls[1].name = "skid_marks";
  g_Watch.calls[1].hidden = options.noSkids;
  // Installed even when no times are asked for, because hiding a drawing goes through BeginCall
  // too.
  g_DrawCallProbe = {BeginCall, EndCall};
  if (options.callTimes)
    for (TimedCall& call : g_Watch.calls) call.ms.reserve(1 << 16);
}

void ResetTracksideWatch() {
  // Adding a record may move the older ones in memory, so references to a CycleWatch must not be
  // kept from one race to the next.
  CycleWatch& cycle = g_Watch.cycles.emplace_back();
  // Must come before the count below, so that filled rings show up in kept at their full length.
  if (g_Watch.options.skidRings == SkidRings::Full) FillRings();
  for (int32_t c = 0; c < k_CarCount; ++c)
    for (int32_t w = 0; w < k_CarWheelCount; ++w)
      for (const SkidSegment& segment : g_SkidMarks[c][w])
        cycle.kept[c][w] += segment.newAlpha > 0.0f || segment.oldAlpha > 0.0f;
}

void PrepareTracksideFrame() {
  // Repeated before each drawn frame, since ticks may have laid new marks with an alpha above zero
  // in the meantime.
  if (g_Watch.options.skidRings == SkidRings::Empty) SetRingAlphas(0.0f);
}

void WatchTracksideFrame(double raceSeconds, bool drawn) {
  // Before the first ResetTracksideWatch there is no record to write to.
  if (g_Watch.cycles.empty()) return;
  CycleWatch& cycle = g_Watch.cycles.back();
  for (int32_t c = 0; c < k_CarCount; ++c) {
    for (int32_t w = 0; w < k_CarWheelCount; ++w) {
      // A tick lays at most 20 segments per wheel, so the head's step since
      // the last frame, taken round the ring, is what was laid.
      const int32_t head = g_Cars[c].skidHeadRender[w];
      // The remainder of a negative number is negative in C++, hence the added length and second
      // remainder. In a ring of 100, a head going from 98 to 3 gives -95, then 5. A full turn
      // between two calls would count as 0, so this has to run after undrawn frames as well.
      cycle.laid[c][w] += ((head - cycle.lastHead[c][w]) % k_SkidRingLength + k_SkidRingLength) % k_SkidRingLength;
      cycle.lastHead[c][w] = head;
    }
  }
  if (drawn) WatchObjects(cycle, raceSeconds);
}

std::string TracksideWatchLines(const RaceOptions& options) {
  std::string lines;
  char line[512];
  for (size_t n = 0; n < g_Watch.cycles.size(); ++n) {
    const CycleWatch& cycle = g_Watch.cycles[n];
    if (options.draw) {
      std::snprintf(line, sizeof line,
                    "objects cycle=%zu frames=%zu bodies_median=%.0f bodies_max=%.0f in_view_median=%.0f "
                    "in_view_max=%.0f resting_farthest=%.2f awake_max=%d knocked_max=%d first_knocked_s=%.2f\n",
                    n + 1, cycle.bodies.size(), Percentile(cycle.bodies, 0.5), Percentile(cycle.bodies, 1.0),
                    Percentile(cycle.inView, 0.5), Percentile(cycle.inView, 1.0), cycle.restingFarthest, cycle.awakeMost, cycle.knockedMost, cycle.firstKnocked);
      lines += line;
    }
    for (int32_t c = 0; c < k_CarCount; ++c) {
      const int64_t* laid = cycle.laid[c];
      const int32_t* head = cycle.lastHead[c];
      const int32_t* kept = cycle.kept[c];
      std::snprintf(line, sizeof line,
                    "skids cycle=%zu car=%d laid=%lld,%lld,%lld,%lld head=%d,%d,%d,%d kept=%d,%d,%d,%d\n", n + 1, c,
                    static_cast<long long>(laid[0]), static_cast<long long>(laid[1]),
                    static_cast<long long>(laid[2]), static_cast<long long>(laid[3]), head[0], head[1], head[2],
                    head[3], kept[0], kept[1], kept[2], kept[3]);
      lines += line;
    }
  }
  if (options.callTimes)
    for (const TimedCall& call : g_Watch.calls)
      if (!call.hidden) lines += CallLine(call);
  return lines;
}
