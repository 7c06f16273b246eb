// The career file: first start, byte-exact round trips, the repair of damaged
// files and saves that must never lose the old career.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include <sys/resource.h>

#include "core/CareerFile.h"
#include "tests/support/UserFolderFixture.h"

namespace {

constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float k_Infinity = std::numeric_limits<float>::infinity();

// A career in the middle of play, every field in range and unlike a new one.
CareerRecord Sample() {
  CareerRecord c{};
  // The reset comes first, so that fields not set below still hold valid new-career values; after
  // it, it would wipe the progress written here.
  ResetCareerProgress(c);
  CarConfig& car = c.ownedCar;
  car.acceleration = 0.7f, car.topSpeed = 0.8f, car.handling = 1.0f;
  car.iniValue1 = -5, car.hood = 3, car.frame = 1, car.spoiler = 5, car.bodyKit = 2, car.optics = 3;
  car.rims = 9, car.spare = 123456, car.sideVinyl = 35, car.topVinyl = 12;
  for (int area = 0; area < k_PaintAreaCount; ++area)
    for (int i = 0; i < 3; ++i) car.paint[area][i] = float(area * 3 + i) / 20.0f;
  car.iniValue31 = 31, car.iniValue32 = -32, car.tuningLevel = 5, car.carModel = 17;
  c.cash = 12345.5f, c.bonusPoints = 9999.0f, c.bonusLevel = 4, c.awardPoints[3] = 250.0f;
  c.wins = 7, c.races = 11, c.ownedCarModel = 17, c.marketLastCar = 12;
  // The championship must not lie above the highest unlocked one, or the load would lower it and
  // the sample would no longer survive a round trip unchanged.
  c.championship = 4, c.champRace = 5, c.champUnlocked = 4;
  c.champBestPlace[0] = 1, c.champBestPlace[24] = 3;
  c.series = 2, c.seriesRace = 4, c.seriesProgress[2] = 4, c.seriesCar = 12;
  c.seriesBestPlace[11] = 2, c.quickTrack = 30, c.quickCar = 9;
  c.raceMode = RaceMode::QuickRace, c.reserved = 77, c.goToGarage = 1;
  // Even bytes without a meaning to the game get distinct values, so that a load or save that
  // drops them is noticed.
  c.filler[0] = 0xAB, c.filler[1] = 0xCD, c.filler[2] = 0xEF;
  return c;
}

class CareerFile : public UserFolderTest {
 protected:
  void SetUp() override {
    UserFolderTest::SetUp();
    // g_Career is global and would otherwise carry one test's career into the next. The base class
    // goes first, as it prepares the folders the tests write to.
    g_Career = CareerRecord{};
  }
};

}  // namespace

TEST_F(CareerFile, FirstStartCopiesTheDefaultsIntoANewFolder) {
  CareerRecord sample = Sample();
  // Only the default file is written, so the user's copy checked below must have been created by
  // LoadCareer itself.
  WriteBytes(DefaultFile("career.inf"), &sample, sizeof sample);
  LoadCareer();
  EXPECT_EQ(BytesOf(g_Career), BytesOf(sample));
  EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(sample));
}

TEST_F(CareerFile, RoundTripKeepsEveryByte) {
  CareerRecord sample = Sample();
  WriteBytes(UserFile("career.inf"), &sample, sizeof sample);
  LoadCareer();
  // Memory is cleared between the loads, so the second one can draw only on the file that the
  // first one left behind.
  g_Career = CareerRecord{};
  LoadCareer();
  EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(sample));
  EXPECT_FALSE(std::filesystem::exists(UserFile("career.inf.tmp")));
}

