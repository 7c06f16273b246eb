// The career's rules without a window: a new career over a played one, the
// booking of race results, the bonus-level projection, the settlement's cash
// ceiling and the finish overlay's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "frontend/CarCatalogue.h"
#include "frontend/CareerRules.h"
#include "frontend/RaceFinishOverlay.h"
#include "frontend/ScreenFlow.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"
#include "tests/support/UserFolderFixture.h"

namespace {

// A career well into play: every field a new career resets is off its value.
CareerRecord Played() {
  CareerRecord c{};
  // The reset gives every field a valid start, and the lines below then move fields off those
  // values so that a reset leaves a visible trace.
  ResetCareerProgress(c);
  c.cash = 777.0f, c.bonusPoints = 4321.0f, c.bonusLevel = 9;
  std::fill(std::begin(c.awardPoints), std::end(c.awardPoints), 55.0f);
  c.wins = 12, c.races = 30, c.ownedCarModel = 14, c.marketLastCar = 9;
  c.champRace = 4, c.championship = 2, c.champUnlocked = 3;
  std::fill(std::begin(c.champBestPlace), std::end(c.champBestPlace), 2);
  c.series = 1, c.seriesRace = 3;
  std::fill(std::begin(c.seriesProgress), std::end(c.seriesProgress), 4);
  std::fill(std::begin(c.seriesBestPlace), std::end(c.seriesBestPlace), 1);
  c.seriesCar = 8, c.quickTrack = 21, c.quickCar = 5, c.raceMode = RaceMode::QuickRace;
  // The new-career test gives no new value for these fields, nor for seriesCar and quickCar above,
  // so they have to survive a new career as they are.
  c.reserved = -17, c.goToGarage = 1;
  c.filler[0] = 1, c.filler[1] = 2, c.filler[2] = 3;
  // Of these three, tuningLevel and spoiler must give way to the catalogue's values, while spare
  // must keep its 99.
  c.ownedCar.tuningLevel = 4, c.ownedCar.spoiler = 3, c.ownedCar.spare = 99;
  return c;
}

// Adds nothing to the user folder fixture; it only gives the suite its own name.
class NewCareer : public UserFolderTest {};

// Runs StartNewCareer over the played record, then builds the expected record from a second
// Played() with only the reset fields changed. A field missing from that list is thereby required
// to stay as it was.
TEST_F(NewCareer, ResetsTheProgressKeepsTheRestAndSaves) {
  // Comes before the hood is written, so that the 2 lies on top of whatever the table setup leaves
  // in entry 0.
  InitCarCatalogueTables();
  g_CarCatalogue[0].hood = 2;  // the design the catalogue read from cars.ini
  g_Career = Played();
  SelectCatalogueCar(11);
  // Puts the current configuration off the tuning level 0 checked below, so that an untouched
  // configuration would fail.
  g_CarConfig.tuningLevel = 3;
  StartNewCareer();

  CareerRecord expected = Played();
  expected.cash = 10000.0f, expected.bonusPoints = 0.0f, expected.bonusLevel = 1;
  std::fill(std::begin(expected.awardPoints), std::end(expected.awardPoints), 0.0f);
  // The starting value of marketLastCar is 17, not 0; unlocking a championship puts it back to the
  // same value.
  expected.wins = 0, expected.races = 0, expected.ownedCarModel = 0, expected.marketLastCar = 17;
  expected.champRace = 1, expected.championship = 0, expected.champUnlocked = 0;
  std::fill(std::begin(expected.champBestPlace), std::end(expected.champBestPlace), 4);
  expected.series = 0, expected.seriesRace = 1;
  std::fill(std::begin(expected.seriesProgress), std::end(expected.seriesProgress), 1);
  std::fill(std::begin(expected.seriesBestPlace), std::end(expected.seriesBestPlace), 4);
  // Only the track goes back to 1; quickCar keeps its 5.
  expected.quickTrack = 1, expected.raceMode = RaceMode::Career;
  // Both values are read out first, because the assignment of the whole catalogue entry overwrites
  // them.
  const int32_t ownModel = expected.ownedCar.carModel, spare = expected.ownedCar.spare;
  expected.ownedCar = g_CarCatalogue[0];
  expected.ownedCar.carModel = ownModel, expected.ownedCar.spare = spare;
  expected.ownedCar.tuningLevel = 0;
  // Comparing bytes covers the whole record, including the reserved and filler fields that have no
  // rule of their own.
  EXPECT_EQ(BytesOf(g_Career), BytesOf(expected));
  EXPECT_EQ(g_CarConfig.carModel, 0);
  // The 2 written into entry 0 shows that the configuration comes from the live catalogue and not
  // from fixed defaults.
  EXPECT_EQ(g_CarConfig.hood, 2);
  EXPECT_EQ(g_CarConfig.tuningLevel, 0);
  // The file has to hold exactly the record's bytes, with nothing before or after them.
  EXPECT_EQ(ReadFileBytes(UserFile("career.inf")), BytesOf(expected));
}

// Each case prepares a fresh record, copies it, applies the expected changes to the copy and books
// the place on the original. Best places are indexed from zero by five races a championship and
// four a series: series 1, race 1 is entry 4 * 1 + 0 = 4.
TEST(CareerBooking, EachModeBooksItsOwnFields) {
  struct Case {
    const char* name;
    RaceMode mode;
    int32_t place;
    std::function<void(CareerRecord&)> before;
    std::function<void(CareerRecord&)> after;  // applied to `before`'s record
    // The return value expected of BookRaceResult; it is false only for the quick race, which
    // leaves the record untouched.
    bool books;
  };
  // Wins the first four races of a championship and selects the fifth. For championship 1 it fills
  // entries 5 to 8, so the booked win lands in entry 9.
  auto wonFour = [](CareerRecord& c, int championship) {
    for (int race = 0; race < 4; ++race) c.champBestPlace[5 * championship + race] = 1;
    c.championship = championship, c.champRace = 5;
  };
  const Case cases[] = {
      {"win", RaceMode::Career, 1, [](CareerRecord&) {},
       [](CareerRecord& c) { c.wins = 1, c.races = 1, c.champBestPlace[0] = 1; }, true},
      {"second betters fourth", RaceMode::Career, 2, [](CareerRecord& c) { c.champRace = 3; },
       [](CareerRecord& c) { c.races = 1, c.champBestPlace[2] = 2; }, true},
      {"third keeps second", RaceMode::Career, 3, [](CareerRecord& c) { c.champBestPlace[0] = 2; },
       [](CareerRecord& c) { c.races = 1; }, true},
      {"fourth counts only the race", RaceMode::Career, 4, [](CareerRecord& c) { c.champRace = 2; },
       [](CareerRecord& c) { c.races = 1; }, true},
      {"fifth win unlocks and selects", RaceMode::Career, 1,
       [&](CareerRecord& c) { wonFour(c, 0), c.marketLastCar = 20; },
       [](CareerRecord& c) {
         // With entries 0 to 3 already won, entry 4 completes championship 0. That raises
         // champUnlocked from 0 to 1, selects championship 1 and moves marketLastCar from 20 back
         // to 17, while champRace stays at 5.
         c.wins = 1, c.races = 1, c.champBestPlace[4] = 1, c.champUnlocked = 1;
         c.championship = 1, c.marketLastCar = 17;
       }, true},
      {"fifth win in a lower championship", RaceMode::Career, 1,
       [&](CareerRecord& c) { wonFour(c, 1), c.champUnlocked = 2; },
       [](CareerRecord& c) { c.wins = 1, c.races = 1, c.champBestPlace[9] = 1; }, true},
      {"championship 4 is the last", RaceMode::Career, 1,
       [&](CareerRecord& c) { wonFour(c, 4), c.champUnlocked = 4; },
       [](CareerRecord& c) { c.wins = 1, c.races = 1, c.champBestPlace[24] = 1; }, true},
      {"selection off the table", RaceMode::Career, 1, [](CareerRecord& c) { c.championship = 7; },
       [](CareerRecord& c) { c.wins = 1, c.races = 1; }, true},
      {"open series race in fourth", RaceMode::RaceSeries, 4,
       [](CareerRecord& c) { c.series = 2, c.seriesRace = 2, c.seriesProgress[2] = 2; },
       [](CareerRecord& c) { c.seriesProgress[2] = 3; }, true},
      {"earlier series race won", RaceMode::RaceSeries, 1,
       [](CareerRecord& c) { c.series = 1, c.seriesRace = 1, c.seriesProgress[1] = 3; },
       [](CareerRecord& c) { c.seriesBestPlace[4] = 1; }, true},
      {"last series race", RaceMode::RaceSeries, 2,
       [](CareerRecord& c) { c.seriesRace = 4, c.seriesProgress[0] = 4; },
       [](CareerRecord& c) { c.seriesBestPlace[3] = 2; }, true},
      {"quick race", RaceMode::QuickRace, 1, [](CareerRecord&) {}, [](CareerRecord&) {}, false},
  };
  for (const Case& c : cases) {
    CareerRecord career{};
    ResetCareerProgress(career);
    c.before(career);
    // The copy is taken after the preparation, so the two records differ only by what the case
    // expects the booking to change.
    CareerRecord expected = career;
    c.after(expected);
    EXPECT_EQ(BookRaceResult(career, c.mode, c.place), c.books) << c.name;
    EXPECT_EQ(BytesOf(career), BytesOf(expected)) << c.name;
  }
}

// Levels are 10000 points apart. The projection needs more than a multiple and adds at most 7,
// while the settlement counts a multiple just reached and has no such cap. So 4000 + 6000 projects
// 0 but settles 1, and 1 + 80000 projects 7 but settles 8.
TEST(CareerProjection, CountsLevelsStrictlyAboveEachMultiple) {
  struct Case {
    float bonusPoints, racePoints;
    int32_t projected, settled;  // levels gained
  };
  const Case cases[] = {{4000, 6000, 0, 1},     {4000, 6000.5f, 1, 1}, {0, 25000, 2, 2},
                        {1, 80000, 7, 8},       {0, 1e6f, 7, 100},     {0, 0, 0, 0}};
  for (const Case& c : cases) {
    CareerRecord career{};
    ResetCareerProgress(career);
    // Starting at level 3 shows that levels are added to the old one and not worked out anew from
    // the points.
    career.bonusLevel = 3;
    career.bonusPoints = c.bonusPoints;
    float race[k_AwardCount] = {};
    race[0] = c.racePoints;
    // The projection has to be read first, because settling raises the level and empties the race
    // points.
    EXPECT_EQ(ProjectedBonusLevel(career, race), 3 + c.projected) << c.racePoints;
    SettleRaceAwardPoints(career, race);
    EXPECT_EQ(career.bonusLevel, 3 + c.settled) << c.racePoints;
  }
  CareerRecord top{};
  // One million points would add 7 levels, but only 2 fit below the largest int32_t, so the result
  // must stop there instead of overflowing.
  top.bonusLevel = std::numeric_limits<int32_t>::max() - 2;
  float race[k_AwardCount] = {1e6f};
  EXPECT_EQ(ProjectedBonusLevel(top, race), std::numeric_limits<int32_t>::max());
}

TEST(CareerSettlement, PointsOfEarlierRacesCountAndCashStopsBelowTheLimit) {
  CareerRecord career{};
  ResetCareerProgress(career);
  float race[k_AwardCount] = {};
  race[2] = 600.0f;  // a quick race: nothing is settled after it
  race[5] = 900.0f;  // then a championship race
  EXPECT_EQ(RaceAwardTotal(race), 1500.0f);
  // Pays 600 + 900 = 1500 on top of the starting 10000, and empties the array so that the same
  // points are not paid twice.
  SettleRaceAwardPoints(career, race);
  EXPECT_EQ(career.cash, 11500.0f);
  EXPECT_EQ(RaceAwardTotal(race), 0.0f);

  // Leaves room for less than 640 while 5000 is due, so the ceiling has to cut the payment. The
  // cash must still rise, yet stay strictly below the limit.
  career.cash = k_CareerAmountLimit - 640.0f;
  race[0] = 5000.0f;
  SettleRaceAwardPoints(career, race);
  EXPECT_LT(career.cash, k_CareerAmountLimit);
  EXPECT_GT(career.cash, k_CareerAmountLimit - 640.0f);
  CareerRecord reloaded = career;
  BringCareerIntoRange(reloaded);
  EXPECT_EQ(reloaded.cash, career.cash);  // the next start keeps the money
}

// Puts the shared globals in the middle of a race: fresh career, nothing booked, finish flag clear
// and the player in first place, so that a booked result counts as a win.
class RaceFinishFrames : public testing::Test {
 protected:
  void SetUp() override {
    g_Career = CareerRecord{};
    ResetCareerProgress(g_Career);
    g_RaceResultBooked = 0;
    g_Screen = g_NextScreen = ScreenId::Race;
    g_Cars[0].position = 1;
    g_RaceFinished.store(0);
  }
  // The globals outlive the test, so the finish flag and the screens are put back for the tests
  // that follow.
  void TearDown() override {
    g_RaceFinished.store(0);
    g_Screen = g_NextScreen = ScreenId::MainMenu;
  }
};

// Steps the overlay by hand from the finish to the change of screen, checking when the result is
// booked and that it is booked once.
TEST_F(RaceFinishFrames, BookOnceFromTheSecondFrameAndHandOverAfterFourSeconds) {
  g_RaceTimer.store(13.0f);  // the countdown's last value
  MarkPlayerFinished();
  ASSERT_TRUE(PlayerFinished());
  EXPECT_EQ(AdvanceRaceFinish(1.0f), 0.0f);  // the first frame draws and books nothing
  EXPECT_EQ(g_Career.races, 0);
  EXPECT_EQ(g_Screen.load(), ScreenId::Race);
  AdvanceRaceFinish(1.0f);
  // One booking is expected after both calls, so the third frame must not count the race again.
  AdvanceRaceFinish(1.0f);
  EXPECT_EQ(g_Career.races, 1);
  EXPECT_EQ(g_Career.wins, 1);
  EXPECT_EQ(g_RaceResultBooked, 1);
  while (g_Screen.load() == ScreenId::Race && g_RaceTimer.load() < 5.0f) AdvanceRaceFinish(2.0f);
  // The loop's bound of 5 seconds ends it even if the screen never changes, and this check then
  // fails. A timer still at 13 would skip the loop altogether, so the countdown's value must not
  // carry over.
  EXPECT_EQ(g_Screen.load(), ScreenId::Finish);
  EXPECT_EQ(g_NextScreen.load(), ScreenId::Finish);
  // Together the two bounds demand the change on the first frame past four seconds.
  EXPECT_GT(g_RaceTimer.load(), 4.0f);
  EXPECT_LT(g_RaceTimer.load(), 4.03f);
  EXPECT_EQ(g_UiClock, g_RaceTimer.load());
  EXPECT_EQ(g_ScreenFade, 0.0f);
  // The many frames since the booking must not have added another race.
  EXPECT_EQ(g_Career.races, 1);
}

TEST_F(RaceFinishFrames, QuickRaceBooksNothingAndNoFinishNoOverlay) {
  g_Career.raceMode = RaceMode::QuickRace;
  // Copied after the mode is set, so the comparison sees only what the frames change.
  const CareerRecord before = g_Career;
  MarkPlayerFinished();
  for (int frame = 0; frame < 10; ++frame) AdvanceRaceFinish(1.0f);
  EXPECT_EQ(BytesOf(g_Career), BytesOf(before));
  EXPECT_EQ(g_RaceResultBooked, 0);

  // Clears the flag by hand and gives the timer a known value, so that any step or restart of it
  // would show.
  g_RaceFinished.store(0);
  g_RaceTimer.store(13.0f);
  DrawRaceFinishOverlay();  // before the finish it neither draws nor runs the timer
  EXPECT_EQ(g_RaceTimer.load(), 13.0f);
  EXPECT_EQ(g_Screen.load(), ScreenId::Race);
}

}  // namespace
