/*
 * Condenses a race into one line of figures. SampleRace copies the game's state into a plain
 * sample, NoteLapSample folds each sample into the record, and LapLine prints the result. Samples
 * must arrive in time order, because a negative time in the record means "not happened yet" and is
 * filled in once. Two further functions act on the race itself, starting it and turning the
 * player's car over.
 */
#include "tools/race/LapWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DataTables.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"

namespace {

// A lap change seen at this distance or more from waypoint 0 counts as a pass off the line.
constexpr float k_LineReach = 22.5f;
constexpr float k_StandingSpeed = 0.5f;
constexpr double k_TraceStep = 0.5;  // seconds between trace points

double Seconds(const RaceClock& clock) {
  // 1 minute, 23 seconds and 45 hundredths give 83.45.
  return clock.minutes * 60.0 + clock.seconds + clock.hundredths * 0.01;
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Folds one sample into the record. The lap, finish, recovery and trace parts depend on what
// earlier samples left there.
void NoteLapSample(LapRecord& record, const LapSample& sample, double traceSeconds) {
  const int32_t before = record.finalLap;
  // The finish is tested as well as the lap number, so a last lap is closed even if the number
  // does not change. Once finishAt is set, that second test cannot fire again.
  if (sample.lap != before || (sample.finished && record.finishAt < 0.0)) {
    if (sample.lineDistance >= k_LineReach) ++record.passesOffTheLine;
    // The first pass starts lap 1 at the grid; each later one ends a lap.
    const bool endsALap = before >= 1 || (sample.finished && record.finishAt < 0.0);
    if (endsALap) {
      double sum = 0.0;
      for (double lap : record.lapSeconds) sum += lap;
      // The race clock runs through, so the lap is what remains after the earlier ones: 65.20 on
      // the clock after a lap of 32.10 gives 33.10.
      record.lapSeconds.push_back(sample.raceClock - sum);
    }
    record.finalLap = sample.lap;
  }
  if (sample.finished && record.finishAt < 0.0) {
    record.finishAt = sample.seconds;
    record.raceClock = sample.raceClock;
    record.bestLap = sample.bestLap;
    record.playerPlace = sample.position;
  }
  if (record.finishAt >= 0.0 && record.stopAfterFinish < 0.0 && sample.speed < k_StandingSpeed)
    record.stopAfterFinish = sample.seconds - record.finishAt;
  // Top gear and speed leave out whatever the car does after the finish.
  if (!sample.finished) {
    record.topGear = std::max(record.topGear, sample.gear);
    record.topSpeed = std::max(record.topSpeed, double(sample.speed));
  }
  for (int32_t i = 0; i < k_AwardKindCount; ++i) {
    const float points = AwardPointsOf(static_cast<AwardCode>(i + 1));
    // Counts are worked out afresh from the points total: 300 points at 100 each are 3 awards. An
    // award worth nothing gives 0 and avoids a division by zero. Index i holds code i + 1.
    record.awards[i] = points > 0.0f ? static_cast<int32_t>(std::lround(sample.awardPoints[i] / points)) : 0;
  }
  // Samples within 0.1 seconds of the flip cannot count as a recovery.
  if (record.flippedAt >= 0.0 && record.recoveredAfter < 0.0 && sample.upright &&
      sample.seconds > record.flippedAt + 0.1) {
    record.recoveredAfter = sample.seconds - record.flippedAt;
    record.progressAtRecovery = sample.progress;
  }
  // Overwritten until five seconds after recovery, so the last sample in that window stays.
  // Flipped at 10 and recovered after 3, it follows progress up to 18.
  if (record.recoveredAfter >= 0.0 && sample.seconds <= record.flippedAt + record.recoveredAfter + 5.0)
    record.progressAfter = sample.progress;
  // The trace's length tells which point is due: with one point stored, the next waits for 0.5
  // seconds. The tiny addition keeps a quotient just under a whole number from delaying a point.
  if (sample.seconds <= traceSeconds &&
      record.trace.size() <= static_cast<size_t>(sample.seconds / k_TraceStep + 1e-9)) {
    char point[64];
    std::snprintf(point, sizeof point, "%.1f:%d:%.1f:%.0f", sample.seconds, sample.gear, sample.speed, sample.rpm);
    record.trace.push_back(point);
  }
  int32_t finished = sample.finished ? 1 : 0;
  // An opponent has finished once its lap number exceeds the race's laps: lap 4 in a race of 3.
  for (int32_t laps : sample.opponentLaps) finished += laps > record.laps ? 1 : 0;
  record.carsFinished = finished;
}

// Four is the player and the three sampled opponents.
bool AllCarsFinished(const LapRecord& record, const LapSample&) { return record.carsFinished == 4; }

std::string LapLine(const LapRecord& record) {
  std::string times;
  double sum = 0.0;
  for (double lap : record.lapSeconds) {
    times += (times.empty() ? "" : ",") + Format("%.2f", lap);
    sum += lap;
  }
  std::string awards;
  for (int32_t count : record.awards) awards += (awards.empty() ? "" : ",") + std::to_string(count);
  std::string line = "laps lap_times=" + (times.empty() ? std::string("none") : times) +
                     " best_lap=" + Format("%.2f", record.bestLap) + " race_time=" + Format("%.2f", record.raceClock) +
                     " lap_sum=" + Format("%.2f", sum) + " final_lap=" + std::to_string(record.finalLap) +
                     " passes_off_line=" + std::to_string(record.passesOffTheLine) + " awards=" + awards +
                     " cuts=" + std::to_string(record.awards[AwardIndex(AwardCode::CutTheTrack)]) +
                     " top_gear=" + std::to_string(record.topGear) + " top_speed=" + Format("%.1f", record.topSpeed) +
                     " finish_s=" + Format("%.2f", record.finishAt) +
                     " stop_after_finish_s=" + Format("%.2f", record.stopAfterFinish) +
                     " player_place=" + std::to_string(record.playerPlace) +
                     " cars_finished=" + std::to_string(record.carsFinished);
  // Recovery figures appear only if the car was flipped; the progress shown is what was gained
  // since recovery.
  if (record.flippedAt >= 0.0)
    line += " flipped_at=" + Format("%.2f", record.flippedAt) + " recovered_after=" +
            Format("%.2f", record.recoveredAfter) + " progress_5s_after=" +
            Format("%.2f", record.progressAfter - record.progressAtRecovery);
  if (!record.trace.empty()) {
    line += " trace=";
    for (size_t i = 0; i < record.trace.size(); ++i) line += (i ? "," : "") + record.trace[i];
  }
  return line;
}

LapSample SampleRace(double seconds) {
  const Car& player = g_Cars[0];
  LapSample sample;
  sample.seconds = seconds;
  sample.lap = player.lap;
  sample.raceClock = Seconds(player.raceTime);
  sample.bestLap = Seconds(player.bestLap);
  sample.gear = player.gear;
  sample.speed = player.speed;
  sample.rpm = player.rpm;
  sample.finished = PlayerFinished();
  sample.position = player.position;
  sample.progress = player.progress;
  // Without a body the distance and the upright flag keep the sample's initial values.
  if (player.body) {
    sample.lineDistance = g_LastWaypoint >= 0 ? VecDistance(player.body->GetPos(), g_Waypoints[0].position) : 0.0f;
    // The middle diagonal element is the cosine of the angle between the car's up axis and the
    // world's, so 0.3 accepts a tilt of up to about 72 degrees.
    sample.upright = player.body->GetRotationM3()[1].y >= 0.3f;
  }
  for (int32_t i = 0; i < 3; ++i) sample.opponentLaps[i] = g_Cars[i + 1].lap;
  std::copy(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), sample.awardPoints);
  return sample;
}

void ReleaseStart(int32_t laps) {
  g_RaceLaps = laps;
  // The lap count is stored before this release, so a thread that reads the 0 with acquire
  // ordering also sees the new count.
  g_RaceNotStarted.store(0, std::memory_order_release);
}

void TurnPlayerOver() {
  neRigidBody* body = g_Cars[0].body;
  if (!body) return;
  neM3 roof;
  // Pi is half a turn about the x axis, which is then combined with the car's present rotation.
  roof.RotateXYZ(neV3(3.1415927f, 0.0f, 0.0f));
  body->SetRotation(roof * body->GetRotationM3());
  // Lifts the car so that the roof has room above the ground.
  body->SetPos(body->GetPos() + neV3(0.0f, 1.5f, 0.0f));
}
