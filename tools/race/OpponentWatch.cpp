/*
 * Turns each tick of a lap run into per-opponent figures and fault counts by comparing it with the
 * tick before. SampleField copies the game's globals into a plain sample, and NoteField folds that
 * into the record and keeps it as the base for the next tick. CloseField adds the checks that need
 * the whole run, so it runs once, after the last tick and before FieldFaults and FieldLines read
 * the counts. Slot 0 is the player; slots 1 to 3 are opponents 0 to 2.
 */
#include "tools/race/OpponentWatch.h"

#include <algorithm>
#include <cstdio>

#include "core/DataTables.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceProgress.h"

namespace {

constexpr float k_StandingSpeed = 0.5f;
constexpr double k_StandAfterFinishSeconds = 5.0;
constexpr float k_ResetSeconds = 4.5f;
constexpr size_t k_FaultsSpelledOut = 5;

// Counts every fault in the record's own counter, but only the first five of a run, of whatever
// kind, keep their text.
void Fault(FieldRecord& record, int32_t& counter, const std::string& what) {
  ++counter;
  if (record.faults.size() < k_FaultsSpelledOut) record.faults.push_back(what);
}

std::string At(double seconds, int32_t slot) {
  char text[48];
  std::snprintf(text, sizeof text, "@%.2fs car %d", seconds, slot);
  return text;
}

double Seconds(const RaceClock& clock) { return clock.minutes * 60.0 + clock.seconds + clock.hundredths * 0.01; }

}  // namespace

void NoteField(FieldRecord& record, const FieldSample& sample) {
  const FieldSample& last = record.last;
  for (int32_t slot = 0; slot < 4; ++slot) {
    const FieldSample::CarState& car = sample.cars[slot];
    const FieldSample::CarState& before = last.cars[slot];
    // A fall of less than one whole unit is tolerated: 12.5 to 11.75 passes, 12.5 to 11.5 is a
    // fault.
    if (record.started && !sample.finished && car.progress <= before.progress - 1.0f)
      Fault(record, record.progressDrops, "progress_drop" + At(sample.seconds, slot));
    // The player's finish counts as a crossing even on a tick that leaves the lap count unchanged.
    const bool crossed = slot == 0 ? car.lap != before.lap || (sample.finished && !last.finished) : car.lap != before.lap;
    if (record.started && crossed) {
      if (car.lineDistance >= k_WaypointReach) Fault(record, record.lapsOffLine, "lap_off_line" + At(sample.seconds, slot));
      // An opponent is done once its lap passes the run's laps, so at 4 in a run of 3. Cars done
      // on the same tick are entered in slot order.
      const bool done = slot == 0 ? sample.finished : car.lap > record.laps;
      if (done && std::find(record.crossings.begin(), record.crossings.end(), slot) == record.crossings.end())
        record.crossings.push_back(slot);
    }
  }
  // The player's place of this tick ranks the opponents as the last tick left them.
  if (record.started && !sample.finished) {
    int32_t ahead = 0;
    // Equal progress puts the opponent ahead: with the player at 12.5 and opponents at 13, 12.5
    // and 9, the place must be 3.
    for (int32_t slot = 1; slot < 4; ++slot) ahead += last.cars[slot].progress >= sample.cars[0].progress ? 1 : 0;
    if (sample.cars[0].position != 1 + ahead) Fault(record, record.positionFaults, "position" + At(sample.seconds, 0));
  }
  for (int32_t i = 0; i < 3; ++i) {
    OpponentRecord& o = record.opponents[i];
    const FieldSample::CarState& car = sample.cars[i + 1];
    // A new target restarts the stall clock, and so does the first sample, which has no earlier
    // one to compare with.
    if (!record.started || car.target != o.target) {
      o.target = car.target;
      o.lastAdvance = sample.seconds;
    }
    if (!sample.finished && car.lap <= record.laps)
      o.longestWithoutAdvance = std::max(o.longestWithoutAdvance, sample.seconds - o.lastAdvance);
    if (car.reversing && !o.reversing) ++o.reverses;
    o.reversing = car.reversing;
    // A timer that drops from above 4.4 s while the car is slow is taken as a stand-up; a drop
    // from 3 s is not.
    if (car.resetTime < o.resetTime && o.resetTime > k_ResetSeconds - 0.1f && car.speed < k_StandingSpeed) ++o.resets;
    o.resetTime = car.resetTime;
    if (car.lap != o.lap) {
      // Going from lap 0 to 1 only sets the start clock. If that reads 2.0 and lap 2 begins at
      // 61.5, the first lap is stored as 59.5 s.
      if (o.lap >= 1 && o.lap <= record.laps) o.lapSeconds.push_back(car.raceClock - o.lapStartClock);
      o.lapStartClock = car.raceClock;
      o.lap = car.lap;
    }
    if (car.lap >= 1 && car.lap <= record.laps && !sample.finished) {
      o.speedSum += car.speed;
      ++o.speedSamples;
    }
  }
  if (sample.finished && record.finishAt < 0.0) record.finishAt = sample.seconds;
  // Taken once, at the first sample at least 5 s after the finish. Leaving -1 is also what ends a
  // lap run in the driver, unless the player is parked.
  if (record.finishAt >= 0.0 && record.movingAfterFinish < 0 &&
      sample.seconds >= record.finishAt + k_StandAfterFinishSeconds) {
    record.movingAfterFinish = 0;
    for (const FieldSample::CarState& car : sample.cars) record.movingAfterFinish += car.speed >= k_StandingSpeed ? 1 : 0;
  }
  // Has to follow the comparisons: last refers to this same object, so an earlier copy would
  // compare the tick with itself.
  record.last = sample;
  record.started = true;
}

