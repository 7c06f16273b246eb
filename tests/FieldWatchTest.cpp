// The harness's checks over the field: each broken race rule is counted,
// and a clean race counts none.
#include <gtest/gtest.h>

#include "tools/race/OpponentWatch.h"
#include "tools/race/RaceOptions.h"

namespace {

// Feeds hand-made samples of a four-car field to NoteField in order of time, ends most records
// with CloseField and compares the fault counts; two tests check the options the harness parses.
// Racing builds a sample without faults, and a test bends fields of a copy to play out a rule. The
// player is slot 0, and its place is 1 plus the opponents whose progress is at least its own, so a
// tie counts against it: progress 5 against 2, 3 and 4 gives place 1.
FieldSample Racing(double seconds, float player, float a, float b, float c) {
  FieldSample sample;
  sample.seconds = seconds;
  const float progress[4] = {player, a, b, c};
  for (int slot = 0; slot < 4; ++slot) {
    sample.cars[slot].progress = progress[slot];
    sample.cars[slot].lap = 1;
    sample.cars[slot].speed = 10.0f;
    sample.cars[slot].lineDistance = 100.0f;
  }
  int ahead = 0;
  for (int slot = 1; slot < 4; ++slot) ahead += progress[slot] >= player ? 1 : 0;
  sample.cars[0].position = 1 + ahead;
  return sample;
}

}  // namespace

TEST(FieldWatch, EachBrokenRuleCounts) {
  FieldRecord clean;
  clean.laps = 4;
  NoteField(clean, Racing(0.0, 1, 2, 3, 4));
  NoteField(clean, Racing(0.1, 2, 2.5f, 3.5f, 4.5f));
  CloseField(clean);
  EXPECT_EQ(FieldFaults(clean), 0);

  FieldRecord drop;
  drop.laps = 4;
  NoteField(drop, Racing(0.0, 1, 12, 3, 4));
  NoteField(drop, Racing(0.1, 1, 11, 3, 4));
  EXPECT_EQ(drop.progressDrops, 1);

  FieldRecord offLine;
  offLine.laps = 4;
  NoteField(offLine, Racing(0.0, 1, 2, 3, 4));
  FieldSample lap = Racing(0.1, 1, 2, 3, 4);
  // Car 2 starts a new lap while Racing still has it 100 from the line; the finish test has its
  // cars cross at 5.
  lap.cars[2].lap = 2;
  NoteField(offLine, lap);
  EXPECT_EQ(offLine.lapsOffLine, 1);

  FieldRecord place;
  place.laps = 4;
  NoteField(place, Racing(0.0, 5, 2, 3, 4));
  FieldSample wrong = Racing(0.1, 5, 2, 3, 4);
  wrong.cars[0].position = 3;
  NoteField(place, wrong);
  EXPECT_EQ(place.positionFaults, 1);
  EXPECT_GT(FieldFaults(place), 0);
}

TEST(FieldWatch, TheFinishKeepsTheCrossingOrderAndEveryCarStops) {
  FieldRecord record;
  record.laps = 1;
  NoteField(record, Racing(0.0, 40, 41, 42, 43));
  FieldSample first = Racing(1.0, 40, 41, 42, 50);
  first.cars[3].lap = 2;
  first.cars[3].lineDistance = 5.0f;
  NoteField(record, first);
  FieldSample finish = first;
  finish.seconds = 2.0;
  // The player's lap stays at 1 here: the finished flag is what records its crossing, behind car
  // 3's.
  finish.finished = true;
  finish.cars[0].lineDistance = 5.0f;
  NoteField(record, finish);
  FieldSample later = finish;
  later.seconds = 7.5;
  for (auto& car : later.cars) car.speed = 0.0f;
  NoteField(record, later);
  CloseField(record);
  EXPECT_EQ(record.crossings, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(record.orderFaults, 0);
  EXPECT_EQ(record.movingAfterFinish, 0);
  EXPECT_EQ(FieldFaults(record), 0);
}

TEST(FieldWatch, AnOpponentHeldPastTheLongestStallIsAFault) {
  struct Case {
    double heldSeconds;
    int32_t longStalls;
  };
  const Case cases[] = {{k_LongestStallSeconds - 0.1, 0}, {k_LongestStallSeconds + 0.1, 1}};
  for (const Case& c : cases) {
    FieldRecord record;
    record.laps = 4;
    // Cars 1 and 3 reach a waypoint every second; car 2 stands at its first.
    for (int32_t second = 0; second <= static_cast<int32_t>(c.heldSeconds); ++second) {
      FieldSample sample = Racing(second, 1, 2, 3, 4);
      sample.cars[1].target = sample.cars[3].target = second;
      NoteField(record, sample);
    }
    // The loop stops at whole seconds, so this sample carries the stall to its exact length: held
    // for 7.4, the loop would end at 7.
    FieldSample held = Racing(c.heldSeconds, 1, 2, 3, 4);
    held.cars[1].target = held.cars[3].target = static_cast<int32_t>(c.heldSeconds);
    NoteField(record, held);
    FieldSample moved = held;
    // Car 2's move ends the stall; it must be counted once, and not again when the record is
    // closed.
    moved.seconds += 0.1;
    moved.cars[2].target = 1;
    NoteField(record, moved);
    CloseField(record);
    EXPECT_EQ(record.longStalls, c.longStalls) << c.heldSeconds;
    EXPECT_EQ(FieldFaults(record), c.longStalls) << c.heldSeconds;
  }
}

TEST(FieldWatch, RamSignIsTheRamSceneRunAtASignpost) {
  struct Case {
    const char* option;
    bool ramScene, ramSign;
  };
  // --ram-sign has to switch on ramScene as well, not ramSign alone.
  for (const Case& c : {Case{"--ram-scene", true, false}, Case{"--ram-sign", true, true}}) {
    RaceOptions options;
    std::string error;
    ASSERT_TRUE(ParseRaceOptions({c.option}, options, error)) << error;
    EXPECT_EQ(options.ramScene, c.ramScene) << c.option;
    EXPECT_EQ(options.ramSign, c.ramSign) << c.option;
  }
}

TEST(FieldWatch, ParkIsAFlagOfTheLapRun) {
  RaceOptions options;
  std::string error;
  // --park takes no value: the word after it must still be read as the option --track.
  ASSERT_TRUE(ParseRaceOptions({"--laps", "4", "--park", "--track", "10"}, options, error)) << error;
  EXPECT_TRUE(options.park);
  EXPECT_EQ(options.laps, 4);
  EXPECT_EQ(options.tracks, std::vector<int32_t>{10});
  EXPECT_FALSE(RaceOptions().park);
}