TEST_F(CareerFile, DamagedFieldsTakeTheirNewCareerValues) {
  struct Case {
    const char* name;
    std::function<void(CareerRecord&)> damage;   // applied to the stored sample
    std::function<void(CareerRecord&)> repair;   // what the load makes of it
  };
  // A bad value is mostly replaced by its new-career value, not moved to the nearest limit:
  // championship 5 becomes 0, not 4. The unlocked championship is settled before the current one
  // is held against it, so -1 becomes 0 and pulls championship 4 down to 0, while an unlocked 1
  // lowers it to 1. Counters accept 1000000 and reject 1000001.
  const Case cases[] = {
      {"championship", [](CareerRecord& c) { c.championship = 5; }, [](CareerRecord& c) { c.championship = 0; }},
      {"championship race", [](CareerRecord& c) { c.champRace = 0; }, [](CareerRecord& c) { c.champRace = 1; }},
      {"unlocked championship", [](CareerRecord& c) { c.champUnlocked = -1; }, [](CareerRecord& c) { c.champUnlocked = 0, c.championship = 0; }},
      {"locked championship", [](CareerRecord& c) { c.champUnlocked = 1; }, [](CareerRecord& c) { c.champUnlocked = 1, c.championship = 1; }},
      {"series", [](CareerRecord& c) { c.series = 3; }, [](CareerRecord& c) { c.series = 0; }},
      {"series race", [](CareerRecord& c) { c.seriesRace = 5; }, [](CareerRecord& c) { c.seriesRace = 1; }},
      {"series progress", [](CareerRecord& c) { c.seriesProgress[1] = 1000; }, [](CareerRecord& c) { c.seriesProgress[1] = 1; }},
      {"market", [](CareerRecord& c) { c.marketLastCar = 18; }, [](CareerRecord& c) { c.marketLastCar = 17; }},
      {"owned model", [](CareerRecord& c) { c.ownedCarModel = -1; }, [](CareerRecord& c) { c.ownedCarModel = 0; }},
      {"series car", [](CareerRecord& c) { c.seriesCar = 18; }, [](CareerRecord& c) { c.seriesCar = 0; }},
      {"quick car", [](CareerRecord& c) { c.quickCar = -3; }, [](CareerRecord& c) { c.quickCar = 0; }},
      {"quick track high", [](CareerRecord& c) { c.quickTrack = 31; }, [](CareerRecord& c) { c.quickTrack = 1; }},
      {"quick track zero", [](CareerRecord& c) { c.quickTrack = 0; }, [](CareerRecord& c) { c.quickTrack = 1; }},
      {"race mode", [](CareerRecord& c) { c.raceMode = RaceMode{4}; }, [](CareerRecord& c) { c.raceMode = RaceMode::Career; }},
      {"championship place", [](CareerRecord& c) { c.champBestPlace[29] = 0; }, [](CareerRecord& c) { c.champBestPlace[29] = 4; }},
      {"series place", [](CareerRecord& c) { c.seriesBestPlace[0] = 5; }, [](CareerRecord& c) { c.seriesBestPlace[0] = 4; }},
      {"car's own model", [](CareerRecord& c) { c.ownedCar.carModel = 99; }, [](CareerRecord& c) { c.ownedCar.carModel = 0; }},
      {"rims", [](CareerRecord& c) { c.ownedCar.rims = 10; }, [](CareerRecord& c) { c.ownedCar.rims = 0; }},
      {"spoiler", [](CareerRecord& c) { c.ownedCar.spoiler = -1; }, [](CareerRecord& c) { c.ownedCar.spoiler = 0; }},
      {"side vinyl", [](CareerRecord& c) { c.ownedCar.sideVinyl = 36; }, [](CareerRecord& c) { c.ownedCar.sideVinyl = 0; }},
      {"tuning", [](CareerRecord& c) { c.ownedCar.tuningLevel = 6; }, [](CareerRecord& c) { c.ownedCar.tuningLevel = 0; }},
      {"NaN cash", [](CareerRecord& c) { c.cash = k_NaN; }, [](CareerRecord& c) { c.cash = 10000.0f; }},
      {"infinite cash", [](CareerRecord& c) { c.cash = k_Infinity; }, [](CareerRecord& c) { c.cash = 10000.0f; }},
      {"negative cash", [](CareerRecord& c) { c.cash = -1.0f; }, [](CareerRecord& c) { c.cash = 10000.0f; }},
      {"bonus points", [](CareerRecord& c) { c.bonusPoints = 10000.0f; }, [](CareerRecord& c) { c.bonusPoints = 0.0f; }},
      {"award points", [](CareerRecord& c) { c.awardPoints[9] = -k_Infinity; }, [](CareerRecord& c) { c.awardPoints[9] = 0.0f; }},
      {"NaN rating", [](CareerRecord& c) { c.ownedCar.acceleration = k_NaN; }, [](CareerRecord& c) { c.ownedCar.acceleration = 0.6f; }},
      {"rating above one", [](CareerRecord& c) { c.ownedCar.handling = 1.5f; }, [](CareerRecord& c) { c.ownedCar.handling = 0.55f; }},
      {"NaN paint", [](CareerRecord& c) { c.ownedCar.paint[6][2] = k_NaN; }, [](CareerRecord& c) { c.ownedCar.paint[6][2] = 0.0f; }},
      {"bonus level zero", [](CareerRecord& c) { c.bonusLevel = 0; }, [](CareerRecord& c) { c.bonusLevel = 1; }},
      {"bonus level past the limit", [](CareerRecord& c) { c.bonusLevel = 1000001; }, [](CareerRecord& c) { c.bonusLevel = 1; }},
      {"bonus level at the limit", [](CareerRecord& c) { c.bonusLevel = 1000000; }, [](CareerRecord& c) { c.bonusLevel = 1000000; }},
      {"bonus level at the end of its type", [](CareerRecord& c) { c.bonusLevel = INT32_MAX; }, [](CareerRecord& c) { c.bonusLevel = 1; }},
      {"negative wins", [](CareerRecord& c) { c.wins = -1; }, [](CareerRecord& c) { c.wins = 0; }},
      {"wins past the limit", [](CareerRecord& c) { c.wins = 1000001; }, [](CareerRecord& c) { c.wins = 0; }},
      {"no wins", [](CareerRecord& c) { c.wins = 0; }, [](CareerRecord& c) { c.wins = 0; }},
      {"negative races", [](CareerRecord& c) { c.races = INT32_MIN; }, [](CareerRecord& c) { c.races = 0; }},
      {"races at the limit", [](CareerRecord& c) { c.races = 1000000; }, [](CareerRecord& c) { c.races = 1000000; }},
      {"races past the limit", [](CareerRecord& c) { c.races = INT32_MAX; }, [](CareerRecord& c) { c.races = 0; }},
      {"negative paint", [](CareerRecord& c) { c.ownedCar.paint[0][0] = -0.5f; }, [](CareerRecord& c) { c.ownedCar.paint[0][0] = 0.0f; }},
  };
  for (const Case& c : cases) {
    // Both records start from the same sample, so a load that touches any field besides the
    // damaged one fails as well.
    CareerRecord stored = Sample(), expected = Sample();
    c.damage(stored);
    c.repair(expected);
    WriteBytes(UserFile("career.inf"), &stored, sizeof stored);
    LoadCareer();
    // Whole records are compared as bytes, which covers the filler and also works for NaN, which
    // never equals itself as a number. The second check shows that the load writes the mended
    // record back to disk.
    EXPECT_EQ(BytesOf(g_Career), BytesOf(expected)) << c.name;
    EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(expected)) << c.name;
  }
}

