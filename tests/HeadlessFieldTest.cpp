// The whole field on generated course 1, headless: three opponents and the
// autopilot's car over one lap, watched by the harness's checks.
#include <gtest/gtest.h>

#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "tests/support/HeadlessRace.h"
#include "tools/race/OpponentWatch.h"

TEST(HeadlessField, OneLapOfCourseOneKeepsEveryRaceRule) {
  HeadlessRace race;
  ASSERT_TRUE(race.Load(1));
  for (int tick = 0; tick < 180; ++tick) race.Tick();
  for (int slot = 1; slot < k_CarCount; ++slot) EXPECT_EQ(g_Cars[slot].raceTime.CompareValue(), 0) << "held on the grid";
  g_RaceLaps = 1;
  race.Release();
  const double start = race.Seconds();
  FieldRecord field;
  field.laps = 1;
  double finishAt = -1.0;
  while (race.Seconds() - start < 300.0 && (finishAt < 0.0 || race.Seconds() < finishAt + 6.0)) {
    race.Tick();
    NoteField(field, SampleField(race.Seconds() - start));
    if (PlayerFinished() && finishAt < 0.0) finishAt = race.Seconds();
  }
  CloseField(field);
  ASSERT_GE(finishAt, 0.0) << "the player never finished";
  EXPECT_EQ(FieldFaults(field), 0) << FieldLines(field);
  EXPECT_EQ(field.movingAfterFinish, 0);
  for (const OpponentRecord& opponent : field.opponents) {
    EXPECT_GE(opponent.lap, 1) << "every opponent crossed the line at the start";
    EXPECT_LE(opponent.longestWithoutAdvance, 15.0) << FieldLines(field);
  }
}
