// The harness's watch over the whole field in a lap run: per opponent its
// laps, lap times, the longest stretch without reaching its next waypoint,
// its reverses and its stand-ups; for the race the checks that the progress
// never falls, that laps count only at the line, that the player's place
// follows the progress and that the finish keeps the crossing order, and
// that every car stands 5 s after the player's finish. Main thread only,
// inside the lock-step window after a tick, while the worker waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FieldSample {
  double seconds = 0.0;  // race time since the start was released
  bool finished = false;  // the player's finish
  struct CarState {
    int32_t lap = 0;
    int32_t target = 0;        // an opponent's next waypoint
    float progress = 0.0f;
    float speed = 0.0f;
    float lineDistance = 0.0f;  // to waypoint 0
    float resetTime = 0.0f;     // an opponent's time standing toward a stand-up
    bool reversing = false;
    double raceClock = 0.0;
    int32_t position = 4;       // the player's
  } cars[4];
};

struct OpponentRecord {
  int32_t lap = 0;
  int32_t target = 0;
  double lastAdvance = 0.0;
  double longestWithoutAdvance = 0.0;
  int32_t reverses = 0;
  int32_t resets = 0;
  bool reversing = false;
  float resetTime = 0.0f;
  double lapStartClock = 0.0;
  std::vector<double> lapSeconds;
  double speedSum = 0.0;  // over the first four laps, for the catch-up's mean
  int32_t speedSamples = 0;
};

struct FieldRecord {
  int32_t laps = 0;  // of the run
  bool started = false;
  FieldSample last;
  OpponentRecord opponents[3];
  std::vector<int32_t> crossings;  // car slots in the order they completed the laps
  int32_t progressDrops = 0;
  int32_t lapsOffLine = 0;
  int32_t positionFaults = 0;
  int32_t orderFaults = 0;
  int32_t longStalls = 0;  // opponents once held longer than k_LongestStallSeconds
  double finishAt = -1.0;
  int32_t movingAfterFinish = -1;  // cars still moving 5 s after the finish; -1 not yet seen
  std::vector<std::string> faults;  // the first few, spelled out
};

// The longest an opponent may go without reaching its next waypoint.
inline constexpr double k_LongestStallSeconds = 15.0;

void NoteField(FieldRecord& record, const FieldSample& sample);
// Once the run is over: the finishing order against the crossing order, and
// each opponent's longest stall against k_LongestStallSeconds.
void CloseField(FieldRecord& record);
int32_t FieldFaults(const FieldRecord& record);
// One line per opponent and one of the race's checks.
std::string FieldLines(const FieldRecord& record);

// The game's side.
FieldSample SampleField(double seconds);
