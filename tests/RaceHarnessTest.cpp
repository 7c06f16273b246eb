/*
 * Checks the race harness's command line, its report text and its lap timing on made-up values,
 * without running a race. Argument lists go through Parse into a RaceOptions, whose fields are
 * read back, or a refusal is expected. Hand-filled CycleRecords are turned into summary and cycle
 * lines. The lap test feeds samples in time order into one LapRecord, which carries state from
 * call to call, and then prints it.
 */
#include <gtest/gtest.h>

#include "tools/race/LapWatch.h"
#include "tools/race/RaceOptions.h"
#include "tools/race/RaceReport.h"

namespace {

// Drops the error text, so the tests judge only acceptance and the parsed fields.
bool Parse(std::vector<std::string> args, RaceOptions& options) {
  std::string error;
  return ParseRaceOptions(args, options, error);
}

TEST(RaceOptions, DefaultsAndEveryOption) {
  RaceOptions defaults;
  ASSERT_TRUE(Parse({}, defaults));
  EXPECT_EQ(defaults.tracks, std::vector<int32_t>{1});
  EXPECT_EQ(defaults.cycles, 1);
  EXPECT_DOUBLE_EQ(defaults.raceSeconds, 60.0);
  EXPECT_DOUBLE_EQ(defaults.frameMs, 16.667);
  EXPECT_FALSE(defaults.quit);
  EXPECT_FALSE(defaults.draw);
  EXPECT_TRUE(defaults.shots.empty());

  RaceOptions o;
  ASSERT_TRUE(Parse({"--track", "all", "--cycles", "3", "--restart", "--seed", "9", "--race-seconds",
                     "1.5", "--frame-ms", "0", "--quit-in", "bake", "--draw", "--shot", "a@b.png@2.5",
                     "--shot", "c.png@0", "--shot", "d.png@2:7", "--cube", "faces.png"},
                    o));
  ASSERT_EQ(o.tracks.size(), 30u);
  EXPECT_EQ(o.tracks.front(), 1);
  EXPECT_EQ(o.tracks.back(), 30);
  EXPECT_EQ(o.cycles, 3);
  EXPECT_TRUE(o.restart);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_DOUBLE_EQ(o.raceSeconds, 1.5);
  EXPECT_DOUBLE_EQ(o.frameMs, 0.0);
  EXPECT_TRUE(o.quit);
  EXPECT_EQ(o.quitIn, RacePhase::Bake);
  EXPECT_TRUE(o.draw);
  ASSERT_EQ(o.shots.size(), 3u);
  EXPECT_EQ(o.shots[0].file, "a@b.png");
  EXPECT_DOUBLE_EQ(o.shots[0].seconds, 2.5);
  EXPECT_EQ(o.shots[0].cycle, 0);
  EXPECT_EQ(o.shots[1].file, "c.png");
  EXPECT_EQ(o.shots[2].file, "d.png");
  EXPECT_EQ(o.shots[2].cycle, 2);
  EXPECT_DOUBLE_EQ(o.shots[2].seconds, 7.0);
  EXPECT_EQ(o.cubeFile, "faces.png");
  EXPECT_FALSE(o.passTimes);
  // Without --shadow the field holds -1, a value outside the levels, so it can't be mistaken for a
  // chosen one.
  EXPECT_EQ(o.shadowDetail, -1);
  EXPECT_FALSE(o.callTimes || o.noObjects || o.noSkids);
  EXPECT_EQ(o.skidRings, SkidRings::Race);

  RaceOptions drawing;
  // No --draw is passed, yet draw must come on, because these options ask for it themselves.
  ASSERT_TRUE(Parse({"--call-times", "--no-objects", "--no-skids", "--skid-rings", "full"}, drawing));
  EXPECT_TRUE(drawing.callTimes && drawing.draw && drawing.noObjects && drawing.noSkids);
  EXPECT_EQ(drawing.skidRings, SkidRings::Full);
  ASSERT_TRUE(Parse({"--skid-rings", "empty"}, drawing));
  EXPECT_EQ(drawing.skidRings, SkidRings::Empty);

  RaceOptions levels;
  ASSERT_TRUE(Parse({"--pass-times", "--shadow", "3", "--reflection", "0", "--particles", "0", "--motion-blur", "1"},
                    levels));
  EXPECT_TRUE(levels.passTimes);
  EXPECT_TRUE(levels.draw);
  EXPECT_EQ(levels.shadowDetail, 3);
  EXPECT_EQ(levels.reflectionQuality, 0);
  EXPECT_EQ(levels.particles, 0);
  EXPECT_EQ(levels.motionBlur, 1);

  RaceOptions nitro;
  ASSERT_TRUE(Parse({"--nitro-at", "4.5"}, nitro));
  EXPECT_DOUBLE_EQ(nitro.nitroAt, 4.5);
  EXPECT_FALSE(Parse({"--nitro-at", "-1"}, nitro));

  for (const char* option : {"--step-medians", "--particle-watch"}) {
    RaceOptions effects;
    ASSERT_TRUE(Parse({option}, effects)) << option;
    EXPECT_TRUE(effects.draw) << option;
    // On two bools, not equal means exactly one is set, so neither option may switch on the other.
    EXPECT_NE(effects.stepMedians, effects.particleWatch) << option;
  }
}

TEST(RaceOptions, RefusesWhatItCannotRun) {
  // Among these are values just past a limit (track 31, shadow 4), an option without its value,
  // trailing letters (7x) and a shot without a file name. The nan case matters because NaN
  // compares false with every number, so a plain "less than zero" test would let it through. Cycle
  // 0 can't be named in a shot, although 0 is what the field holds when none is named.
  const std::vector<std::vector<std::string>> bad = {
      {"--track", "0"},       {"--track", "31"},   {"--track", "7x"},       {"--cycles", "0"},
      {"--cycles"},           {"--frame-ms", "-1"}, {"--race-seconds", "nan"}, {"--quit-in", "done"},
      {"--quit-in", "title"}, {"--laps-ever", "1"}, {"stray"},
      {"--shot", "x.png"},    {"--shot", "@3"},    {"--shot", "x.png@-1"},  {"--shadow", "4"},
      {"--reflection", "3"},  {"--particles", "2"}, {"--motion-blur", "-1"}, {"--skid-rings", "half"},
      {"--shot", "x.png@0:3"}, {"--shot", "x.png@2:"}};
  for (const auto& args : bad) {
    RaceOptions o;
    EXPECT_FALSE(Parse(args, o)) << args[0];
  }
}

TEST(RaceReport, SummaryKeysAndMedians) {
  CycleRecord a, b, c;
  a.loadMs = 900, a.left = true, a.leaveMs = 300, a.rssMb = 200;
  b.loadMs = 500, b.left = false, b.rssMb = 205;
  c.loadMs = 700, c.left = true, c.leaveMs = 500, c.rssMb = 210;
  // Loads of 900, 500 and 700 have median 700. Only a and c left, so the leave median is the
  // middle of 300 and 500, which is 400; b's missing time must not count as 0. The memory figures
  // follow cycle order, not size.
  EXPECT_EQ(SummaryLine(1, {a, b, c}),
            "race tracks=1 cycles=3 load_ms_first=900 load_ms_median=700 leave_ms_median=400 "
            "rss_mb_first=200.0 rss_mb_last=210.0");
  EXPECT_NE(CycleLine(2, b).find("leave_ms=restart"), std::string::npos);
}

TEST(RaceOptions, LapRunOptions) {
  RaceOptions o;
  ASSERT_TRUE(Parse({"--laps", "4", "--rating", "1", "--flip-at", "30", "--trace", "10"}, o));
  EXPECT_EQ(o.laps, 4);
  EXPECT_DOUBLE_EQ(o.rating, 1.0);
  EXPECT_DOUBLE_EQ(o.flipAt, 30.0);
  EXPECT_DOUBLE_EQ(o.traceSeconds, 10.0);
  EXPECT_EQ(o.driver, HarnessDriver::Autopilot);
  // Autopilot comes last because it is also the default: by then o holds Quick, so the option has
  // to take effect.
  for (const auto& [name, driver] : std::vector<std::pair<std::string, HarnessDriver>>{
           {"free", HarnessDriver::Free}, {"quick", HarnessDriver::Quick}, {"autopilot", HarnessDriver::Autopilot}}) {
    ASSERT_TRUE(Parse({"--driver", name}, o)) << name;
    EXPECT_EQ(o.driver, driver) << name;
  }
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--laps", "0"}, {"--rating", "1.5"}, {"--driver", "fast"}}) {
    RaceOptions bad;
    EXPECT_FALSE(Parse(args, bad)) << args[0] << " " << args[1];
  }
  CycleRecord a, b, c;
  a.carsFinished = 1, b.carsFinished = 3, b.playerPlace = 2, c.carsFinished = 4;
  // The third argument brings in the lap keys, which the summary without it leaves out. Finished
  // cars add up over the cycles: 1 + 4 + 3 = 8.
  const std::string summary = SummaryLine(1, {a, c, b}, 4);
  EXPECT_NE(summary.find(" laps=4 cars_finished=8 player_place=2 race_faults=0 cycles_unfinished=2"),
            std::string::npos)
      << summary;
}