TEST_F(CareerFile, ShortFileChangesOnlyTheBytesItHolds) {
  CareerRecord before = Sample(), stored = Sample();
  before.cash = 500.0f;  // beyond byte 100
  stored.ownedCar.rims = 4, stored.ownedCar.paint[1][0] = 1.0f;  // within the first 100
  struct Case {
    size_t size;
    // The second case is a file that exists but is empty: it must leave the whole record as it
    // was, not blank it.
    CareerRecord expected;
  } cases[] = {{100, before}, {0, before}};
  // With 100 bytes the rims and the paint come from the file, while the cash keeps its 500 from
  // memory.
  cases[0].expected.ownedCar.rims = 4, cases[0].expected.ownedCar.paint[1][0] = 1.0f;
  for (const Case& c : cases) {
    // The record in memory matters here, since a short file is laid over it and the rest stays.
    g_Career = before;
    WriteBytes(UserFile("career.inf"), &stored, c.size);
    LoadCareer();
    EXPECT_EQ(BytesOf(g_Career), BytesOf(c.expected)) << c.size;
    EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(c.expected)) << c.size;
  }
}

// With neither a user file nor a default, the load works on the zeroed record from SetUp. Zero is
// out of range for the championship race and the quick track, so both become 1, and a file of full
// size is written.
TEST_F(CareerFile, NoFileAtAllRepairsTheBlankRecordAndWritesIt) {
  LoadCareer();
  EXPECT_EQ(ReadFileBytes(UserFile("career.inf")).size(), sizeof(CareerRecord));
  EXPECT_EQ(g_Career.champRace, 1);
  EXPECT_EQ(g_Career.quickTrack, 1);
  EXPECT_EQ(g_Career.raceMode, RaceMode::Career);
}

TEST_F(CareerFile, AFailedSaveLeavesTheOldFile) {
  CareerRecord old = Sample();
  WriteBytes(UserFile("career.inf"), &old, sizeof old);
  g_Career = Sample();
  // The record in memory now differs from the file, so a save that reached the old file would
  // show.
  g_Career.cash = 1.0f;
  // A disk that fills up part-way through the write.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write returns an error instead, and that is the failure SaveCareer has to handle.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Only the soft limit is lowered; the hard limit stays as copied, since an ordinary process
  // could not raise that one again.
  tiny.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &tiny);
  SaveCareer();
  // The limit holds for the whole process, so it is lifted before anything else writes a file, and
  // before the signal gets its old handler back.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  // The old career must be intact byte for byte, and the half-written temporary file must be gone.
  EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(old));
  EXPECT_FALSE(std::filesystem::exists(UserFile("career.inf.tmp")));
}
