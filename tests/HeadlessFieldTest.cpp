// The whole field on generated course 1, headless: three opponents and the
// autopilot's car over one lap, watched by the harness's checks.
#include <gtest/gtest.h>

#include <cstring>

#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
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

// A race set up after another drives the same whatever the one before left
// behind: however many ticks it ran, the next one starts from the grid alone.
TEST(HeadlessField, ARaceDoesNotDependOnHowLongTheOneBeforeRan) {
  Matrix4 after[2][k_CarCount];
  for (int extra = 0; extra < 2; ++extra) {
    {
      HeadlessRace before;
      ASSERT_TRUE(before.Load(1));
      before.Release();
      for (int tick = 0; tick < 400 + 37 * extra; ++tick) before.Tick();
    }
    HeadlessRace race;
    ASSERT_TRUE(race.Load(1));
    for (int tick = 0; tick < 30; ++tick) race.Tick();
    race.Release();
    for (int tick = 0; tick < 600; ++tick) race.Tick();
    for (int slot = 0; slot < k_CarCount; ++slot) after[extra][slot] = BodyMatrix(g_Cars[slot].body->GetTransform());
  }
  for (int slot = 0; slot < k_CarCount; ++slot)
    EXPECT_EQ(std::memcmp(&after[0][slot], &after[1][slot], sizeof(Matrix4)), 0) << "car " << slot;
}