// A lap run as the watch sees it: the grid's pass starts lap 1, each later
// pass ends a lap, the finishing pass keeps lap 4, and the times add up.
TEST(LapWatch, LapsFromThePassesOfTheLine) {
  LapRecord record;
  record.laps = 4;
  LapSample s;
  const double passes[] = {0.0, 50.0, 98.5, 150.0, 199.25};
  for (int pass = 0; pass < 5; ++pass) {
    // Each pass takes two samples: one a second earlier, farther from the line and still with the
    // old lap number, then the pass itself.
    s.seconds = s.raceClock = passes[pass] - 1.0;
    s.lineDistance = 40.0f;
    NoteLapSample(record, s, 0.0);  // on the way to the line
    s.seconds = s.raceClock = passes[pass];
    s.lineDistance = 20.0f;
    // The fifth pass is held at lap 4, so the lap number doesn't change there and the last lap has
    // to end through the finished flag.
    s.lap = std::min(pass + 1, 4);
    s.finished = pass == 4;
    s.bestLap = 48.5;
    s.gear = 3, s.speed = 20.0f;
    NoteLapSample(record, s, 0.0);
  }
  // Five passes bound four laps: 50, 48.5, 51.5 and 49.25 s, together the 199.25 s of the race
  // clock.
  ASSERT_EQ(record.lapSeconds.size(), 4u);
  EXPECT_DOUBLE_EQ(record.lapSeconds[0], 50.0);
  EXPECT_DOUBLE_EQ(record.lapSeconds[1], 48.5);
  EXPECT_DOUBLE_EQ(record.raceClock, 199.25);
  EXPECT_EQ(record.finalLap, 4);
  EXPECT_EQ(record.passesOffTheLine, 0);
  EXPECT_EQ(record.carsFinished, 1);
  // The car has finished and a speed of 0.2 counts as standing, so the stop took 1.75 s from the
  // last pass.
  s.seconds = 201.0, s.speed = 0.2f;
  NoteLapSample(record, s, 0.0);
  EXPECT_DOUBLE_EQ(record.stopAfterFinish, 201.0 - 199.25);
  EXPECT_NE(LapLine(record).find("lap_times=50.00,48.50,51.50,49.25 "), std::string::npos) << LapLine(record);
}

}  // namespace
