/*
 * Gives a career record its starting values and repairs one taken from file bytes.
 * TakeCareerFileBytes copies the bytes over the record, then calls BringCareerIntoRange, which
 * resets a copy and draws fallback values from it. The owned car inside the record goes through
 * BringCarConfigIntoRange.
 */
#include "core/CareerRecord.h"

#include <algorithm>
#include <cstring>

#include "core/DataTables.h"

namespace {

void IntoRange(int32_t& value, int32_t lowest, int32_t highest, int32_t fallback) {
  if (value < lowest || value > highest) value = fallback;
}

// The upper bound is exclusive: with k_BonusLevelPoints as the limit, 9999.5 stays and 10000 takes
// the fallback.
void AmountIntoRange(float& value, float below, float fallback) {
  if (!(value >= 0.0f && value < below)) value = fallback;  // NaN fails the test
}

}  // namespace

void ResetCareerProgress(CareerRecord& career) {
  career.cash = 10000.0f;
  career.bonusPoints = 0.0f;
  career.bonusLevel = 1;
  for (float& points : career.awardPoints) points = 0.0f;
  career.wins = 0;
  career.races = 0;
  career.championship = 0;
  career.champRace = 1;
  career.champUnlocked = 0;
  for (int32_t& place : career.champBestPlace) place = k_PlaceCount;
  career.ownedCarModel = 0;
  career.marketLastCar = k_CarModelCount - 1;
  career.raceMode = RaceMode::Career;
  career.series = 0;
  career.seriesRace = 1;
  for (int32_t& progress : career.seriesProgress) progress = 1;
  for (int32_t& place : career.seriesBestPlace) place = k_PlaceCount;
  career.quickTrack = 1;
}

void BringCareerIntoRange(CareerRecord& career) {
  // The reset leaves seriesCar and quickCar alone, so this copy still holds the file's values for
  // them, damaged or not. That is why both take a literal 0 as fallback below.
  CareerRecord fresh = career;
  ResetCareerProgress(fresh);
  const int32_t lastModel = k_CarModelCount - 1;

  AmountIntoRange(career.cash, k_CareerAmountLimit, fresh.cash);
  AmountIntoRange(career.bonusPoints, k_BonusLevelPoints, fresh.bonusPoints);
  for (float& points : career.awardPoints) AmountIntoRange(points, k_CareerAmountLimit, 0.0f);
  IntoRange(career.bonusLevel, 1, k_CareerCountLimit, fresh.bonusLevel);
  IntoRange(career.wins, 0, k_CareerCountLimit, fresh.wins);
  IntoRange(career.races, 0, k_CareerCountLimit, fresh.races);

  IntoRange(career.ownedCarModel, 0, lastModel, fresh.ownedCarModel);
  IntoRange(career.marketLastCar, 0, lastModel, fresh.marketLastCar);
  IntoRange(career.championship, 0, k_ChampionshipCount - 1, fresh.championship);
  IntoRange(career.champRace, 1, k_ChampionshipRaceCount, fresh.champRace);
  // Must be checked before the minimum below, or a damaged -5 here would become the championship
  // too. Championship 3 with champUnlocked 1 ends as 1.
  IntoRange(career.champUnlocked, 0, k_ChampionshipCount - 1, fresh.champUnlocked);
  // No damaged file selects a championship that is still locked.
  career.championship = std::min(career.championship, career.champUnlocked);
  for (int32_t& place : career.champBestPlace) IntoRange(place, 1, k_PlaceCount, k_PlaceCount);
  IntoRange(career.series, 0, k_SeriesCount - 1, fresh.series);
  IntoRange(career.seriesRace, 1, k_SeriesRaceCount, fresh.seriesRace);
  for (int32_t& progress : career.seriesProgress) IntoRange(progress, 1, k_SeriesRaceCount, 1);
  IntoRange(career.seriesCar, 0, lastModel, 0);
  for (int32_t& place : career.seriesBestPlace) IntoRange(place, 1, k_PlaceCount, k_PlaceCount);
  IntoRange(career.quickTrack, 1, k_TrackCount, fresh.quickTrack);
  IntoRange(career.quickCar, 0, lastModel, 0);
  // Checked as a plain integer, and turned back into a RaceMode only once it lies in 1..3.
  auto mode = static_cast<int32_t>(career.raceMode);
  IntoRange(mode, 1, 3, static_cast<int32_t>(fresh.raceMode));
  career.raceMode = static_cast<RaceMode>(mode);

  // Everything but the ratings is zero here, so a damaged part, vinyl or paint value becomes 0.
  CarConfig firstCar{};
  firstCar.acceleration = k_CatalogueRatings[0].acceleration;
  firstCar.topSpeed = k_CatalogueRatings[0].topSpeed;
  firstCar.handling = k_CatalogueRatings[0].handling;
  BringCarConfigIntoRange(career.ownedCar, firstCar);
}

void TakeCareerFileBytes(CareerRecord& career, const uint8_t* data, size_t size) {
  // The minimum keeps a longer file from writing past the record. A 160-byte file replaces
  // ownedCar, cash and bonusPoints (152 + 4 + 4) and leaves the rest.
  if (data && size > 0) std::memcpy(&career, data, std::min(size, sizeof career));
  BringCareerIntoRange(career);
}
