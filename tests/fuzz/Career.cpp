// Any bytes as the career file over a new career: every amount finite and
// below its limit, every counter, index and place in range, the owned car
// within the shop's lists.
#include "core/DataTables.h"
#include "core/CareerRecord.h"
#include "tests/fuzz/Checks.h"

namespace {

// NaN fails both comparisons and infinity fails the upper one, so no separate finite check is
// needed.
bool AmountIn(float value, float below) { return value >= 0.0f && value < below; }
// Both ends count as inside, unlike IndexIn, which suits values that start at 1.
bool Within(int32_t value, int32_t lowest, int32_t highest) { return value >= lowest && value <= highest; }

}  // namespace

// The bytes are laid over a reset career, so fields they leave alone are checked too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CareerRecord c{};
  ResetCareerProgress(c);
  TakeCareerFileBytes(c, data, size);
  // Bonus points stay below one level's worth.
  Require(AmountIn(c.cash, k_CareerAmountLimit) && AmountIn(c.bonusPoints, k_BonusLevelPoints));
  for (float points : c.awardPoints) Require(AmountIn(points, k_CareerAmountLimit));
  // The bonus level starts at 1, while wins and races may be 0.
  Require(Within(c.bonusLevel, 1, k_CareerCountLimit) && Within(c.wins, 0, k_CareerCountLimit) &&
          Within(c.races, 0, k_CareerCountLimit));
  Require(IndexIn(c.ownedCarModel, k_CarModelCount) && IndexIn(c.marketLastCar, k_CarModelCount) &&
          IndexIn(c.seriesCar, k_CarModelCount) && IndexIn(c.quickCar, k_CarModelCount));
  Require(IndexIn(c.championship, k_ChampionshipCount) && IndexIn(c.champUnlocked, k_ChampionshipCount) &&
          Within(c.champRace, 1, k_ChampionshipRaceCount));
  Require(IndexIn(c.series, k_SeriesCount) && Within(c.seriesRace, 1, k_SeriesRaceCount));
  for (int32_t progress : c.seriesProgress) Require(Within(progress, 1, k_SeriesRaceCount));
  for (int32_t place : c.champBestPlace) Require(Within(place, 1, k_PlaceCount));
  for (int32_t place : c.seriesBestPlace) Require(Within(place, 1, k_PlaceCount));
  // Race mode 0, the value of a zeroed record, is not accepted here: the result must name one of
  // the modes 1 to 3.
  Require(Within(c.quickTrack, 1, k_TrackCount) && Within(static_cast<int32_t>(c.raceMode), 1, 3));
  RequireCarInRange(c.ownedCar);
  return 0;
}