void CloseField(FieldRecord& record) {
  // Cars that completed the laps rank by their frozen progress; it must give
  // the order in which they crossed the line.
  std::vector<int32_t> ranked = record.crossings;
  // The stable sort leaves cars of equal progress in crossing order, so a tie is no fault.
  std::stable_sort(ranked.begin(), ranked.end(), [&](int32_t a, int32_t b) {
    return record.last.cars[a].progress > record.last.cars[b].progress;
  });
  if (ranked != record.crossings) Fault(record, record.orderFaults, "finish_order");
  for (int32_t i = 0; i < 3; ++i) {
    const double longest = record.opponents[i].longestWithoutAdvance;
    if (!(longest > k_LongestStallSeconds)) continue;
    char text[64];
    std::snprintf(text, sizeof text, "stall_%.2fs car %d", longest, i + 1);
    Fault(record, record.longStalls, text);
  }
}

// A movingAfterFinish still at -1, not yet seen, adds nothing to the sum.
int32_t FieldFaults(const FieldRecord& record) {
  return record.progressDrops + record.lapsOffLine + record.positionFaults + record.orderFaults + record.longStalls +
         std::max(record.movingAfterFinish, 0);
}

std::string FieldLines(const FieldRecord& record) {
  std::string lines;
  char text[256];
  for (int32_t i = 0; i < 3; ++i) {
    const OpponentRecord& o = record.opponents[i];
    std::string times;
    for (double lap : o.lapSeconds) {
      std::snprintf(text, sizeof text, "%s%.2f", times.empty() ? "" : ",", lap);
      times += text;
    }
    // The lap in progress is left out: lap 3 prints as 2, and lap 4 of a 3-lap run as 3.
    std::snprintf(text, sizeof text,
                  "opponent car=%d laps=%d lap_times=%s longest_stall_s=%.2f reverses=%d resets=%d mean_speed=%.2f\n",
                  i + 1, std::min(o.lap - 1, record.laps), times.empty() ? "none" : times.c_str(),
                  o.longestWithoutAdvance, o.reverses, o.resets,
                  o.speedSamples > 0 ? o.speedSum / o.speedSamples : 0.0);
    lines += text;
  }
  std::string order;
  for (int32_t slot : record.crossings) order += (order.empty() ? "" : ",") + std::to_string(slot);
  std::snprintf(text, sizeof text,
                "checks progress_drops=%d laps_off_line=%d position_faults=%d order_faults=%d moving_5s_after_finish=%d "
                "crossing_order=%s long_stalls=%d",
                record.progressDrops, record.lapsOffLine, record.positionFaults, record.orderFaults,
                record.movingAfterFinish, order.empty() ? "none" : order.c_str(), record.longStalls);
  lines += text;
  for (const std::string& fault : record.faults) lines += "\nFAULT " + fault;
  return lines;
}

FieldSample SampleField(double seconds) {
  FieldSample sample;
  sample.seconds = seconds;
  sample.finished = PlayerFinished();
  for (int32_t slot = 0; slot < 4; ++slot) {
    const Car& car = g_Cars[slot];
    FieldSample::CarState& state = sample.cars[slot];
    state.lap = car.lap;
    state.target = car.aiTarget;
    state.progress = car.progress;
    state.speed = car.speed;
    state.resetTime = car.aiResetTime;
    state.reversing = car.aiReversing != 0;
    state.raceClock = Seconds(car.raceTime);
    state.position = car.position;
    if (car.body && g_LastWaypoint >= 0) state.lineDistance = VecDistance(car.body->GetPos(), g_Waypoints[0].position);
  }
  return sample;
}
